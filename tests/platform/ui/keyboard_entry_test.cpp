// A field that the focus enters other than by a click is ready to be typed
// over: a text field (and a spin edit) has its whole text selected, a date
// field its caret on the first place. That holds for the keyboard (Tab,
// Shift+Tab, a key's handler), for the form's first focus and for a focus
// that code moves (after a refused value, after a button's work). A click
// leaves the caret where it was; a caret that a handler places after the
// move holds.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/ui/button.h"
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

// A click puts nothing in place of the caret: what is typed goes in where
// the user left it.
TEST(KeyboardEntry, AClickLeavesTheCaret) {
  const std::function<void(EntryDialog&, Control&)> ways[] = {
      [](EntryDialog& d, Control& c) { d.ui.desktop.focus(c); },
      [](EntryDialog& d, Control& c) { d.ui.desktop.click(c); },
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

// Code that moves the focus outside any key selects as the keyboard does:
// a plain setFocus, a button's handler that sends the focus back into the
// field it worked with, and a field whose value is refused as the focus
// leaves it, which takes the focus back.
TEST(KeyboardEntry, AFocusTheCodeMovesSelectsTheField) {
  struct Case {
    const char* field;
    const char* typed;  // the field's text after typing "80"
  };
  const Case cases[] = {{"amount", "80"}, {"count", "80"}, {"date", "80.02.2026"}, {"text", "80"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    {
      EntryDialog d;
      auto& target = *static_cast<Control*>(d.form.findComponent(c.field));
      d.ui.desktop.focus(target.name() == "text" ? static_cast<Control&>(d.amount) : d.text);
      target.setFocus();
      ASSERT_EQ(d.form.focusedControl(), &target);
      EXPECT_EQ(d.typed(), c.typed) << "setFocus";
    }
    {
      EntryDialog d;
      auto& target = *static_cast<Control*>(d.form.findComponent(c.field));
      Button& search = d.form.make<Button>("search");
      search.setTabStop(true);
      search.onClick = [&](Component*) { target.setFocus(); };
      d.ui.desktop.click(search);
      ASSERT_EQ(d.form.focusedControl(), &target);
      EXPECT_EQ(d.typed(), c.typed) << "a button's handler";
    }
    {
      EntryDialog d;
      auto& target = *static_cast<Control*>(d.form.findComponent(c.field));
      // The value is refused each time the focus would leave: the field takes it back.
      int refusals = 0;
      target.onExit = [&](Component*) {
        ++refusals;
        target.setFocus();
      };
      d.ui.desktop.focus(target);
      d.ui.desktop.focus(target.name() == "text" ? static_cast<Control&>(d.amount) : d.text);
      ASSERT_GE(refusals, 1);
      ASSERT_EQ(d.form.focusedControl(), &target);
      EXPECT_EQ(d.typed(), c.typed) << "a refused value";
    }
  }
}

// A window's first focus: the control it was given while hidden, or else
// its first tab stop, is ready to be typed over, whether it opens modally
// or not, and again each time it is shown.
TEST(KeyboardEntry, AFormsFirstFocusSelectsTheField) {
  struct Case {
    const char* given;  // the active control set while hidden; null: none
    const char* typed;
  };
  const Case cases[] = {{nullptr, "80"}, {"amount", "80"}, {"count", "80"}, {"date", "80.02.2026"}, {"text", "80"}};
  for (const bool modal : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.given ? c.given : "the first tab stop") + (modal ? ", modal" : ""));
      EntryDialog d;
      d.form.hide();
      auto* given = c.given ? static_cast<Control*>(d.form.findComponent(c.given)) : nullptr;
      d.form.setActiveControl(given);
      // A caret left inside each field.
      for (Edit* e : {&d.amount, static_cast<Edit*>(&d.count), &d.text}) e->setSelStart(1);
      d.date.setSelStart(6);
      std::string typed;
      if (modal) {
        d.ui.desktop.onModal<Form>([&](Form&) {
          typed = d.typed();
          d.form.close();
        });
        d.form.showModal();
      } else {
        d.form.show();
        typed = d.typed();
      }
      ASSERT_EQ(d.form.activeControl()->name(), c.given ? c.given : "amount");
      EXPECT_EQ(typed, c.typed);
    }
  }
}

// A caret that the code placing the focus sets itself, in OnEnter or after
// the move, holds over the selection, whether a key or a click on a button
// ran that code.
TEST(KeyboardEntry, ACaretPlacedByTheHandlerThatMovesTheFocusHolds) {
  for (const bool byKey : {true, false}) {
    for (const bool inOnEnter : {false, true}) {
      EntryDialog d;
      if (inOnEnter) d.text.onEnter = [&](Component*) { d.text.setSelStart(d.text.length()); };
      const auto moveFocus = [&] {
        d.text.setFocus();
        if (!inOnEnter) d.text.setSelStart(d.text.length());
      };
      d.ui.desktop.focus(d.amount);
      if (byKey) {
        d.form.setKeyPreview(true);
        d.form.onKeyDown = [&](Component*, int& key, int) {
          if (key != vk::Space) return;
          moveFocus();
          key = 0;
        };
        d.ui.desktop.pressKey(d.form, vk::Space);
      } else {
        Button& button = d.form.make<Button>("button");
        button.onClick = [&](Component*) { moveFocus(); };
        d.ui.desktop.click(button);
      }
      ASSERT_EQ(d.form.focusedControl(), &d.text);
      EXPECT_EQ(d.typed(), "Materiál80") << (inOnEnter ? "OnEnter" : "after the move") << (byKey ? ", a key" : ", a click");
    }
  }
}

}  // namespace
}  // namespace kvelbor::platform
