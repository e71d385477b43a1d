#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <string_view>

#include "desktop_fixture.h"
#include "keyboard.h"
#include "main_window_start.h"
#include "journal/column_sets.h"
#include "journal/journal_rows.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/string_grid.h"
#include "records/entry_form.h"
#include "records/entry_form_tax_base.h"
#include "reports/search_window.h"

namespace kvelbor::desktop::testing {

// The program's main window under the Qt desktop, and the modal windows its
// keys open, driven as a user drives them: keys as the X keyboard sends
// them, clicks on the widgets.
class MainWindowDesktopTest : public DesktopTest {
 protected:
  TForm1& startMainWindow() {
    TForm1& window = testing::startMainWindow(app, folder);
    settle();
    return window;
  }

  // Destroys a main window started for one case of a test as it goes, so
  // that the next case starts on a window of its own.
  struct EndsMainWindow {
    TForm1& main;
    platform::Application& app;
    ~EndsMainWindow() {
      main.destroy();
      app.setMainForm(nullptr);
      settle();
    }
  };

  // The journal shown, with n records "Záznam 1".."Záznam n" (amounts: fill
  // them in `amounts`) and the spare row.
  platform::StringGrid& fillJournal(TForm1& main, int records,
                                    const std::function<void(platform::StringGrid&, int)>& amounts = {}) {
    const ColumnSetInfo& info = columnSetInfo(*main.activeColumnSet());
    auto& journal = *dynamic_cast<platform::StringGrid*>(main.findComponent(std::string(info.grid)));
    journal.setRowCount(records + 1);
    for (int row = 0; row < records; ++row) {
      journal.setCell(3, row, "Záznam " + std::to_string(row + 1));
      if (amounts) amounts(journal, row);
      journal.setRowHeight(row, journal.defaultRowHeight());
    }
    journal.setRowHeight(records, 0);  // the spare row
    renumberJournal(journal);
    if (!info.companionGrid.empty())
      dynamic_cast<platform::StringGrid*>(main.findComponent(std::string(info.companionGrid)))
          ->setRowCount(records + 1);
    desktop.refresh();
    settle();
    return journal;
  }

  // The journal the main window shows now.
  platform::StringGrid& shownJournal(TForm1& main) {
    const ColumnSetInfo& info = columnSetInfo(*main.activeColumnSet());
    return *dynamic_cast<platform::StringGrid*>(main.findComponent(std::string(info.grid)));
  }

  // A click on a record of a journal.
  void clickRecord(platform::StringGrid& journal, int row) {
    desktop.refresh();
    auto* view = widgetOf<QTableView>(journal);
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 3)).center());
  }

  // Where a key pressed in the form's window goes: the widget with Qt's
  // focus there, else the window itself.
  QWidget& keyTarget(platform::Form& form) {
    QWidget* window = windowOf(form);
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? *focus : *window;
  }

  // The window system gives the main window the focus back, as it does when
  // a window above it closes.
  void activate(platform::Form& form) {
    QWidget* window = windowOf(form);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    settle();
  }

  // A pick in a drop-down list with the mouse: a click opens the list, the
  // item is picked in it; the window has the keyboard back once the window
  // system says so.
  void pickByMouse(platform::ComboBox& combo, int index) {
    desktop.refresh();
    auto* box = widgetOf<QComboBox>(combo);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    settle();  // the window system shows the list
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << "the list did not open";
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    ASSERT_EQ(combo.itemIndex(), index);
    if (QWidget* window = combo.form() ? windowOf(*combo.form()) : nullptr) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    }
  }

  // An income record's amount, all of it in cash, typed; then Enter stores it.
  void storeIncome(EntryForm& form, std::u32string_view amount) {
    auto& taxBase = dynamic_cast<TaxBaseEntryForm&>(form);
    for (platform::Edit* field : {taxBase.Prijem, taxBase.hotovost}) {
      field->setFocus();
      field->setText({});
      desktop.refresh();
      Keyboard::us().type(*focusWidgetOf(*field), amount);
      if (field == taxBase.Prijem)
        QTest::mouseClick(widgetOf(*taxBase.nevyplnovatvb), Qt::LeftButton, {}, QPoint(7, 8));
    }
    Keyboard::press(*focusWidgetOf(*taxBase.hotovost), Qt::Key_Return, {}, "\r", 36);
  }

  // The key that picks the side in the new record's chooser.
  enum class ChooserKey { Enter, IncomeLetter, ExpenseLetter };

  // Opens a new record's form with F3 and then the chooser's key (Enter for
  // the side it offers first, or Alt with the letter of "- &Příjmy -" or
  // "- &Výdaje -") and runs steps in it, which close it. True when it opened.
  bool openNewRecord(TForm1& main, ChooserKey key, const std::function<void(EntryForm&)>& steps) {
    bool opened = false;
    later([&] {
      ClosesOnExit chooser(topModal<platform::Form>());
      ASSERT_NE(chooser.form, nullptr);
      later([&] {
        ClosesOnExit entry(topModal<EntryForm>());
        ASSERT_NE(entry.form, nullptr);
        opened = true;
        steps(static_cast<EntryForm&>(*entry.form));
      });
      QWidget& window = *windowOf(*chooser.form);
      switch (key) {
        case ChooserKey::Enter:
          Keyboard::press(window, Qt::Key_Return, {}, "\r", 36);
          break;
        case ChooserKey::IncomeLetter:
          Keyboard::press(window, Qt::Key_P, Qt::AltModifier, "p", 33);
          break;
        case ChooserKey::ExpenseLetter:
          Keyboard::press(window, Qt::Key_V, Qt::AltModifier, "v", 55);
          break;
      }
    });
    Keyboard::press(*windowOf(main), Qt::Key_F3, {}, {}, 69);
    return opened;
  }

  // The same for an income record, by Enter or by its letter; true when it
  // opened and closed.
  bool inNewIncome(TForm1& main, bool byLetter, const std::function<void(EntryForm&)>& steps) {
    return openNewRecord(main, byLetter ? ChooserKey::IncomeLetter : ChooserKey::Enter, steps) &&
           app.modalForms().empty();
  }

  // Presses the key that opens the modal form F in the main window, runs
  // steps in it and closes it with Esc. True when it opened.
  template <typename F>
  bool inModal(TForm1& main, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text, quint32 place,
               const std::function<void(F&)>& steps) {
    bool opened = false;
    later([&] {
      ClosesOnExit modal(topModal<F>());
      ASSERT_NE(modal.form, nullptr);
      opened = true;
      steps(static_cast<F&>(*modal.form));
      Keyboard::press(*windowOf(*modal.form), Qt::Key_Escape, {}, "\x1b", 9);
    });
    Keyboard::press(*windowOf(main), key, modifiers, text, place);
    return opened && app.modalForms().empty();
  }

  // Opens the search window with Ctrl+F, picks a column of its list and
  // runs steps in it.
  bool inSearch(TForm1& main, int column, const std::function<void(SearchWindow&)>& steps) {
    return inModal<SearchWindow>(main, Qt::Key_F, Qt::ControlModifier, "\x06", 41, [&](SearchWindow& search) {
      pickItem(*search.ListBox1, column);
      steps(search);
    });
  }

  // A click on an item of a list.
  void pickItem(platform::ListBox& list, int index) {
    desktop.refresh();
    auto* view = widgetOf<QListWidget>(list);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(index)).center());
  }

  template <typename F>
  F* topModal() {
    return app.modalForms().empty() ? nullptr : dynamic_cast<F*>(app.modalForms().back());
  }

  // Closes a modal form that a failed step left open, so that its loop ends.
  struct ClosesOnExit {
    platform::Form* form;
    explicit ClosesOnExit(platform::Form* f) : form(f) {}
    ~ClosesOnExit() {
      if (form && form->showing()) form->close();
    }
  };

  platform::testing::TempFolder folder;
};

}  // namespace kvelbor::desktop::testing
