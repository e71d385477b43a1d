#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/data_file.h"
#include "platform/io/value_stream.h"
#include "platform/ui/string_grid.h"

namespace kvelbor::testing {

// The six grids and the named fields of a document, sized as the main window
// sizes them (prehled by its item count), every journal holding its spare row
// only and every cash/bank total "0".
struct TestDocument {
  explicit TestDocument(int itemCount = 3) {
    prehled.setColCount(itemCount + 6);
    prehled2.setColCount(7);
    prehlednd.setColCount(8);
    prehledpl.setColCount(16);
    prehled3.setColCount(7);
    prehledpln.setColCount(15);
    for (platform::StringGrid* grid : all()) grid->setRowCount(1);
    for (std::string_view name : cashBankTotalFields()) fields[std::string(name)] = "0";
  }

  std::array<platform::StringGrid*, 6> all() {
    return {&prehled, &prehled2, &prehlednd, &prehledpl, &prehled3, &prehledpln};
  }
  DocumentView view() const {
    return {prehled, prehled2, prehlednd, prehledpl, prehled3, prehledpln, fieldReader(fields)};
  }
  DocumentGrids grids() { return {prehled, prehled2, prehlednd, prehledpl, prehled3, prehledpln}; }

  // Sizes the journals (records + spare row) and their companions, and writes
  // "<grid>:<column>:<row>" into every cell, Czech letters included; spare
  // rows too, so that a test sees whether they travel.
  void fill(int prehledRows, int prehledndRows, int prehledplRows, int prehledplnRows) {
    prehled.setRowCount(prehledRows);
    prehled2.setRowCount(prehledRows);
    prehlednd.setRowCount(prehledndRows);
    prehledpl.setRowCount(prehledplRows);
    prehled3.setRowCount(prehledplRows);
    prehledpln.setRowCount(prehledplnRows);
    for (platform::StringGrid* grid : all()) {
      for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->colCount(); ++col) grid->setCell(col, row, cellText(grid->name(), col, row));
    }
  }
  static std::string cellText(std::string_view grid, int col, int row) {
    return std::string(grid) + ":" + std::to_string(col) + ":" + std::to_string(row) + (col == 3 ? " Nákup řízků" : "");
  }

  platform::StringGrid prehled{"prehled"};
  platform::StringGrid prehled2{"prehled2"};
  platform::StringGrid prehlednd{"prehlednd"};
  platform::StringGrid prehledpl{"prehledpl"};
  platform::StringGrid prehled3{"prehled3"};
  platform::StringGrid prehledpln{"prehledpln"};
  FieldTexts fields;
};

// A value stream read back as the table it dumps: column count, row count and
// the cells row by row. Lets a test look at single cells of a file or build a
// file of any shape.
struct SaveTable {
  int columns = 0;
  int rows = 0;
  std::vector<std::string> cells;

  static SaveTable parse(std::string_view bytes) {
    platform::ValueReader in(bytes);
    SaveTable table;
    table.columns = in.readInteger();
    table.rows = in.readInteger();
    table.cells.resize(static_cast<std::size_t>(table.columns) * static_cast<std::size_t>(table.rows));
    for (std::string& cell : table.cells) cell = in.readStr();
    return table;
  }
  std::string bytes() const {
    platform::ValueWriter out;
    out.writeInteger(columns);
    out.writeInteger(rows);
    for (const std::string& cell : cells) out.writeStr(cell);
    return out.takeBytes();
  }

  std::string& at(int col, int row) { return cells[static_cast<std::size_t>(row * columns + col)]; }
  const std::string& at(int col, int row) const { return cells[static_cast<std::size_t>(row * columns + col)]; }

  // The same rows with another column count: cells beyond it are dropped, new
  // columns hold `filler`.
  SaveTable withColumns(int newColumns, const std::string& filler) const {
    SaveTable table{newColumns, rows, {}};
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < newColumns; ++col) table.cells.push_back(col < columns ? at(col, row) : filler);
    return table;
  }
};

}  // namespace kvelbor::testing
