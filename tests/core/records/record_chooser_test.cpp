/*
 * Tests the record chooser opened by the new-record commands. Each of four commands shows the
 * chooser with the main window's item count and frees it once it closes. Leaving by Zrušit or
 * Alt+Z refreshes the main window, while Escape does not. Switch values that choose no column set
 * keep the chooser open when its buttons are used.
 */
#include "records/record_chooser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::setJournalSwitches;

class RecordChooser : public kvelbor::testing::MainWindowTest {
 protected:
  void SetUp() override {
    start();
    form->show();
  }
};

TEST_F(RecordChooser, EveryNewRecordCommandOpensItWithTheItemCountAndFreesIt) {
  const struct {
    const char* name;
    std::function<void(TForm1&, ScriptedDesktop&)> open;
  } cases[] = {
      {"menu", [](TForm1& f, ScriptedDesktop&) { f.commands.Novyzaznam->userClick(); }},
      {"F3", [](TForm1& f, ScriptedDesktop& d) { d.pressKey(f, vk::F1 + 2); }},
      {"tool button", [](TForm1& f, ScriptedDesktop& d) { d.click(*f.commands.novyzaznam1); }},
      {"pop-up menu", [](TForm1& f, ScriptedDesktop&) { f.commands.popnovy->userClick(); }},
  };
  for (const auto& c : cases) {
    form->pocetp->setCaption("6");
    bool shown = false;
    desktop.onModal<TVyber>([&](TVyber& chooser) {
      shown = true;
      EXPECT_EQ(chooser.caption(), "               Výběr záznamu              ");
      EXPECT_FALSE(chooser.hasCloseBox());
      EXPECT_EQ(chooser.pocetp->caption(), "6");
      // prijembutton holds the focus when the chooser opens.
      EXPECT_EQ(chooser.activeControl(), chooser.prijembutton);
      desktop.pressKey(chooser, vk::Escape);
    });
    c.open(*form, desktop);
    EXPECT_TRUE(shown) << c.name;
    EXPECT_EQ(form->findComponent("Vyber"), nullptr) << c.name << ": the chooser is freed when it closes";
  }
}

TEST_F(RecordChooser, ZrusitRefreshesTheMainWindowAndEscDoesNot) {
  const struct {
    const char* name;
    std::function<void(TVyber&, ScriptedDesktop&)> leave;
    bool refreshed;
  } cases[] = {
      {"Zrušit", [](TVyber& v, ScriptedDesktop& d) { d.click(*v.zrusitvyber); }, true},
      {"Alt+Z", [](TVyber& v, ScriptedDesktop& d) { d.pressKey(v, 'Z', ssAlt); }, true},
      {"Esc", [](TVyber& v, ScriptedDesktop& d) { d.pressKey(v, vk::Escape); }, false},
  };
  for (const auto& c : cases) {
    setJournalSwitches(*form, "1", 0, "3");
    // danChange makes the journal follow the switches first, so only the later ndph change is left
    // for a refresh to apply.
    form->danChange();
    form->commands.Editovatzaznam->setEnabled(true);
    // The payer is switched on without the journal following yet.
    form->ndph->setCaption("0");
    desktop.onModal<TVyber>([&](TVyber& chooser) { c.leave(chooser, desktop); });
    form->commands.Novyzaznam->userClick();
    // A refresh runs the command enabling, which disables Editovatzaznam, and shows prehledpl for
    // the changed switch.
    EXPECT_EQ(form->commands.Editovatzaznam->enabled(), !c.refreshed) << c.name << ": command enabling";
    EXPECT_EQ(form->prehledpl->visible(), c.refreshed) << c.name << ": the journal of the switches";
  }
}

TEST_F(RecordChooser, SwitchesThatChooseNoColumnSetLeaveItOpen) {
  // The third switch value "9" chooses no column set.
  setJournalSwitches(*form, "1", 0, "9");
  const std::size_t shownBefore = desktop.modalForms().size();
  desktop.onModal<TVyber>([&](TVyber& chooser) {
    desktop.click(*chooser.prijembutton);
    // Neither the income button nor Alt+V closes the chooser or raises a message.
    desktop.pressKey(chooser, 'V', ssAlt);
    EXPECT_TRUE(chooser.showing());
    EXPECT_FALSE(chooser.closePending());
    EXPECT_TRUE(desktop.messages().empty());
    desktop.click(*chooser.zrusitvyber);
  });
  form->commands.Novyzaznam->userClick();
  // Only the chooser itself was added to the shown modal forms.
  EXPECT_EQ(desktop.modalForms().size(), shownBefore + 1) << "no entry form was shown";
}

}  // namespace
}  // namespace kvelbor
