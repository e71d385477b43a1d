// The keyboard focus of the main window under the Qt desktop, driven by
// seeded random sequences of what a user does (journal switches, dialogs
// opened and closed, clicks, Tab, Down, typing) and checked after every
// step against the rules the window keeps: the control that gets the next
// key is the one the window shows as focused, and a key changes nothing
// the user cannot see.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/control_mirror.h"
#include "desktop/form_window.h"
#include "main_window_desktop.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/tool_button.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::Keyboard;

// How a dialog is closed.
enum class Closing { Escape, CloseBox, Ok };

// A modal window the main window opens: by its shortcut key, or by a click
// on its tool button; the ways of closing it that change nothing.
struct Dialog {
  const char* what;
  const char* caption;  // of the window it opens
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  quint32 place;
  ToolButton* MainWindowCommands::*button;
  std::vector<Closing> closings;
};

const std::vector<Dialog>& dialogs() {
  using C = Closing;
  static const std::vector<Dialog> list = {
      {"Hledat", "Hledat", Qt::Key_F, Qt::ControlModifier, 41, &MainWindowCommands::Hledatbutton2, {C::Escape, C::CloseBox}},
      {"Nový záznam", "Výběr záznamu", Qt::Key_F3, {}, 69, &MainWindowCommands::novyzaznam1, {C::Escape}},
      {"Editovat záznam", "Kvelbor 1.4", Qt::Key_F4, {}, 70, &MainWindowCommands::editovatzaznam1, {C::Escape, C::CloseBox}},
      {"Smazat všechny záznamy", "Otázka", Qt::Key_F6, {}, 72, &MainWindowCommands::smazatvse1, {C::Escape}},
      {"Výměna dat mezi záznamy", "Výměna dat mezi záznamy", Qt::Key_F7, {}, 73, &MainWindowCommands::vymenadat1, {C::Escape, C::CloseBox}},
      {"Přesouvání záznamů", "Přesouvání záznamů", Qt::Key_F8, {}, 74, &MainWindowCommands::presunz1, {C::Escape, C::CloseBox}},
      {"Přehled Kč za určité období", "Přehled Kč za určité období", Qt::Key_K, Qt::ControlModifier, 45, &MainWindowCommands::prehledkc2,
       {C::Escape, C::CloseBox}},
      {"Výběr grafu", "Výběr grafu", Qt::Key_G, Qt::ControlModifier, 42, &MainWindowCommands::grafbutton, {C::Escape, C::CloseBox}},
      {"Informace o souboru", "Informace o souboru", Qt::Key_I, Qt::ControlModifier, 31, &MainWindowCommands::infoosouboru1,
       {C::Escape, C::CloseBox, C::Ok}},
      {"O programu", "O programu Kvelbor", Qt::Key_F2, {}, 68, &MainWindowCommands::Oaplikaci, {C::Escape, C::CloseBox, C::Ok}},
      {"Otevřít", "Otevřít", Qt::Key_O, Qt::ControlModifier, 32, &MainWindowCommands::otevrit1, {C::Escape}},
  };
  return list;
}

// One thing the user does.
struct Step {
  enum Kind {
    ClickRecord,      // arg: the record
    PickByMouse,      // the other journal, in the tax base switch's list
    PickInList,       // the other journal: a click opens the switch's list, Down or Up and Enter pick
    DialogByKey,      // arg: dialog * 3 + closing
    DialogByButton,   // arg: dialog * 3 + closing
    ClickFontCombo,   // the list opens and Esc closes it
    Tab,
    ShiftTab,
    Down,
    Up,
    Type,  // a letter
  } kind;
  int arg = 0;
};

std::string describe(const Step& step) {
  std::ostringstream out;
  const char* closings[] = {"Esc", "close box", "Ok"};
  switch (step.kind) {
    case Step::ClickRecord: out << "click on record " << step.arg + 1; break;
    case Step::PickByMouse: out << "the other journal picked with the mouse"; break;
    case Step::PickInList: out << "the other journal picked with the keys in the switch's open list"; break;
    case Step::DialogByKey:
    case Step::DialogByButton:
      out << dialogs()[static_cast<std::size_t>(step.arg / 3)].what
          << (step.kind == Step::DialogByKey ? " by its key" : " by its tool button") << ", closed by "
          << closings[step.arg % 3];
      break;
    case Step::ClickFontCombo: out << "click on the font list, Esc"; break;
    case Step::Tab: out << "Tab"; break;
    case Step::ShiftTab: out << "Shift+Tab"; break;
    case Step::Down: out << "Down"; break;
    case Step::Up: out << "Up"; break;
    case Step::Type: out << "typing \"a\""; break;
  }
  return out.str();
}

std::string describe(const std::vector<Step>& steps) {
  std::string text;
  for (std::size_t i = 0; i < steps.size(); ++i) text += "  " + std::to_string(i + 1) + ". " + describe(steps[i]) + "\n";
  return text;
}

constexpr int kRecords = 30;

class FocusRulesTest : public testing::MainWindowDesktopTest {
 protected:
  // A fresh main window whose two tax-base journals hold records.
  TForm1& freshWindow() {
    if (main_) {
      main_->destroy();
      app.setMainForm(nullptr);
      settle();
    }
    TForm1& main = startMainWindow();
    main_ = &main;
    for (int item : {1, 0}) {
      main.commands.dan->setItemIndex(item);
      main.danChange();
      fillJournal(main, kRecords);
    }
    // The record commands follow the records, as after loading a file.
    main.zakazClick();
    clickRecord(shownJournal(main), 0);
    activate(main);
    expected_ = main.focusedControl();
    framed_ = false;
    return main;
  }

  // Runs the steps in a fresh window; the failure of the first step that
  // breaks a rule, with the step's number (1-based), or empty.
  std::pair<std::size_t, std::string> run(const std::vector<Step>& steps) {
    TForm1& main = freshWindow();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      std::string failure = perform(main, steps[i]);
      if (failure.empty()) failure = brokenRule(main);
      if (!failure.empty()) return {i + 1, failure};
    }
    return {0, {}};
  }

  // Fails the test when the steps break a rule, with the shortest failing
  // sequence found from them.
  void expectRulesHold(const std::vector<Step>& steps, const std::string& name) {
    auto [failedAt, failure] = run(steps);
    if (!failedAt) return;
    std::vector<Step> shortest(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(failedAt));
    std::string shortestFailure = failure;
    // Leaves out one step after another while the rest still fails.
    int tries = 0;
    for (std::size_t i = 0; i + 1 < shortest.size() && tries < 25; ++tries) {
      std::vector<Step> shorter = shortest;
      shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
      auto [at, why] = run(shorter);
      if (at) {
        shorter.resize(at);
        shortest = shorter;
        shortestFailure = why;
      } else {
        ++i;
      }
    }
    ADD_FAILURE() << name << ": step " << failedAt << " broke a rule: " << failure << "\nshortest failing sequence:\n"
                  << describe(shortest) << "where: " << shortestFailure;
  }

  // --------------------------------------------------------------- steps

  std::string perform(TForm1& main, const Step& step) {
    StringGrid& journal = shownJournal(main);
    before_ = snapshot(main);
    focusBefore_ = main.focusedControl();
    keyStep_ = step.kind == Step::Down || step.kind == Step::Up || step.kind == Step::Type;
    switch (step.kind) {
      case Step::ClickRecord:
        clickRecord(journal, step.arg);
        settle();
        expected_ = &shownJournal(main);
        framed_ = false;
        if (journal.row() != step.arg) return "the click did not make the record current";
        break;
      case Step::PickByMouse: {
        const int other = 1 - main.commands.dan->itemIndex();
        pickByMouse(*main.commands.dan, other);
        expected_ = &shownJournal(main);
        framed_ = false;
        break;
      }
      case Step::PickInList: {
        // A click opens the list; the keys pick in it.
        const int other = 1 - main.commands.dan->itemIndex();
        auto* combo = widgetOf<QComboBox>(*main.commands.dan);
        QTest::mouseClick(combo, Qt::LeftButton);
        settle();
        QAbstractItemView* list = combo->view();
        if (!list->isVisible()) return "the click did not open the switch's list";
        QTest::keyClick(list, other ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        settle();
        activate(main);
        if (main.commands.dan->itemIndex() != other) return "the pick in the list did not switch the journal";
        expected_ = &shownJournal(main);
        framed_ = false;
        break;
      }
      case Step::DialogByKey:
      case Step::DialogByButton: return openAndClose(main, step);
      case Step::ClickFontCombo: {
        auto* combo = widgetOf<QComboBox>(*main.commands.ComboBox1);
        QTest::mouseClick(combo, Qt::LeftButton);
        settle();
        if (combo->view()->isVisible()) QTest::keyClick(combo->view(), Qt::Key_Escape);
        settle();
        activate(main);
        expected_ = main.commands.ComboBox1;
        framed_ = false;
        break;
      }
      case Step::Tab:
      case Step::ShiftTab: {
        const bool forward = step.kind == Step::Tab;
        Control* from = main.focusedControl();
        Control* next = main.findNextControl(from, forward, true);
        Keyboard::press(keyTarget(main), Qt::Key_Tab, forward ? Qt::KeyboardModifiers{} : Qt::ShiftModifier,
                        "\t", 23);
        settle();
        expected_ = next;
        framed_ = true;
        break;
      }
      case Step::Down:
      case Step::Up: {
        const bool down = step.kind == Step::Down;
        Control* focus = main.focusedControl();
        Keyboard::press(keyTarget(main), down ? Qt::Key_Down : Qt::Key_Up, {}, {}, down ? 116 : 111);
        settle();
        if (focus == &journal) {
          const int row = std::clamp(before_.row + (down ? 1 : -1), 0, kRecords - 1);
          if (journal.row() != row)
            return "the key did not move the highlighted record to " + std::to_string(row + 1);
          auto* view = widgetOf<QTableView>(journal);
          if (view->currentIndex().row() != row) return "the view does not highlight the current record";
        }
        // A switch of the journal sends the focus to the journal shown; any
        // other handler of the key may move it too, and it shows where it went.
        if (focus == main.commands.dan && main.commands.dan->itemIndex() != before_.journalItem) {
          expected_ = &shownJournal(main);
          framed_ = true;
        } else if (main.focusedControl() != focus) {
          expected_ = main.focusedControl();
          framed_ = true;
        }
        break;
      }
      case Step::Type: {
        Control* focus = main.focusedControl();
        Keyboard::us().type(keyTarget(main), U"a");
        settle();
        if (main.focusedControl() != focus) {
          expected_ = main.focusedControl();
          framed_ = true;
        }
        break;
      }
    }
    return {};
  }

  std::string openAndClose(TForm1& main, const Step& step) {
    const Dialog& dialog = dialogs()[static_cast<std::size_t>(step.arg / 3)];
    const Closing closing = static_cast<Closing>(step.arg % 3);
    // The command is available where its tool button is enabled; its window
    // opens then, and nothing modal opens otherwise.
    ToolButton* button = main.commands.*dialog.button;
    const bool available = button->enabled();
    std::string opened;
    closeModalLater(closing, &opened, 20);
    if (step.kind == Step::DialogByKey) {
      Keyboard::press(keyTarget(main), dialog.key, dialog.modifiers, {}, dialog.place);
    } else {
      QWidget* widget = widgetOf(*button);
      if (!widget || !widget->isVisible()) return {};
      QTest::mouseClick(widget, Qt::LeftButton);
    }
    settle();
    // Where its command is unavailable, F4 opens the focused drop-down list
    // instead, in plain view; Esc closes it.
    if (QWidget* list = QApplication::activePopupWidget()) {
      QTest::keyClick(list, Qt::Key_Escape);
      settle();
    }
    if (!app.modalForms().empty() || QApplication::activeModalWidget()) return "the dialog did not close";
    if (available && opened != dialog.caption)
      return std::string(dialog.what) + (opened.empty() ? " did not open" : " opened \"" + opened + "\"");
    if (!available && !opened.empty()) return std::string(dialog.what) + " is unavailable but opened \"" + opened + "\"";
    if (available) opened_.insert(dialog.what);
    // The window takes the keyboard back itself; no window manager helps.
    return {};
  }

  // Closes the modal window that is about to open, as closing says, once the
  // event loop runs in it; looks again a few times while none has opened.
  void closeModalLater(Closing closing, std::string* opened, int attempts) {
    later([this, closing, opened, attempts] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) {
        if (attempts > 0) closeModalLater(closing, opened, attempts - 1);
        return;
      }
      if (opened->empty()) *opened = modal->windowTitle().trimmed().toStdString();
      // A window that closing this one opens closes the same way.
      if (attempts > 0) closeModalLater(closing, opened, attempts - 1);
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->escapeButton()->click();
        return;
      }
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        files->reject();
        return;
      }
      switch (closing) {
        case Closing::Escape: Keyboard::press(keyTarget(*app.modalForms().back()), Qt::Key_Escape, {}, "\x1b", 9); break;
        case Closing::CloseBox: modal->close(); break;
        case Closing::Ok: clickOk(*app.modalForms().back()); break;
      }
    });
  }

  void clickOk(Form& form) {
    for (const auto& c : form.components())
      if (auto* button = dynamic_cast<Button*>(c.get()); button && button->visible()) {
        const std::string caption = button->caption();
        if (caption == "Ok" || caption == "OK" || caption == "&Ok" || caption == "&OK") {
          QTest::mouseClick(widgetOf(*button), Qt::LeftButton);
          return;
        }
      }
    // Another window than the one asked for (its command is unavailable
    // where the focus is): closed with Esc.
    Keyboard::press(keyTarget(form), Qt::Key_Escape, {}, "\x1b", 9);
  }

  // --------------------------------------------------------------- rules

  // What a key may change.
  struct Snapshot {
    std::string font;
    int fontSize = 0;
    int journalItem = 0;
    int row = 0;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot(TForm1& main) {
    StringGrid& journal = shownJournal(main);
    return {journal.font().name(), journal.font().size(), main.commands.dan->itemIndex(), journal.row()};
  }

  // The first rule that does not hold now, or empty.
  std::string brokenRule(TForm1& main) {
    FormWindow* window = desktop.windowOf(main);
    QWidget* focus = QApplication::focusWidget();
    if (QApplication::activePopupWidget()) return "a drop-down list stayed open";
    if (QApplication::activeWindow() != &window->window()) return "the main window is not active";
    ControlMirror* shown = focus ? window->mirrorAt(focus) : nullptr;
    Control* keys = main.focusedControl();
    const auto name = [](Control* c) { return c ? c->name() : std::string("nothing"); };
    if ((shown ? &shown->control() : nullptr) != keys)
      return "keys go to " + name(keys) + " but the focus is on " + name(shown ? &shown->control() : nullptr);
    if (keys != expected_) return "the focus is on " + name(keys) + ", not on " + name(expected_);
    if (keys && !dynamic_cast<StringGrid*>(keys) &&
        window->window().testAttribute(Qt::WA_KeyboardFocusChange) != framed_)
      return name(keys) + (framed_ ? " shows no focus frame" : " shows a focus frame after a click");
    if (keyStep_ && !focusBefore_ && !(snapshot(main) == before_))
      return "a key changed the window while no control showed the focus";
    return {};
  }

  TForm1* main_ = nullptr;
  std::set<std::string> opened_;  // the dialogs seen open
  Control* expected_ = nullptr;
  bool framed_ = false;
  Snapshot before_;
  Control* focusBefore_ = nullptr;
  bool keyStep_ = false;
};

std::vector<Step> randomSteps(unsigned seed, int count) {
  std::mt19937 random(seed);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::vector<Step> steps;
  const int dialogCount = static_cast<int>(dialogs().size());
  for (int i = 0; i < count; ++i) {
    Step step{static_cast<Step::Kind>(pick(Step::Type + 1))};
    switch (step.kind) {
      case Step::ClickRecord: step.arg = pick(kRecords); break;
      case Step::DialogByKey:
      case Step::DialogByButton: {
        const int d = pick(dialogCount);
        const auto& closings = dialogs()[static_cast<std::size_t>(d)].closings;
        step.arg = d * 3 + static_cast<int>(closings[static_cast<std::size_t>(pick(static_cast<int>(closings.size())))]);
        break;
      }
      default: break;
    }
    steps.push_back(step);
  }
  return steps;
}

int dialogArg(const char* what, Closing closing) {
  for (std::size_t i = 0; i < dialogs().size(); ++i)
    if (std::string(dialogs()[i].what) == what) return static_cast<int>(i) * 3 + static_cast<int>(closing);
  ADD_FAILURE() << what;
  return 0;
}

// The sequences that once lost the focus.
TEST_F(FocusRulesTest, KnownSequencesKeepTheRules) {
  using S = Step;
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"a journal switch with the mouse, then Down",
       {{S::ClickRecord, 4}, {S::Down}, {S::PickByMouse}, {S::Down}, {S::Up}, {S::PickByMouse}, {S::Down}}},
      {"a journal switch in the open list, then Down",
       {{S::ClickRecord, 4}, {S::PickInList}, {S::Down}, {S::Up}, {S::PickInList}, {S::Down}}},
      {"a journal switch with Down after Tab, then Down",
       {{S::ClickRecord, 4}, {S::Tab}, {S::Down}, {S::Down}, {S::Up}}},
      {"Shift+Tab, a dialog, Down",
       {{S::ClickRecord, 23}, {S::ShiftTab}, {S::DialogByKey, dialogArg("Editovat záznam", Closing::Escape)}, {S::Down}}},
      {"Shift+Tab, file information, Down",
       {{S::ClickRecord, 23}, {S::ShiftTab}, {S::DialogByKey, dialogArg("Informace o souboru", Closing::Escape)},
        {S::Down}}},
      {"a dialog, then Tab and Shift+Tab",
       {{S::ClickRecord, 4}, {S::Down}, {S::DialogByKey, dialogArg("Hledat", Closing::Escape)}, {S::Tab}, {S::Down},
        {S::ShiftTab}, {S::ShiftTab}, {S::Down}}},
      {"Tab and Shift+Tab both ways from the journal",
       {{S::ClickRecord, 4}, {S::Tab}, {S::Tab}, {S::Tab}, {S::ShiftTab}, {S::ShiftTab}, {S::ShiftTab}}},
  };
  for (const auto& c : cases) expectRulesHold(c.steps, c.name);
}

// Each dialog of the table opens from the window as it starts, by its key
// and by its tool button, so the random sequences really try it.
TEST_F(FocusRulesTest, EveryDialogOpensFromTheStart) {
  for (Step::Kind way : {Step::DialogByKey, Step::DialogByButton}) {
    opened_.clear();
    // A click on a record first: the record commands wait for one.
    std::vector<Step> steps;
    for (const Dialog& dialog : dialogs()) {
      steps.push_back({Step::ClickRecord, 4});
      steps.push_back({way, dialogArg(dialog.what, dialog.closings.front())});
    }
    expectRulesHold(steps, way == Step::DialogByKey ? "by the keys" : "by the tool buttons");
    for (const Dialog& dialog : dialogs())
      EXPECT_TRUE(opened_.count(dialog.what)) << dialog.what << (way == Step::DialogByKey ? " by its key" : " by its button")
                                              << " opened nothing";
  }
}

// In the dialogs whose only tab stop has the focus as they open, Tab and
// Shift+Tab stay there and show it with the frame.
TEST_F(FocusRulesTest, TabShowsTheFocusOnTheOnlyStop) {
  const struct {
    const char* what;
    Qt::Key key;
    const char* stop;
  } cases[] = {
      {"Přehled Kč za určité období", Qt::Key_K, "Button3"},
      {"Výběr grafu", Qt::Key_G, nullptr},
  };
  for (const auto& c : cases)
    for (Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}}) {
      SCOPED_TRACE(std::string(c.what) + (shift ? ", Shift+Tab" : ", Tab"));
      TForm1& main = freshWindow();
      const bool opened = inModal<Form>(main, c.key, Qt::ControlModifier, {}, 0, [&](Form& form) {
        desktop.refresh();
        settle();
        EXPECT_EQ(form.caption(), c.what);
        QWidget* window = windowOf(form);
        Keyboard::press(keyTarget(form), Qt::Key_Tab, shift, "\t", 23);
        settle();
        Control* focus = form.focusedControl();
        if (!c.stop) {
          EXPECT_EQ(focus, nullptr) << focus->name();
          return;
        }
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->name(), c.stop);
        ControlMirror* shown = QApplication::focusWidget() ? desktop.windowOf(form)->mirrorAt(QApplication::focusWidget()) : nullptr;
        EXPECT_EQ(shown ? &shown->control() : nullptr, focus) << "Qt's focus is elsewhere";
        EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange)) << "no focus frame";
      });
      EXPECT_TRUE(opened);
    }
}

TEST_F(FocusRulesTest, RandomSequencesKeepTheRules) {
  unsigned seed = 5401;
  if (const char* given = std::getenv("KVELBOR_FOCUS_SEED")) seed = static_cast<unsigned>(std::stoul(given));
  const std::vector<Step> steps = randomSteps(seed, 3000);
  expectRulesHold(steps, "seed " + std::to_string(seed));
  for (const Dialog& dialog : dialogs()) EXPECT_TRUE(opened_.count(dialog.what)) << dialog.what << " never opened";
}

}  // namespace
}  // namespace kvelbor::desktop
