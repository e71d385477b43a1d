#include "settings/tool_bar_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/main/main_window_fixture.h"
#include "main/tool_bar_items.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/panel.h"

namespace kvelbor {
namespace {

using namespace platform;
using Step = std::function<void(Tvlastni&)>;

class ToolBarDialogTest : public kvelbor::testing::MainWindowTest {
 protected:
  void startProgram() {
    if (app) {
      app.reset();
      desktop.clearModalScripts();
    }
    start();
    form->show();
  }
  void runDialog(std::vector<Step> steps) {
    desktop.onModal<Tvlastni>(std::move(steps));
    desktop.pick(*form->commands.Vlastnin);
  }
  // Chooses a panel's list and an item in it, then presses its action button.
  void toggle(Tvlastni& d, bool format, int position) {
    desktop.input(*d.PageControl1, [&] { d.PageControl1->userSelectPage(1); });
    desktop.input(*d.ListBox1, [&] { d.ListBox1->userClickItem(format ? 1 : 0); });
    ListBox& list = format ? *d.ListBox3 : *d.ListBox2;
    desktop.input(list, [&] { list.userClickItem(position); });
    desktop.click(format ? *d.akce1 : *d.akce);
  }
  Control& item(int flag) const { return toolBarItemControl(form->commands, flag); }
};

// Three items hidden, icon set 2 and capital names with shortcuts: the
// window shows it at once, and "Nastavení.ini" keeps it for the next start.
TEST_F(ToolBarDialogTest, HiddenItemsIconSetAndHintsSurviveARestart) {
  startProgram();
  std::string caption;
  runDialog({[&](Tvlastni& d) {
    toggle(d, false, 0);   // "Nový záznam", m1
    toggle(d, false, 24);  // "Příjmový, výdajový doklad", m41
    caption = d.akce->caption();
    toggle(d, true, 0);    // "Základ daně", m29
    desktop.input(*d.PageControl1, [&] { d.PageControl1->userSelectPage(0); });
    desktop.click(*d.v2);
    desktop.input(*d.PageControl1, [&] { d.PageControl1->userSelectPage(2); });
    desktop.click(*d.CheckBox2);
    desktop.click(*d.CheckBox3);
    desktop.click(*d.Button1);
  }});
  EXPECT_EQ(caption, "Zobrazit");
  auto expectChoice = [&] {
    for (int flag : {1, 41, 29}) {
      EXPECT_FALSE(form->m[flag]->checked()) << flag;
      EXPECT_FALSE(item(flag).visible()) << flag;
    }
    EXPECT_TRUE(item(2).visible());
    EXPECT_EQ(form->commands.Panel22->width(), 1);
    EXPECT_EQ(form->vzhledf->caption(), "2");
    EXPECT_EQ(item(2).hint(), "EDITOVAT ZÁZNAM ( F4 )");
    EXPECT_EQ(item(47).hint(), "BARVA PÍSMA");
  };
  expectChoice();
  form->puoClick();
  startProgram();
  expectChoice();

  // Reopened, the hidden item reads "Zobrazit"; "Výchozí nastavení" and
  // "Ok" give back every item, icon set 1 and plain names.
  desktop.answerNextMessage(MessageResult::Yes);
  runDialog({[&](Tvlastni& d) {
    desktop.input(*d.PageControl1, [&] { d.PageControl1->userSelectPage(1); });
    desktop.input(*d.ListBox1, [&] { d.ListBox1->userClickItem(0); });
    caption = d.akce->caption();
    desktop.click(*d.Button3);
    desktop.click(*d.Button1);
  }});
  EXPECT_EQ(caption, "Zobrazit");
  for (int flag = 1; flag <= kToolBarItemCount; ++flag) EXPECT_TRUE(item(flag).visible()) << flag;
  EXPECT_EQ(form->commands.Panel22->width(), 160);
  EXPECT_EQ(form->vzhledf->caption(), "1");
  EXPECT_EQ(item(1).hint(), "Nový záznam");
}

// Only "Ok" applies; with names off no item has a hint.
TEST_F(ToolBarDialogTest, CancelKeepsEverythingAndNamesOffClearsHints) {
  startProgram();
  const std::vector<std::function<void(Tvlastni&)>> ways = {
      [&](Tvlastni& d) { desktop.click(*d.Button2); },
      [&](Tvlastni& d) { desktop.pressKey(d, vk::Escape); },
  };
  for (const auto& way : ways) {
    runDialog({[&](Tvlastni& d) {
      toggle(d, false, 2);
      desktop.input(*d.PageControl1, [&] { d.PageControl1->userSelectPage(0); });
      desktop.click(*d.v2);
      way(d);
    }});
    EXPECT_TRUE(form->m[3]->checked());
    EXPECT_TRUE(item(3).visible());
    EXPECT_EQ(form->vzhledf->caption(), "1");
  }
  runDialog({[&](Tvlastni& d) {
    desktop.input(*d.PageControl1, [&] { d.PageControl1->userSelectPage(2); });
    desktop.click(*d.CheckBox1);
    desktop.click(*d.CheckBox3);
    desktop.click(*d.Button1);
  }});
  for (int flag : {1, 20, 29, 50}) EXPECT_EQ(item(flag).hint(), "") << flag;
}

// "Ukázka" toggles the sample bars; choosing a set hides them.
TEST_F(ToolBarDialogTest, SampleBars) {
  startProgram();
  std::vector<bool> shown;
  runDialog({[&](Tvlastni& d) {
    desktop.click(*d.ukazka);
    shown.push_back(d.sampleShown());
    desktop.click(*d.ukazka);
    shown.push_back(d.sampleShown());
    desktop.click(*d.ukazka);
    desktop.click(*d.v2);
    shown.push_back(d.sampleShown());
    desktop.click(*d.Button2);
  }});
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace kvelbor
