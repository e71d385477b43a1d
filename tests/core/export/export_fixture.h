#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/column_sets.h"
#include "journal/column_totals.h"
#include "journal/window_fields.h"
#include "platform/io/temp_folder.h"
#include "platform/workbook/spreadsheet_program.h"
#include "platform/workbook/xlsx_reader.h"

namespace kvelbor::testing {

using Texts = std::vector<std::string>;

// A record of a journal: date, document number, text and the amounts by
// journal column; every other amount cell reads "0".
struct Record {
  std::string date;
  std::string document;
  std::string text;
  std::map<int, std::string> amounts;
};

// The program with its journals as the user leaves them, and a spreadsheet
// program that writes into a folder of the test and records what it opens.
class ExportTest : public MainWindowTest {
 protected:
  platform::testing::TempFolder exports;
  std::vector<std::string> opened;
  bool openerWorks = true;

  void SetUp() override {
    start();
    form->show();
    form->setSpreadsheetFactory(recordingSpreadsheet());
  }

  platform::SpreadsheetFactory recordingSpreadsheet() {
    return [this] {
      return std::make_unique<platform::SpreadsheetProgram>(
          [this](const std::string& path, std::function<void()> failed) {
            opened.push_back(path);
            if (!openerWorks) failed();
          },
          exports.path());
    };
  }

  // Shows the journal of `set` with these records, its column totals and
  // its status line up to date, as storing them leaves it.
  platform::StringGrid& showRecords(ColumnSet set, const std::vector<Record>& records) {
    showColumnSet(*form, set);
    const ColumnSetInfo& info = columnSetInfo(set);
    auto& grid = namedComponent<platform::StringGrid>(*form, info.grid);
    const int n = static_cast<int>(records.size());
    grid.setRowCount(n + 1);
    for (int r = 0; r <= n; ++r) {
      grid.clearRow(r);
      grid.setCell(0, r, std::to_string(r + 1));
      if (r == n) break;
      const Record& record = records[static_cast<std::size_t>(r)];
      grid.setCell(1, r, record.date);
      grid.setCell(2, r, record.document);
      grid.setCell(3, r, record.text);
      for (int c = 4; c < info.columnCount; ++c) {
        const auto it = record.amounts.find(c);
        grid.setCell(c, r, it == record.amounts.end() ? "0" : it->second);
      }
    }
    storeWindowFields(*form, columnTotals(set, grid));
    form->danChange();  // rewrites the status line
    form->zakazClick();
    return grid;
  }

  // The one workbook the last export opened.
  platform::testing::XlsxReader exported() const {
    if (opened.empty()) throw std::runtime_error("nothing was exported");
    return platform::testing::XlsxReader(opened.back());
  }
};

}  // namespace kvelbor::testing
