// A field that the keyboard brings the focus to is ready to be typed over:
// a text field (and a spin edit) has its whole text selected, a date field
// its caret on the first place. A click, or code outside a key, leaves the
// caret where it was; a caret that a handler places after the move holds.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/spin_edit.h"
#include "scripted_ui.h"

namespace kvelbor::platform {
namespace {

struct EntryDialog {
  testing::ScriptedUi ui;
  Form& form = ui.app.make<Form>("dialog");
  Edit& amount = field<Edit>("amount", "50");
  SpinEdit& count = field<SpinEdit>("count", "12");
  DateEdit& date = form.make<DateEdit>("date");
  Edit& text = field<Edit>("text", "Materiál");

  EntryDialog() {
    // One field under the other.
    int top = 0;
    for (Control* c : std::initializer_list<Control*>{&amount, &count, &date, &text}) {
      c->setTop(top);
      top += 24;
    }
    count.setMaxValue(999);
    date.setText("01.02.2026");
    form.show();
    // The user left a caret inside each field.
    for (Edit* e : {&amount, static_cast<Edit*>(&count), &text}) e->setSelStart(1);
    date.setSelStart(6);
  }
  template <typename F>
  F& field(const std::string& name, const std::string& value) {
    F& f = form.make<F>(name);
    f.setText(value);
    return f;
  }
  // What typing "80" does to the field with the focus now.
  std::string typed() {
    for (char32_t ch : std::u32string(U"80")) ui.desktop.input(*form.focusedControl(), [&] { form.userKeyPress(ch); });
    Control* focus = form.focusedControl();
    if (focus == &date) return date.text();
    return dynamic_cast<Edit&>(*focus).text();
  }
};

TEST(KeyboardEntry, TabAndShiftTabSelectAFieldsWholeTextAndTypingReplacesIt) {
  struct Case {
    const char* from;
    int shift;
    const char* to;
    const char* typed;  // the field's text after typing "80"
  };
  const Case cases[] = {
      {"text", 0, "amount", "80"},           // Tab wraps round to the first
      {"amount", 0, "count", "80"},          // a spin edit
      {"count", 0, "date", "80.02.2026"},    // a date field: from its first place
      {"date", 0, "text", "80"},
      {"date", ssShift, "count", "80"},
      {"count", ssShift, "amount", "80"},
      {"amount", ssShift, "text", "80"},
  };
  for (const Case& c : cases) {
    EntryDialog d;
    d.ui.desktop.focus(*static_cast<Control*>(d.form.findComponent(c.from)));
    d.ui.desktop.pressKey(d.form, vk::Tab, c.shift);
    ASSERT_EQ(d.form.focusedControl()->name(), c.to) << c.from;
    EXPECT_EQ(d.typed(), c.typed) << c.from << (c.shift ? " Shift+Tab" : " Tab");
  }
}

// A key whose handler moves the focus moves it by the keyboard too: Enter
// that goes on to the next field, a typed character that does.
TEST(KeyboardEntry, AKeyWhoseHandlerMovesTheFocusSelectsTheField) {
  for (const bool byCharacter : {false, true}) {
    EntryDialog d;
    d.form.setKeyPreview(true);
    d.form.onKeyDown = [&](Component*, int& key, int) {
      if (key == vk::Return && !byCharacter) {
        d.text.setFocus();
        key = 0;
      }
    };
    d.form.onKeyPress = [&](Component*, char32_t& ch) {
      if (ch == U'\r' && byCharacter) {
        d.text.setFocus();
        ch = 0;
      }
    };
    d.ui.desktop.focus(d.amount);
    d.ui.desktop.pressKey(d.form, vk::Return);
    ASSERT_EQ(d.form.focusedControl(), &d.text);
    EXPECT_EQ(d.typed(), "80") << (byCharacter ? "Enter as a character" : "Enter as a key");
  }
}

// A click puts nothing in place of the caret; neither does code that runs
// outside a key (a form being shown, a timer).
TEST(KeyboardEntry, AClickOrCodeOutsideAKeyLeavesTheCaret) {
  const std::function<void(EntryDialog&, Control&)> ways[] = {
      [](EntryDialog& d, Control& c) { d.ui.desktop.focus(c); },
      [](EntryDialog& d, Control& c) { d.ui.desktop.click(c); },
      [](EntryDialog&, Control& c) { c.setFocus(); },
  };
  struct Case {
    const char* field;
    const char* typed;  // after typing "80" at the caret the user left
  };
  const Case cases[] = {{"amount", "5800"}, {"count", "1802"}, {"date", "01.02.8026"}, {"text", "M80ateriál"}};
  for (const auto& way : ways) {
    for (const Case& c : cases) {
      EntryDialog d;
      auto& target = *static_cast<Control*>(d.form.findComponent(c.field));
      d.ui.desktop.focus(target.name() == "text" ? static_cast<Control&>(d.amount) : d.text);
      way(d, target);
      ASSERT_EQ(d.form.focusedControl(), &target);
      EXPECT_EQ(d.typed(), c.typed) << c.field;
    }
  }
}

// A caret that the code placing the focus sets itself, in OnEnter or after
// the move, holds over the selection.
TEST(KeyboardEntry, ACaretPlacedByTheHandlerThatMovesTheFocusHolds) {
  for (const bool inOnEnter : {false, true}) {
    EntryDialog d;
    d.form.setKeyPreview(true);
    if (inOnEnter) d.text.onEnter = [&](Component*) { d.text.setSelStart(d.text.length()); };
    d.form.onKeyDown = [&](Component*, int& key, int) {
      if (key != vk::Space) return;
      d.text.setFocus();
      if (!inOnEnter) d.text.setSelStart(d.text.length());
      key = 0;
    };
    d.ui.desktop.focus(d.amount);
    d.ui.desktop.pressKey(d.form, vk::Space);
    ASSERT_EQ(d.form.focusedControl(), &d.text);
    EXPECT_EQ(d.typed(), "Materiál80") << (inOnEnter ? "OnEnter" : "after the move");
  }
}

}  // namespace
}  // namespace kvelbor::platform
