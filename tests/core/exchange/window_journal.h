#pragma once

#include <string>
#include <vector>

#include "core/exchange/journal_fixture.h"
#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"

namespace kvelbor::testing {

// The main window shown, with the journal of a column set in view holding
// test records; message boxes with only an OK button are answered OK.
class WindowWithJournal : public MainWindowTest {
 protected:
  template <typename Window = TForm1>
  void startShown() {
    start<Window>();
    form->show();
    desktop.answerMessagesWhere(
        [](const platform::MessageBoxRequest& r) { return r.buttons == platform::MessageButtons::Ok; },
        platform::MessageResult::Ok);
  }

  platform::StringGrid& showRecords(ColumnSet set, const std::vector<TestRecord>& records) {
    const ColumnSetInfo& info = columnSetInfo(set);
    const JournalInfo& journal = journalInfo(info.journal);
    const std::string itemCount = info.itemCount ? std::to_string(info.itemCount) : "3";
    setJournalSwitches(*form, std::string(journal.ndph).c_str(), journal.danItem, itemCount.c_str());
    form->danChange();
    platform::StringGrid& grid = journalOf(set);
    fillRecords(set, grid, companionOf(set), records);
    form->zakazClick();
    return grid;
  }

  platform::StringGrid& journalOf(ColumnSet set) const {
    return *dynamic_cast<platform::StringGrid*>(&field(std::string(columnSetInfo(set).grid)));
  }
  platform::StringGrid* companionOf(ColumnSet set) const {
    const std::string_view name = columnSetInfo(set).companionGrid;
    return name.empty() ? nullptr : dynamic_cast<platform::StringGrid*>(&field(std::string(name)));
  }

  // A click of the user on record `record` (1..n) of a journal.
  void clickRecord(platform::StringGrid& grid, int record) {
    desktop.input(grid, [&] { grid.userClickCell(1, record - 1); });
  }

  // The texts of the messages shown so far.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : desktop.messages()) texts.push_back(m.text);
    return texts;
  }
};

}  // namespace kvelbor::testing
