// The keyboard focus under the Qt desktop, driven by seeded random sequences
// of what a user does (a start without a document, journal switches,
// dialogs opened and closed, the open dialog cancelled every way, new record
// forms cancelled every way, questions answered with Tab and Enter, the print
// preview's sheet chooser, the program lock, the settings wait note, clicks,
// Tab, Down, typing) and
// checked after every step against the rules the windows keep: the window
// that takes the keys is active by itself, the control that gets the next
// key is the one the window shows as focused, Tab follows the window's tab
// order as it is designed, and a key does to the control it goes to what it
// does to that kind of control, or nothing where no control shows the focus.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "datafile/password_dialogs.h"
#include "desktop/control_mirror.h"
#include "desktop/form_window.h"
#include "main_window_desktop.h"
#include "platform/io/file_lock.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/tool_button.h"
#include "printing/print_preview_window.h"
#include "records/entry_form.h"
#include "settings/settings_dialog.h"
#include "tab_orders.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::Keyboard;

// How a window is closed: Esc, its close box, its "Ok", its own cancelling
// button ("Storno").
enum class Closing { Escape, CloseBox, Ok, Cancel };
constexpr int kClosings = 4;

// A modal window the main window opens: by its shortcut key, or by a click
// on its tool button; the ways of closing it that change nothing.
struct Dialog {
  const char* what;
  const char* caption;  // of the window it opens (its beginning)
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
      {"Editovat záznam", "Editace záznamu", Qt::Key_F4, {}, 70, &MainWindowCommands::editovatzaznam1, {C::Escape, C::CloseBox}},
      {"Smazat všechny záznamy", "Otázka", Qt::Key_F6, {}, 72, &MainWindowCommands::smazatvse1, {C::Escape}},
      {"Výměna dat mezi záznamy", "Výměna dat mezi záznamy", Qt::Key_F7, {}, 73, &MainWindowCommands::vymenadat1, {C::Escape, C::CloseBox}},
      {"Přesouvání záznamů", "Přesouvání záznamů", Qt::Key_F8, {}, 74, &MainWindowCommands::presunz1, {C::Escape, C::CloseBox}},
      {"Přehled Kč za určité období", "Přehled Kč za určité období", Qt::Key_K, Qt::ControlModifier, 45, &MainWindowCommands::prehledkc2,
       {C::Escape, C::CloseBox}},
      {"Výběr grafu", "Výběr grafu", Qt::Key_G, Qt::ControlModifier, 42, &MainWindowCommands::grafbutton, {C::Escape, C::CloseBox}},
      {"Informace o souboru", "Informace o souboru", Qt::Key_I, Qt::ControlModifier, 31, &MainWindowCommands::infoosouboru1,
       {C::Escape, C::CloseBox, C::Ok}},
      {"O programu", "O programu Kvelbor", Qt::Key_F2, {}, 68, &MainWindowCommands::Oaplikaci, {C::Escape, C::CloseBox, C::Ok}},
      {"Otevřít", "Otevřít", Qt::Key_O, Qt::ControlModifier, 32, &MainWindowCommands::otevrit1,
       {C::Escape, C::CloseBox, C::Cancel}},
  };
  return list;
}

// One thing the user does.
struct Step {
  enum Kind {
    ClickRecord,      // arg: the record
    PickByMouse,      // the other journal, in the tax base switch's list
    PickInList,       // the other journal: a click opens the switch's list, Down or Up and Enter pick
    DialogByKey,      // arg: dialog * kClosings + closing
    DialogByButton,   // arg: dialog * kClosings + closing
    ClickFontCombo,   // the list opens and Esc closes it
    Tab,
    ShiftTab,
    Down,
    Up,
    Type,             // a letter
    NewRecord,        // arg: NewRecordWay: F3, the chooser's key, keys in the form, the form cancelled
    PreviewPick,      // arg: the sheet picked in the print preview's chooser, then Esc
    Lock,             // arg: 1 covers the window; Tab and Down while locked, then unlocked
    WaitNote,         // F9, "Ok" while another window holds the settings; Enter on the note's button
    FreshStart,       // the program started anew without a document; its journals then fill
    AnswerBox,        // arg: BoxWay: a question of the record commands answered Ne by Tab keys and Enter
  } kind;
  int arg = 0;
};
constexpr int kStepKinds = Step::AnswerBox + 1;

// A question of the record commands (F5 deletes the current record, F6 all
// of them) answered Ne by the keys: Tab, three times Tab, or Shift+Tab, then
// Enter.
struct BoxWay {
  enum Key { Delete, DeleteAll } key;
  enum Tabs { Tab, ThreeTabs, ShiftTab } tabs;
  static constexpr int kCount = 6;

  static BoxWay of(int arg) { return {static_cast<Key>(arg / 3 % 2), static_cast<Tabs>(arg % 3)}; }
};

// A new record's form: opened by the chooser's key, some keys in it, closed.
struct NewRecordWay {
  enum Key { AltP, AltV, Enter } key;
  enum Close { Escape, CloseBox, Cancel } close;
  int keysSeed;  // the keys pressed in the form (Tab, Shift+Tab, typing)

  static NewRecordWay of(int arg) {
    return {static_cast<Key>(arg % 3), static_cast<Close>(arg / 3 % 3), arg / 9};
  }
  int arg() const { return (keysSeed * 3 + close) * 3 + key; }
};

std::string describe(const Step& step) {
  std::ostringstream out;
  const char* closings[] = {"Esc", "close box", "Ok", "Storno"};
  switch (step.kind) {
    case Step::ClickRecord: out << "click on record " << step.arg + 1; break;
    case Step::PickByMouse: out << "the other journal picked with the mouse"; break;
    case Step::PickInList: out << "the other journal picked with the keys in the switch's open list"; break;
    case Step::DialogByKey:
    case Step::DialogByButton:
      out << dialogs()[static_cast<std::size_t>(step.arg / kClosings)].what
          << (step.kind == Step::DialogByKey ? " by its key" : " by its tool button") << ", closed by "
          << closings[step.arg % kClosings];
      break;
    case Step::ClickFontCombo: out << "click on the font list, Esc"; break;
    case Step::Tab: out << "Tab"; break;
    case Step::ShiftTab: out << "Shift+Tab"; break;
    case Step::Down: out << "Down"; break;
    case Step::Up: out << "Up"; break;
    case Step::Type: out << "typing \"a\""; break;
    case Step::NewRecord: {
      const NewRecordWay way = NewRecordWay::of(step.arg);
      const char* keys[] = {"Alt+P", "Alt+V", "Enter"};
      const char* closes[] = {"Esc", "the close box", "\"Zrušit\""};
      out << "F3, " << keys[way.key] << ", keys " << way.keysSeed << " in the form, closed by " << closes[way.close];
      break;
    }
    case Step::PreviewPick: out << "the print preview, sheet " << step.arg + 1 << " picked in its list, Esc"; break;
    case Step::Lock: out << "locked" << (step.arg ? " and covered" : "") << ", Tab, Down, unlocked"; break;
    case Step::WaitNote: out << "F9, \"Ok\" while the settings are held elsewhere, Enter on the wait note's button"; break;
    case Step::FreshStart: out << "a new start without a document, its journals then filled"; break;
    case Step::AnswerBox: {
      const BoxWay way = BoxWay::of(step.arg);
      const char* tabs[] = {"Tab", "Tab three times", "Shift+Tab"};
      out << (way.key == BoxWay::Delete ? "F5" : "F6") << ", " << tabs[way.tabs] << " and Enter in the question";
      break;
    }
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
  // A fresh main window, started without a document, whose two tax-base
  // journals then fill with records; a click on the first record, unless
  // the keys stay where the start put them.
  TForm1& freshWindow(bool click = true) {
    if (main_) {
      main_->destroy();
      app.setMainForm(nullptr);
      settle();
    }
    TForm1& main = startMainWindow();
    main_ = &main;
    main.setSettingsLockPatience(std::chrono::milliseconds(0));
    for (int item : {1, 0}) {
      main.commands.dan->setItemIndex(item);
      main.danChange();
      // Dated and with amounts, as records are, so that the record
      // commands ask their questions.
      const ColumnSetInfo& info = columnSetInfo(*main.activeColumnSet());
      fillJournal(main, kRecords, [&info](StringGrid& journal, int row) {
        journal.setCell(1, row, "01.02.2026");
        for (const AmountColumn& column : info.amountColumns) journal.setCell(column.column, row, "0");
      });
      if (auto* companion = dynamic_cast<StringGrid*>(main.findComponent(std::string(info.companionGrid))))
        for (int row = 0; row < kRecords; ++row)
          for (int column = 0; column < companion->colCount(); ++column) companion->setCell(column, row, "0");
    }
    // The record commands follow the records, and nothing waits to be
    // saved, as after loading a file.
    main.zakazClick();
    main.SnapshotRowCounts();
    desktop.refresh();
    waitUntilActive(main);
    if (click) clickRecord(shownJournal(main), 0);
    settle();
    // Without a click the keys are where the start put them, on the journal.
    expected_ = &shownJournal(main);
    framed_ = false;
    return main;
  }

  // Lets the window system report what it does with a window shown or
  // activated by the program: true once the form's window is active.
  bool waitUntilActive(Form& form) {
    QWidget* window = windowOf(form);
    if (!window) return false;
    return runUntil([window] { return QApplication::activeWindow() == window && !QApplication::activePopupWidget(); },
                    2000);
  }

  // Runs the steps in a fresh window; the failure of the first step that
  // breaks a rule, with the step's number (1-based), or empty.
  std::pair<std::size_t, std::string> run(const std::vector<Step>& steps) {
    freshWindow();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // A step may start the program anew.
      std::string failure = perform(*main_, steps[i]);
      if (failure.empty()) failure = brokenRule(*main_);
      if (!failure.empty()) return {i + 1, failure};
    }
    return {0, {}};
  }

  // Fails the test when the steps break a rule, with the shortest failing
  // sequence found from them; whether they kept the rules.
  bool expectRulesHold(const std::vector<Step>& steps, const std::string& name) {
    auto [failedAt, failure] = run(steps);
    if (!failedAt) return true;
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
    return false;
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
      case Step::PickByMouse:
      case Step::PickInList: {
        // A click opens the list; the mouse or the keys pick in it.
        const int other = 1 - main.commands.dan->itemIndex();
        auto* combo = widgetOf<QComboBox>(*main.commands.dan);
        QTest::mouseClick(combo, Qt::LeftButton);
        settle();
        QAbstractItemView* list = combo->view();
        if (!list->isVisible()) return "the click did not open the switch's list";
        if (step.kind == Step::PickByMouse) {
          // The item under the mouse, taken as a click on it does.
          list->setCurrentIndex(list->model()->index(other, 0));
          QTest::keyClick(list, Qt::Key_Return);
        } else {
          QTest::keyClick(list, other ? Qt::Key_Down : Qt::Key_Up);
          QTest::keyClick(list, Qt::Key_Return);
        }
        settle();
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
        expected_ = main.commands.ComboBox1;
        framed_ = false;
        break;
      }
      case Step::Tab:
      case Step::ShiftTab: {
        const bool forward = step.kind == Step::Tab;
        const std::string from = tabName(main, main.focusedControl());
        const std::string next = testing::nextStop(testing::mainWindowStops(), from, forward);
        if (next.empty()) return "the focus is on " + from + ", which is no stop";
        Keyboard::press(keyTarget(main), Qt::Key_Tab, forward ? Qt::KeyboardModifiers{} : Qt::ShiftModifier,
                        "\t", 23);
        settle();
        expected_ = inMainWindow(main, next);
        framed_ = true;
        break;
      }
      case Step::Down:
      case Step::Up:
      case Step::Type: return keyEffect(main, step);
      case Step::NewRecord: return newRecord(main, NewRecordWay::of(step.arg));
      case Step::PreviewPick: return previewPick(main, step.arg);
      case Step::Lock: return lockAndUnlock(main, step.arg != 0);
      case Step::WaitNote: return waitNote(main);
      case Step::FreshStart:
        freshWindow(false);
        break;
      case Step::AnswerBox: return answerBox(main, BoxWay::of(step.arg));
    }
    return {};
  }

  // A control of a window by its name.
  static Control* named(Form& form, const std::string& name) {
    return dynamic_cast<Control*>(form.findComponent(name));
  }

  // The names of the main window's tab order: the journal shown is "journal".
  std::string tabName(TForm1& main, Control* control) {
    if (!control) return {};
    return control == &shownJournal(main) ? "journal" : control->name();
  }
  Control* inMainWindow(TForm1& main, const std::string& name) {
    if (name == "journal") return &shownJournal(main);
    return dynamic_cast<Control*>(main.findComponent(name));
  }

  // Down, Up or a typed letter, and what it does to the control that has the
  // focus: the journal moves its highlighted record; the tax base switch
  // shows the next or the previous journal and sends the focus to it; the
  // font list gives the journals its next or previous font, or the first
  // font after it that begins with the letter, and sends the focus to the
  // journal; with no control focused, nothing changes.
  std::string keyEffect(TForm1& main, const Step& step) {
    Control* focus = main.focusedControl();
    StringGrid& journal = shownJournal(main);
    auto* fonts = main.commands.ComboBox1;
    const int fontIndex = fonts->itemIndex();
    if (step.kind == Step::Type)
      Keyboard::us().type(keyTarget(main), U"a");
    else
      Keyboard::press(keyTarget(main), step.kind == Step::Down ? Qt::Key_Down : Qt::Key_Up, {}, {},
                      step.kind == Step::Down ? 116 : 111);
    settle();
    const int delta = step.kind == Step::Down ? 1 : step.kind == Step::Up ? -1 : 0;
    Snapshot want = before_;
    if (focus == &journal) {
      want.row = std::clamp(before_.row + delta, 0, kRecords - 1);
      auto* view = widgetOf<QTableView>(journal);
      if (view->currentIndex().row() != journal.row()) return "the view does not highlight the current record";
    } else if (focus == main.commands.dan) {
      want.journalItem = std::clamp(before_.journalItem + delta, 0, 1);
      want.row = shownJournal(main).row();  // the other journal's own
      if (want.journalItem != before_.journalItem) {
        expected_ = &shownJournal(main);
        framed_ = true;
      }
    } else if (focus == fonts) {
      const int index = fonts->itemIndex();
      const std::string name = index >= 0 ? fonts->items().item(index) : std::string();
      if (step.kind != Step::Type) {
        const int wanted = std::clamp(fontIndex + delta, 0, fonts->items().count() - 1);
        if (index != wanted) return "the key chose font " + std::to_string(index) + ", not " + std::to_string(wanted);
      } else if (index != fontIndex && (name.empty() || (name[0] != 'a' && name[0] != 'A'))) {
        return "typing \"a\" in the font list chose \"" + name + "\"";
      }
      if (index != fontIndex) {
        want.font = name;
        expected_ = &shownJournal(main);
        framed_ = true;
      }
    }
    const Snapshot now = snapshot(main);
    if (!(now == want)) {
      std::ostringstream out;
      out << "the key on " << (focus ? focus->name() : "nothing") << " left journal " << now.journalItem << ", record "
          << now.row + 1 << ", font " << now.font << "; expected journal " << want.journalItem << ", record "
          << want.row + 1 << ", font " << want.font;
      return out.str();
    }
    return {};
  }

  std::string openAndClose(TForm1& main, const Step& step) {
    const Dialog& dialog = dialogs()[static_cast<std::size_t>(step.arg / kClosings)];
    const Closing closing = static_cast<Closing>(step.arg % kClosings);
    // The command is available where its tool button is enabled; its window
    // opens then, and nothing modal opens otherwise.
    ToolButton* button = main.commands.*dialog.button;
    const bool available = button->enabled();
    std::string opened;
    // The closing ends with this step.
    struct EndsWithStep {
      int& run;
      ~EndsWithStep() { ++run; }
    } ends{dialogRun_};
    closeFailure_.clear();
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
    if (!closeFailure_.empty()) return closeFailure_;
    if (!app.modalForms().empty() || QApplication::activeModalWidget()) return "the dialog did not close";
    if (available && opened.rfind(dialog.caption, 0) != 0)
      return std::string(dialog.what) + (opened.empty() ? " did not open" : " opened \"" + opened + "\"");
    if (!available && !opened.empty()) return std::string(dialog.what) + " is unavailable but opened \"" + opened + "\"";
    if (available) opened_.insert(dialog.what);
    // The window takes the keyboard back itself; no window manager helps.
    return {};
  }

  // Closes the modal window that is about to open, as closing says, once the
  // event loop runs in it; looks again a few times while none has opened,
  // as long as the step that opens it runs.
  void closeModalLater(Closing closing, std::string* opened, int attempts) {
    later([this, closing, opened, attempts, run = dialogRun_] {
      if (run != dialogRun_) return;
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) {
        if (attempts > 0) closeModalLater(closing, opened, attempts - 1);
        return;
      }
      if (opened->empty()) *opened = modal->windowTitle().trimmed().toStdString();
      // Closing the open dialog opens nothing.
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        closeFileDialog(*files, closing);
        return;
      }
      // A window that closing this one opens closes the same way.
      if (attempts > 0) closeModalLater(closing, opened, attempts - 1);
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->escapeButton()->click();
        return;
      }
      switch (closing) {
        case Closing::Escape: Keyboard::press(keyTarget(*app.modalForms().back()), Qt::Key_Escape, {}, "\x1b", 9); break;
        case Closing::CloseBox: modal->close(); break;
        case Closing::Ok: clickOk(*app.modalForms().back()); break;
        case Closing::Cancel: break;  // none of the program's windows offers it
      }
    });
  }

  // Cancels the open dialog as the user does once it has the keyboard: with
  // Esc, its close box or "Storno".
  void closeFileDialog(QFileDialog& dialog, Closing closing) {
    if (!runUntil([&dialog] { return QApplication::activeWindow() == &dialog; }, 2000)) {
      closeFailure_ = "the open dialog did not get the keyboard";
      dialog.reject();
      return;
    }
    switch (closing) {
      case Closing::Escape: {
        QWidget* focus = QApplication::focusWidget();
        Keyboard::press(focus ? *focus : dialog, Qt::Key_Escape, {}, "\x1b", 9);
        break;
      }
      case Closing::CloseBox: dialog.close(); break;
      case Closing::Ok:
      case Closing::Cancel:
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
          if (button->text() == "Storno") QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    if (dialog.isVisible()) {
      closeFailure_ = "the open dialog stayed open";
      dialog.reject();
    }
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

  // F3, the chooser's key, keys in the entry form checked against its tab
  // order, and the form cancelled: every window of it closes, and the main
  // window has the keys back where they were.
  std::string newRecord(TForm1& main, const NewRecordWay& way) {
    std::string failure;
    bool entered = false;
    later([&] {
      ClosesOnExit chooser(topModal<Form>());
      if (!chooser.form || !waitUntilActive(*chooser.form)) {
        failure = "F3 opened no active chooser";
        return;
      }
      if (std::string f = brokenRuleIn(*chooser.form, named(*chooser.form, "prijembutton"), std::nullopt); !f.empty()) {
        failure = "in the chooser: " + f;
        return;
      }
      later([&] {
        ClosesOnExit entry(topModal<EntryForm>());
        if (!entry.form) {
          failure = "the chooser's key opened no entry form";
          return;
        }
        entered = true;
        failure = keysInEntryForm(static_cast<EntryForm&>(*entry.form),
                                  way.key == NewRecordWay::AltV ? Side::Expense : Side::Income, way.keysSeed);
        if (!failure.empty()) return;
        auto& form = static_cast<EntryForm&>(*entry.form);
        switch (way.close) {
          case NewRecordWay::Escape: Keyboard::press(keyTarget(form), Qt::Key_Escape, {}, "\x1b", 9); break;
          case NewRecordWay::CloseBox: windowOf(form)->close(); break;
          case NewRecordWay::Cancel:
            desktop.refresh();
            QTest::mouseClick(widgetOf(form.Zrusitp->visible() ? *form.Zrusitp : *form.Zrusitv), Qt::LeftButton);
            break;
        }
      });
      QWidget& window = keyTarget(*chooser.form);
      switch (way.key) {
        case NewRecordWay::AltP: Keyboard::press(window, Qt::Key_P, Qt::AltModifier, "p", 33); break;
        case NewRecordWay::AltV: Keyboard::press(window, Qt::Key_V, Qt::AltModifier, "v", 55); break;
        case NewRecordWay::Enter: Keyboard::press(window, Qt::Key_Return, {}, "\r", 36); break;
      }
    });
    Keyboard::press(keyTarget(main), Qt::Key_F3, {}, {}, 69);
    settle();
    if (!failure.empty()) return failure;
    if (!entered) return "no entry form opened";
    if (!app.modalForms().empty()) return "a window of the new record stayed open";
    waitUntilActive(main);
    return {};
  }

  // Some keys in an open entry form (Tab, Shift+Tab, typing a digit), each
  // checked: Tab goes through the form's stops, a digit typed lands in the
  // field with the focus, in place of its text when Tab brought the focus
  // there, else at the end of what was typed.
  std::string keysInEntryForm(EntryForm& form, Side side, int seed) {
    if (!waitUntilActive(form)) return "the entry form is not active";
    desktop.refresh();
    settle();
    // The window's entry defaults check no cash/bank radio.
    const testing::TabStops stops = testing::entryFormStops(form.columnSet(), side, "");
    const auto name = [&form](const std::string& n) { return dynamic_cast<Control*>(form.findComponent(n)); };
    Control* expected = name("datum");
    std::optional<bool> framed;
    if (std::string f = brokenRuleIn(form, expected, framed); !f.empty()) return "as the entry form opened: " + f;
    std::mt19937 random(static_cast<unsigned>(seed));
    const int keys = static_cast<int>(random() % 5);
    bool selected = false;  // Tab selected the text of the field with the focus
    for (int k = 0; k < keys; ++k) {
      const int which = static_cast<int>(random() % 3);
      Control* focus = form.focusedControl();
      if (which < 2) {
        const std::string from = focus ? focus->name() : std::string();
        const std::string next = testing::nextStop(stops, from, which == 0);
        if (next.empty()) return "in the entry form, the focus is on " + from + ", which is no stop";
        Keyboard::press(keyTarget(form), Qt::Key_Tab, which == 0 ? Qt::KeyboardModifiers{} : Qt::ShiftModifier, "\t", 23);
        settle();
        expected = name(next);
        framed = true;
        selected = true;
      } else {
        auto* field = dynamic_cast<Edit*>(focus);
        const std::string text = field ? field->text() : std::string();
        Keyboard::us().type(keyTarget(form), U"1");
        settle();
        if (field && !dynamic_cast<DateEdit*>(focus) && field->text() != (selected ? std::string("1") : text + "1"))
          return "the digit typed into " + field->name() + " left \"" + field->text() + "\"";
        selected = false;
      }
      if (std::string f = brokenRuleIn(form, expected, framed); !f.empty())
        return "in the entry form after key " + std::to_string(k + 1) + ": " + f;
    }
    return {};
  }


  // The print preview from its tool button, a sheet picked in its chooser
  // with the mouse, Esc: the preview has the keys while it is open, the main
  // window again once it has closed.
  std::string previewPick(TForm1& main, int sheet) {
    // The note on the preview's options that comes first: Enter on its "Ok".
    std::string failure;
    later([&] {
      ClosesOnExit hint(topModal<Form>());
      if (!hint.form) return;
      if (!waitUntilActive(*hint.form))
        failure = "the note before the preview is not active";
      else
        failure = brokenRuleIn(*hint.form, hint.form->focusedControl(), std::nullopt);
      Keyboard::press(keyTarget(*hint.form), Qt::Key_Return, {}, "\r", 36);
    });
    QTest::mouseClick(widgetOf(*main.commands.nahledbutton2), Qt::LeftButton);
    if (!failure.empty()) return "in the note before the preview: " + failure;
    settle();
    Tsekce* preview = nullptr;
    for (const auto& c : main.components())
      if (auto* p = dynamic_cast<Tsekce*>(c.get()); p && p->showing()) preview = p;
    if (!preview) return "the preview did not open";
    if (!waitUntilActive(*preview)) return "the preview is not active";
    auto* box = widgetOf<QComboBox>(*preview->ComboBox1);
    if (!box) return "the preview shows no sheet chooser";
    QTest::mouseClick(box, Qt::LeftButton);
    settle();
    QAbstractItemView* list = box->view();
    if (!list->isVisible()) return "the click did not open the preview's chooser";
    const int index = sheet % preview->ComboBox1->items().count();
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    if (preview->ComboBox1->itemIndex() != index) return "the pick in the preview's chooser picked nothing";
    waitUntilActive(*preview);
    if (std::string f = brokenRuleIn(*preview, preview->focusedControl(), std::nullopt); !f.empty())
      return "in the preview: " + f;
    Keyboard::press(keyTarget(*preview), Qt::Key_Escape, {}, "\x1b", 9);
    settle();
    if (preview->showing()) return "Esc did not close the preview";
    waitUntilActive(main);
    return {};
  }

  // Types the password into the password window that runs now and presses
  // Enter; ticks its check box first when asked. `next` runs in the window
  // that Enter opens, if any.
  void typePassword(bool tick, std::function<void()> next = {}) {
    auto* window = desktop.windowOf(QApplication::activeModalWidget());
    auto* prompt = window ? dynamic_cast<TPasswordPrompt*>(&window->form()) : nullptr;
    if (!prompt) {
      ADD_FAILURE() << "no password window";
      return;
    }
    waitUntilActive(*prompt);
    if (tick && prompt->nastaveni) {
      QTest::mouseClick(widgetOf(*prompt->nastaveni), Qt::LeftButton, {}, QPoint(6, 8));
      QTest::mouseClick(focusWidgetOf(*prompt->Password), Qt::LeftButton);
    }
    Keyboard::us().type(keyTarget(*prompt), U"tajne");
    if (next) later(std::move(next));
    Keyboard::press(keyTarget(*prompt), Qt::Key_Return, {}, "\r", 36);
  }

  // "Zamknout Kvelbor" from the tool bar's lock button with a password typed
  // twice; while locked, Tab and Down change nothing; unlocked the same way:
  // the keys are back where they were.
  std::string lockAndUnlock(TForm1& main, bool cover) {
    ToolButton& button = *main.commands.zamek1;
    later([this, cover] { typePassword(cover, [this] { typePassword(false); }); });
    QTest::mouseClick(widgetOf(button), Qt::LeftButton);
    settle();
    if (!main.programLocked()) return "the lock did not lock";
    if (!waitUntilActive(main)) return "the locked window is not active";
    // A control that the lock disables loses the focus until it is lifted.
    Control* expected = expected_ && expected_->canFocus() ? expected_ : nullptr;
    if (std::string f = brokenRuleIn(main, expected, framed_); !f.empty()) return "locked: " + f;
    // The keys reach no record: what Tab does to the focus shows.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Down}) {
      const Snapshot before = snapshot(main);
      Keyboard::press(keyTarget(main), key, {}, key == Qt::Key_Tab ? "\t" : "", key == Qt::Key_Tab ? 23 : 116);
      settle();
      if (!(snapshot(main) == before)) return "a key changed the locked window";
      if (main.focusedControl() != expected) {
        expected = expected_ = main.focusedControl();
        framed_ = true;
      }
      if (std::string f = brokenRuleIn(main, expected, framed_); !f.empty()) return "locked, after a key: " + f;
    }
    later([this] { typePassword(false); });
    QTest::mouseClick(widgetOf(button), Qt::LeftButton);
    settle();
    if (main.programLocked()) return "the lock's button did not unlock";
    waitUntilActive(main);
    return {};
  }

  // F5 or F6, where the record's commands are available, asks whether to
  // delete; the keys answer it once it has the keyboard: Tab or Shift+Tab
  // puts the focus on "Ne" and only that button looks as the one Enter
  // presses, Enter answers Ne, nothing is deleted, and the main window has
  // the keys back where they were.
  std::string answerBox(TForm1& main, const BoxWay& way) {
    const bool all = way.key == BoxWay::DeleteAll;
    const bool available = (all ? main.commands.smazatvse1 : main.commands.smazatzaznam1)->enabled();
    const int records = shownJournal(main).rowCount();
    std::string failure;
    bool asked = false;
    later([&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      asked = true;
      if (!runUntil([box] { return QApplication::activeWindow() == box; }, 2000)) {
        failure = "the question is not active";
        box->escapeButton()->click();
        return;
      }
      const int tabs = way.tabs == BoxWay::ThreeTabs ? 3 : 1;
      for (int n = 0; n < tabs; ++n) {
        QWidget* focus = QApplication::focusWidget();
        Keyboard::press(focus ? *focus : *box, Qt::Key_Tab,
                        way.tabs == BoxWay::ShiftTab ? Qt::ShiftModifier : Qt::KeyboardModifiers{}, "\t", 23);
      }
      auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget());
      std::vector<std::string> defaults;
      for (QAbstractButton* b : box->buttons())
        if (auto* button = qobject_cast<QPushButton*>(b); button->isDefault()) defaults.push_back(button->text().toStdString());
      if (!focus || focus->text() != "&Ne")
        failure = "the keys left the focus on " + (focus ? focus->text().toStdString() : std::string("no button")) +
                  " in \"" + box->text().toStdString() + "\"";
      else if (defaults != std::vector<std::string>{"&Ne"}) {
        std::string drawn;
        for (const std::string& name : defaults) drawn += (drawn.empty() ? "" : ", ") + name;
        failure = "the question draws " + (drawn.empty() ? std::string("no button") : drawn) +
                  " as the one Enter presses, not Ne alone";
      }
      else if (!box->testAttribute(Qt::WA_KeyboardFocusChange))
        failure = "Ne shows no focus frame";
      // A box that comes after the answer is a failure of its own.
      later([&] {
        if (auto* after = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          if (failure.empty()) failure = "after the answer came \"" + after->text().toStdString() + "\"";
          after->escapeButton()->click();
        }
      });
      Keyboard::press(focus ? static_cast<QWidget&>(*focus) : *box, Qt::Key_Return, {}, "\r", 36);
      if (box->isVisible()) {
        if (failure.empty()) failure = "Enter did not answer the question";
        box->escapeButton()->click();
      }
    });
    Keyboard::press(keyTarget(main), all ? Qt::Key_F6 : Qt::Key_F5, {}, {}, all ? 72 : 71);
    settle();
    if (!failure.empty()) return failure;
    if (available && !asked) return std::string(all ? "F6" : "F5") + " asked nothing";
    if (!available && asked) return std::string(all ? "F6" : "F5") + " is unavailable but asked";
    if (shownJournal(main).rowCount() != records) return "Ne deleted records";
    waitUntilActive(main);
    return {};
  }

  // F9, "Ok" of the settings while another window holds them and does not
  // answer: the note that says so has its button focused and framed, and
  // Enter presses it; the main window then has the keys back.
  std::string waitNote(TForm1& main) {
    platform::FileLock other(folder / ".Nastavení.lock");
    if (!other.held()) return "the settings could not be held";
    std::string failure;
    bool pressed = false;
    // Looks for the note's button while the window waits, until it comes.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, &context, [&] {
      QPushButton* button = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
          if (auto* b = top->findChild<QPushButton*>(QStringLiteral("giveUp"))) button = b;
      if (!button) return;
      watch.stop();
      QWidget* note = button->window();
      runUntil([note] { return QApplication::activeWindow() == note; }, 2000);
      if (QApplication::activeWindow() != note)
        failure = "the wait note is not active";
      else if (QApplication::focusWidget() != button)
        failure = "the wait note's button has no focus";
      else if (!note->testAttribute(Qt::WA_KeyboardFocusChange))
        failure = "the wait note's button shows no focus frame";
      pressed = true;
      QSignalSpy clicks(button, &QAbstractButton::clicked);
      QWidget* focus = QApplication::focusWidget();
      Keyboard::press(focus ? *focus : *note, Qt::Key_Return, {}, "\r", 36);
      if (clicks.count() != 1) {
        // Enter did not press it: the button ends the wait all the same.
        if (failure.empty()) failure = "Enter did not press the wait note's button";
        button->click();
      }
    });
    later([&] {
      auto* dialog = topModal<Tnastav>();
      if (!dialog) {
        failure = "F9 opened no settings";
        return;
      }
      waitUntilActive(*dialog);
      watch.start();
      desktop.refresh();
      QTest::mouseClick(widgetOf(*dialog->Button17), Qt::LeftButton);
    });
    Keyboard::press(keyTarget(main), Qt::Key_F9, {}, {}, 75);
    settle();
    if (!failure.empty()) return failure;
    if (!pressed) return "no wait note came";
    if (!app.modalForms().empty()) return "the settings stayed open";
    waitUntilActive(main);
    return {};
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

  // The first rule that a window breaks now, or empty: it is active, no
  // list stays open, the control whose widget has Qt's focus is the one the
  // form gives the keys to, that is the one expected, and it shows its frame
  // after keys and none after a click.
  // (framed: nullopt where either is right, as a window opens.)
  std::string brokenRuleIn(Form& form, Control* expected, std::optional<bool> framed) {
    FormWindow* window = desktop.windowOf(form);
    if (!window) return form.name() + " has no window";
    if (QApplication::activePopupWidget()) return "a drop-down list stayed open";
    if (QApplication::activeWindow() != &window->window()) {
      QWidget* active = QApplication::activeWindow();
      return form.name() + " is not active (" + (active ? active->windowTitle().toStdString() : "no window") + " is)";
    }
    QWidget* focus = QApplication::focusWidget();
    ControlMirror* shown = focus ? window->mirrorAt(focus) : nullptr;
    Control* keys = form.focusedControl();
    const auto name = [](Control* c) { return c ? c->name() : std::string("nothing"); };
    if ((shown ? &shown->control() : nullptr) != keys)
      return "keys go to " + name(keys) + " but the focus is on " + name(shown ? &shown->control() : nullptr);
    if (keys != expected) return "the focus is on " + name(keys) + ", not on " + name(expected);
    if (keys && framed && !dynamic_cast<StringGrid*>(keys) &&
        window->window().testAttribute(Qt::WA_KeyboardFocusChange) != *framed)
      return name(keys) + (*framed ? " shows no focus frame" : " shows a focus frame after a click");
    return {};
  }

  // The first rule the main window breaks now, or empty.
  std::string brokenRule(TForm1& main) {
    waitUntilActive(main);
    if (std::string f = brokenRuleIn(main, expected_, framed_); !f.empty()) return f;
    if (keyStep_ && !focusBefore_ && !(snapshot(main) == before_))
      return "a key changed the window while no control showed the focus";
    return {};
  }

  TForm1* main_ = nullptr;
  int dialogRun_ = 0;             // counts the dialog steps that ended
  std::string closeFailure_;      // of the dialog closed last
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
    Step step{static_cast<Step::Kind>(pick(kStepKinds))};
    switch (step.kind) {
      case Step::ClickRecord: step.arg = pick(kRecords); break;
      case Step::DialogByKey:
      case Step::DialogByButton: {
        const int d = pick(dialogCount);
        const auto& closings = dialogs()[static_cast<std::size_t>(d)].closings;
        step.arg =
            d * kClosings + static_cast<int>(closings[static_cast<std::size_t>(pick(static_cast<int>(closings.size())))]);
        break;
      }
      case Step::NewRecord: step.arg = pick(9 * 64); break;
      case Step::PreviewPick: step.arg = pick(8); break;
      case Step::Lock: step.arg = pick(2); break;
      case Step::AnswerBox: step.arg = pick(BoxWay::kCount); break;
      default: break;
    }
    steps.push_back(step);
  }
  return steps;
}

int dialogArg(const char* what, Closing closing) {
  for (std::size_t i = 0; i < dialogs().size(); ++i)
    if (std::string(dialogs()[i].what) == what) return static_cast<int>(i) * kClosings + static_cast<int>(closing);
  ADD_FAILURE() << what;
  return 0;
}

int newRecordArg(NewRecordWay::Key key, NewRecordWay::Close close, int keysSeed = 0) {
  return NewRecordWay{key, close, keysSeed}.arg();
}

int boxArg(BoxWay::Key key, BoxWay::Tabs tabs) { return key * 3 + tabs; }

// The sequences that once lost the focus.
TEST_F(FocusRulesTest, KnownSequencesKeepTheRules) {
  using S = Step;
  using W = NewRecordWay;
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"a journal switch with the mouse, then Down",
       {{S::ClickRecord, 4}, {S::Down}, {S::PickByMouse}, {S::Down}, {S::Up}, {S::PickByMouse}, {S::Down}}},
      {"a journal switch in the open list, then Down",
       {{S::ClickRecord, 4}, {S::PickInList}, {S::Down}, {S::Up}, {S::PickInList}, {S::Down}}},
      {"a journal switch with Down after Tab, then Down",
       {{S::ClickRecord, 4}, {S::Tab}, {S::Tab}, {S::Down}, {S::Down}, {S::Up}}},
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
      {"a new income cancelled with Esc, then Tab and Down",
       {{S::ClickRecord, 4}, {S::NewRecord, newRecordArg(W::AltP, W::Escape)}, {S::Tab}, {S::Down}}},
      {"a new expense closed with the close box, then Tab and Down",
       {{S::ClickRecord, 4}, {S::NewRecord, newRecordArg(W::AltV, W::CloseBox)}, {S::Tab}, {S::Down}}},
      {"a new income cancelled with \"Zrušit\", then Tab and Down",
       {{S::ClickRecord, 4}, {S::NewRecord, newRecordArg(W::Enter, W::Cancel)}, {S::Tab}, {S::Down}}},
      {"the font list framed, a new income cancelled, then Down",
       {{S::ClickRecord, 4}, {S::ShiftTab}, {S::NewRecord, newRecordArg(W::AltP, W::Escape)}, {S::Down}}},
      {"the wait note's button, then Tab and Down",
       {{S::ClickRecord, 4}, {S::WaitNote}, {S::Tab}, {S::Down}}},
      {"a sheet picked in the preview, then Down", {{S::ClickRecord, 4}, {S::PreviewPick, 2}, {S::Down}}},
      {"locked and unlocked, then Tab and Down", {{S::ClickRecord, 4}, {S::Lock, 1}, {S::Tab}, {S::Down}}},
      {"a start without a document, then Down, Tab and Down", {{S::FreshStart}, {S::Down}, {S::Tab}, {S::Down}}},
      {"the open dialog cancelled with Esc, then Tab, Tab and Down",
       {{S::ClickRecord, 4}, {S::DialogByKey, dialogArg("Otevřít", Closing::Escape)}, {S::Tab}, {S::Tab}, {S::Down}}},
      {"the open dialog closed with its close box, then Shift+Tab and Down",
       {{S::ClickRecord, 4}, {S::DialogByButton, dialogArg("Otevřít", Closing::CloseBox)}, {S::ShiftTab}, {S::Down}}},
      {"the open dialog cancelled with \"Storno\", then Tab and Down",
       {{S::ClickRecord, 4}, {S::DialogByKey, dialogArg("Otevřít", Closing::Cancel)}, {S::Tab}, {S::Down}}},
      {"F5 answered with Tab and Enter, then Down and Tab",
       {{S::ClickRecord, 4}, {S::AnswerBox, boxArg(BoxWay::Delete, BoxWay::Tab)}, {S::Down}, {S::Tab}}},
      {"F6 answered with Shift+Tab and Enter from the switch, then Down",
       {{S::ClickRecord, 4}, {S::Tab}, {S::AnswerBox, boxArg(BoxWay::DeleteAll, BoxWay::ShiftTab)}, {S::Down}}},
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
    if (!expectRulesHold(steps, way == Step::DialogByKey ? "by the keys" : "by the tool buttons")) continue;
    for (const Dialog& dialog : dialogs())
      EXPECT_TRUE(opened_.count(dialog.what)) << dialog.what << (way == Step::DialogByKey ? " by its key" : " by its button")
                                              << " opened nothing";
  }
}

// In the dialogs whose only tab stop has the focus as they open, Tab and
// Shift+Tab stay there and show it with the frame. The keys come once the
// window system has shown and activated the dialog, whenever that is.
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
        EXPECT_EQ(form.caption(), c.what);
        QWidget* window = windowOf(form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000));
        ASSERT_TRUE(waitUntilActive(form));
        settle();
        Keyboard::press(keyTarget(form), Qt::Key_Tab, shift, "\t", 23);
        settle();
        Control* focus = form.focusedControl();
        if (!c.stop) {
          EXPECT_EQ(focus, nullptr) << focus->name();
          return;
        }
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->name(), c.stop);
        EXPECT_EQ(brokenRuleIn(form, focus, true), "");
      });
      EXPECT_TRUE(opened);
    }
}

// Over several seeds (or the one KVELBOR_FOCUS_SEED gives); the sequences of
// the seeds here try every dialog of the table, the open dialog closed every
// way, every way of answering a question and a start without a document.
TEST_F(FocusRulesTest, RandomSequencesKeepTheRules) {
  std::vector<unsigned> seeds = {5401, 61, 6102};
  const char* given = std::getenv("KVELBOR_FOCUS_SEED");
  if (given) seeds = {static_cast<unsigned>(std::stoul(given))};
  bool kept = true;
  std::set<std::pair<int, int>> tried;  // the kinds of step, with the way for some
  for (unsigned seed : seeds) {
    const std::vector<Step> steps = randomSteps(seed, 600);
    for (const Step& step : steps) {
      const bool opens = step.kind == Step::DialogByKey || step.kind == Step::DialogByButton;
      tried.insert({opens ? Step::DialogByKey : step.kind, step.kind == Step::AnswerBox || opens ? step.arg : 0});
    }
    kept = expectRulesHold(steps, "seed " + std::to_string(seed)) && kept;
  }
  if (!kept || given) return;
  for (const Dialog& dialog : dialogs()) EXPECT_TRUE(opened_.count(dialog.what)) << dialog.what << " never opened";
  EXPECT_TRUE(tried.count({Step::FreshStart, 0})) << "no start without a document";
  for (Closing closing : {Closing::Escape, Closing::CloseBox, Closing::Cancel})
    EXPECT_TRUE(tried.count({Step::DialogByKey, dialogArg("Otevřít", closing)}))
        << "the open dialog never closed the way " << static_cast<int>(closing);
  for (int way = 0; way < BoxWay::kCount; ++way)
    EXPECT_TRUE(tried.count({Step::AnswerBox, way})) << "the question never answered the way " << way;
}

}  // namespace
}  // namespace kvelbor::desktop
