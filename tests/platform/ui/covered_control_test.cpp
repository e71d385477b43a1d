// A control that another shown control lies over takes no input: Tab passes
// it by both ways, and neither the focus, keys, clicks nor an accelerator
// reach it until the cover goes.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"
#include "scripted_ui.h"

namespace kvelbor::platform {
namespace {

enum class CoverKind { Panel, Label, Shape };

struct CoverCase {
  const char* what;
  CoverKind kind;
  int left, top, width, height;  // of the cover, in the window
  bool covered;
  bool coverFirst = false;    // made before the field
  bool coverHidden = false;
  bool inHolder = false;      // the field in a panel at (0, 100), at (10, 5) there
  int fieldWidth = 100;       // the field is 21 high, at (10, 40) in the window
};

TEST(CoveredControl, ALaterShownWindowedControlOverTheWholeOfItCoversIt) {
  const CoverCase cases[] = {
      {"a later panel over the whole of it", CoverKind::Panel, 0, 36, 200, 30, true},
      {"a later panel of exactly its bounds", CoverKind::Panel, 10, 40, 100, 21, true},
      {"a later panel over part of it", CoverKind::Panel, 0, 45, 200, 30, false},
      {"the later panel hidden", CoverKind::Panel, 0, 36, 200, 30, false, false, true},
      {"a panel made before it: it lies over the panel", CoverKind::Panel, 0, 36, 200, 30, false, true},
      {"a later text, drawn beneath", CoverKind::Label, 0, 36, 200, 30, false},
      {"a later shape, drawn beneath", CoverKind::Shape, 0, 36, 200, 30, false},
      {"a later panel over the panel that holds it", CoverKind::Panel, 5, 100, 150, 30, true, false, false, true},
      {"a later panel at its place in its holder, but in the window", CoverKind::Panel, 10, 5, 100, 21, false, false,
       false, true},
      {"a field of no size", CoverKind::Panel, 0, 36, 200, 30, false, false, false, false, 0},
  };
  for (const CoverCase& c : cases) {
    testing::ScriptedUi ui;
    Form& form = ui.app.make<Form>("f");
    form.setBounds(0, 0, 400, 300);
    Control* holder = &form;
    if (c.inHolder) {
      holder = &form.make<Panel>("holder");
      holder->setBounds(0, 100, 300, 50);
    }
    const auto makeCover = [&] {
      Control& cover = c.kind == CoverKind::Panel   ? static_cast<Control&>(form.make<Panel>("cover"))
                       : c.kind == CoverKind::Label ? static_cast<Control&>(form.make<Label>("cover"))
                                                    : static_cast<Control&>(form.make<Shape>("cover"));
      cover.setBounds(c.left, c.top, c.width, c.height);
      cover.setVisible(!c.coverHidden);
    };
    if (c.coverFirst) makeCover();
    Edit& field = holder->make<Edit>("field");
    field.setBounds(10, c.inHolder ? 5 : 40, c.fieldWidth, 21);
    field.setTabStop(true);
    if (!c.coverFirst) makeCover();
    form.show();
    EXPECT_EQ(field.covered(), c.covered) << c.what;
    EXPECT_EQ(field.effectivelyEnabled(), !c.covered) << c.what;
    EXPECT_EQ(field.canFocus(), !c.covered) << c.what;
  }
}

// The item count row of a settings page: a field and its default button,
// with a cover of the same row laid over them, between two other fields.
struct CoveredRow {
  testing::ScriptedUi ui;
  Form& form = ui.app.make<Form>("f");
  Edit& before = edit("before", 10);
  Edit& under = edit("under", 40);
  Button& underButton = form.make<Button>("underButton");
  Panel& cover = form.make<Panel>("cover");
  Edit& after = edit("after", 80);

  CoveredRow() {
    form.setBounds(0, 0, 300, 120);
    under.setText("3");
    underButton.setBounds(120, 40, 70, 21);
    underButton.setCaption("&Výchozí");
    underButton.setTabStop(true);
    underButton.setDefault(true);
    underButton.onClick = [this](Component*) { ui.trace += "click;"; };
    cover.setBounds(0, 36, 300, 30);
    form.show();
  }
  Edit& edit(const std::string& name, int top) {
    Edit& e = form.make<Edit>(name);
    e.setBounds(10, top, 100, 21);
    e.setTabStop(true);
    return e;
  }
  std::string focus() const { return form.activeControl() ? form.activeControl()->name() : "nothing"; }
  void tab(bool backward = false) { ui.desktop.pressKey(form, vk::Tab, backward ? ssShift : 0); }
};

TEST(CoveredControl, TabPassesItByAndNoInputReachesItUntilTheCoverGoes) {
  CoveredRow row;
  row.before.setFocus();
  row.tab();
  EXPECT_EQ(row.focus(), "after");
  row.tab(true);
  EXPECT_EQ(row.focus(), "before");

  // Neither the program, a click nor the keys put the focus there or reach it.
  row.under.setFocus();
  row.form.userFocus(row.under);
  row.form.userFocus(row.underButton);
  EXPECT_EQ(row.focus(), "before");
  row.underButton.userClick();
  row.under.userSetText("7");
  row.ui.desktop.pressKey(row.form, 'V', ssAlt);
  row.ui.desktop.pressKey(row.form, vk::Return);  // the default button lies under the cover
  EXPECT_EQ(row.ui.trace, "");
  EXPECT_EQ(row.under.text(), "3");
  EXPECT_THROW(row.ui.desktop.click(row.underButton), DesktopFailure);
  EXPECT_THROW(row.ui.desktop.typeText(row.under, "7"), DesktopFailure);

  // Without the cover it takes all of it again.
  row.cover.setVisible(false);
  row.tab();
  EXPECT_EQ(row.focus(), "under");
  row.tab();
  EXPECT_EQ(row.focus(), "underButton");
  row.ui.desktop.pressKey(row.form, 'V', ssAlt);
  row.ui.desktop.typeText(row.under, "7");
  EXPECT_EQ(row.ui.trace, "click;");
  EXPECT_NE(row.under.text(), "3");
}

// A cover that comes over the control with the focus takes the keys from
// it: they go to the window, and Tab goes on from where the focus was.
TEST(CoveredControl, ACoverOverTheFocusedControlTakesTheKeysFromIt) {
  CoveredRow row;
  row.cover.setVisible(false);
  row.under.setFocus();
  ASSERT_EQ(row.focus(), "under");
  std::string formKeys;
  row.form.onKeyPress = [&](Component*, char32_t& ch) { formKeys += static_cast<char>(ch); };
  row.cover.setVisible(true);
  EXPECT_EQ(row.form.focusedControl(), nullptr);
  row.form.userKeyPress(U'7');
  EXPECT_EQ(row.under.text(), "3");
  EXPECT_EQ(formKeys, "7");
  row.tab();
  EXPECT_EQ(row.focus(), "after");
}

}  // namespace
}  // namespace kvelbor::platform
