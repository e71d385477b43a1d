/*
 * Checks the window that showSpreadsheetChoice opens for sending data to a spreadsheet: which
 * export buttons are enabled for the journal chosen in commands.dan, that an export leaves the
 * window open, and what closing it does to the main window. The MEP and MEV click handlers are
 * replaced with recorders, so each export shows up as a name in a list instead of running. Closing
 * by Button3 or Escape must disable klikbutton and the record-edit command, scroll the main window
 * back to 0 and free the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/spreadsheet_choice_window.h"
#include "main_window_fixture.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;

class SpreadsheetChoice : public kvelbor::testing::MainWindowTest {};

TEST_F(SpreadsheetChoice, ExportsStayOpenAndTheListingNeedsTheTaxBaseJournal) {
  const struct {
    int dan;
    // Index 0 leaves the listing button enabled; index 1 disables it, so only the MEP export is
    // recorded.
    bool listing;
  } cases[] = {{0, true}, {1, false}};
  start();
  form->show();
  std::vector<std::string> exports;
  form->MEP->onClick = [&](Component*) { exports.push_back("MEP"); };
  form->MEV->onClick = [&](Component*) { exports.push_back("MEV"); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dan);
    exports.clear();
    // Set before the window opens, so Button2's enabled state shows how the window reads the
    // choice.
    form->commands.dan->setItemIndex(c.dan);
    desktop.onModal<Todeslatme>([&](Todeslatme& choice) {
      EXPECT_EQ(choice.caption(), "Odeslat data do Microsoft Excelu");
      EXPECT_EQ(choice.Button2->enabled(), c.listing);
      desktop.click(*choice.Button1);
      // Button2 is clicked only where it is enabled.
      if (c.listing) desktop.click(*choice.Button2);
      EXPECT_FALSE(choice.closePending()) << "the window stays open after an export";
      desktop.click(*choice.Button3);
    });
    showSpreadsheetChoice(*form);
    const std::vector<std::string> expected =
        c.listing ? std::vector<std::string>{"MEP", "MEV"} : std::vector<std::string>{"MEP"};
    EXPECT_EQ(exports, expected);
  }
}

TEST_F(SpreadsheetChoice, ClosingDisablesTheEditMirrorAndScrollsBack) {
  start();
  form->show();
  for (const bool byEsc : {false, true}) {
    SCOPED_TRACE(byEsc ? "esc" : "ok");
    // Each value is set away from what closing should leave, so the checks below show that closing
    // changed it.
    form->klikbutton->setEnabled(true);
    form->commands.editovatzaznam1->setEnabled(true);
    form->setHorzScrollPosition(300);
    desktop.onModal<Todeslatme>([&](Todeslatme& choice) {
      if (byEsc)
        desktop.pressKey(choice, vk::Escape);
      else
        desktop.click(*choice.Button3);
    });
    showSpreadsheetChoice(*form);
    EXPECT_FALSE(form->klikbutton->enabled());
    EXPECT_FALSE(form->commands.editovatzaznam1->enabled()) << "command enabling ran";
    EXPECT_EQ(form->horzScrollPosition(), 0);
    EXPECT_EQ(form->findComponent("odeslatme"), nullptr);
  }
}

}  // namespace
}  // namespace kvelbor
