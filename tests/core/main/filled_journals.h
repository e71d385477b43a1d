#pragma once

#include <string>

#include "journal/column_sets.h"
#include "main/main_window.h"
#include "platform/ui/string_grid.h"

namespace kvelbor::testing {

inline platform::StringGrid& journalGrid(const TForm1& window, Journal journal) {
  return *dynamic_cast<platform::StringGrid*>(window.findComponent(std::string(journalInfo(journal).grid)));
}

// Gives a journal of the window `records` records numbered 1..n in column 0
// (the spare row carries n + 1) and its companion grid, if it has one, as
// many rows.
inline platform::StringGrid& fillJournal(const TForm1& window, Journal journal, int records) {
  const JournalInfo& info = journalInfo(journal);
  platform::StringGrid& grid = journalGrid(window, journal);
  grid.setRowCount(records + 1);
  for (int row = 0; row <= records; ++row) grid.setCell(0, row, std::to_string(row + 1));
  if (info.companion)
    dynamic_cast<platform::StringGrid*>(window.findComponent(std::string(info.companion->grid)))
        ->setRowCount(records + 1);
  return grid;
}

}  // namespace kvelbor::testing
