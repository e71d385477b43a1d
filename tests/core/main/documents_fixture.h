#pragma once

#include <string>

#include "core/datafile/test_document.h"
#include "datafile/data_file_io.h"
#include "main_window_fixture.h"
#include "platform/ui/menu_item.h"

namespace kvelbor::testing {

// The main window with documents to save and open: records written into its
// journals, and data files made beside it.
class DocumentsTest : public MainWindowTest {
 protected:
  // Appends records to a journal (and its companion grid), each text cell
  // "<grid>:<column>:<record>", each amount cell a number of its own.
  static void addRecords(platform::StringGrid& journal, platform::StringGrid* companion, int count) {
    const int first = journal.rowCount() - 1;
    journal.setRowCount(first + count + 1);
    if (companion) companion->setRowCount(journal.rowCount());
    for (int row = first; row < first + count; ++row) {
      for (int col = 1; col < journal.colCount(); ++col) journal.setCell(col, row, cellText(journal, col, row));
      if (companion)
        for (int col : {0, 1, 3, 4, 5, 6}) companion->setCell(col, row, cellText(*companion, col, row));
    }
  }
  static std::string cellText(const platform::StringGrid& grid, int col, int row) {
    if (col >= 4) return std::to_string(row + 1) + "," + std::to_string(col);
    return grid.name() + ":" + std::to_string(col) + ":" + std::to_string(row) + " Nákup řízků";
  }
  // Two records of the non-payer tax-base journal, one of the payer tax-base journal.
  void fillDocument() {
    addRecords(*form->prehled, form->prehled2, 2);
    addRecords(*form->prehledpl, form->prehled3, 1);
    form->p1->setText("150,5");
    form->zustatek4->setText("-20");
  }
  void expectFilledDocument() {
    EXPECT_EQ(form->prehled->rowCount(), 3);
    EXPECT_EQ(form->prehledpl->rowCount(), 2);
    EXPECT_EQ(form->prehlednd->rowCount(), 1);
    for (int row = 0; row < 2; ++row) {
      EXPECT_EQ(form->prehled->cell(0, row), std::to_string(row + 1));
      EXPECT_EQ(form->prehled->cell(3, row), cellText(*form->prehled, 3, row));
      EXPECT_EQ(form->prehled2->cell(6, row), cellText(*form->prehled2, 6, row));
    }
    EXPECT_EQ(form->prehledpl->cell(15, 0), cellText(*form->prehledpl, 15, 0));
    EXPECT_EQ(form->prehled3->cell(4, 0), cellText(*form->prehled3, 4, 0));
    EXPECT_EQ(form->p1->text(), "150,5");
    EXPECT_EQ(form->zustatek4->text(), "-20");
  }
  bool emptyUnnamedDocument() const {
    for (platform::StringGrid* journal : form->journals())
      if (journal->rowCount() != 1) return false;
    return form->isUnnamedDocument() && form->prehled2->rowCount() == 1;
  }
  // A data file with one record in prehlednd.
  std::string otherFile() const {
    TestDocument document;
    document.fill(1, 2, 1, 1);
    for (int col = 4; col < document.prehlednd.colCount(); ++col) document.prehlednd.setCell(col, 0, "12,5");
    const std::string path = folder / "jiný.ucet";
    writeDataFile(path, document.view());
    return path;
  }
  // "Uložit jako" to path.
  void saveAs(const std::string& path) {
    desktop.answerFileDialog(path);
    form->commands.Ulozitjako->click();
  }
};

}  // namespace kvelbor::testing
