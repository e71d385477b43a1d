// The print preview ("Náhled před tiskem") under the Qt desktop: the page
// shown after each pick in its sheet chooser, its page counter after
// printing, its column-page arrows after the main window changed the
// journal's item count, and its keys after its print dialogs.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "core/main/journal_switches.h"
#include "main_window_desktop.h"
#include "platform/bands/report_preview.h"
#include "print_folder.h"
#include "printing/print_preview_window.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using kvelbor::testing::showColumnSet;
using testing::Keyboard;

class PrintPreviewWindowTest : public testing::MainWindowDesktopTest {
 protected:
  // The main window showing a set's journal with records, an amount in each
  // of its amount columns.
  TForm1& mainWindowWith(ColumnSet set, int records) {
    TForm1& main = startMainWindow();
    desktop.userAction([&] { showColumnSet(main, set); });
    const ColumnSetInfo& info = columnSetInfo(set);
    fillJournal(main, records, [&](StringGrid& journal, int row) {
      journal.setCell(1, row, "01.02.2026");
      for (const AmountColumn& column : info.amountColumns) journal.setCell(column.column, row, std::to_string(row + 1));
    });
    return main;
  }

  Tsekce& openPreview(TForm1& main) {
    Tsekce* preview = nullptr;
    desktop.userAction([&] { preview = openPrintPreview(main); });
    settle();
    EXPECT_NE(preview, nullptr);
    return *preview;
  }

  void click(Control& control) {
    desktop.refresh();
    QWidget* widget = widgetOf(control);
    ASSERT_NE(widget, nullptr) << control.name();
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
  }

  // What the screen shows of the sheet's pages, and what the control
  // draws there now.
  struct Picture {
    QImage onScreen;
    QImage drawn;
  };
  Picture pictureOf(ReportPreview& control) {
    desktop.refresh();
    settle();
    auto* area = widgetOf<QAbstractScrollArea>(control);
    if (!area) return {};
    QWidget* view = area->viewport();
    const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
    const QImage screen = view->screen()
                              ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    return {screen, view->grab().toImage().convertToFormat(QImage::Format_RGB32)};
  }

  QString counter(Tsekce& preview) {
    desktop.refresh();
    auto* label = widgetOf<QLabel>(*preview.stranky);
    return label ? label->text() : QString();
  }
};

// Each pick in the preview's own chooser shows the first page of the sheet
// picked, whatever was shown before: the picture on the screen changes, and
// it is the page of the sheet that names the column picked.
TEST_F(PrintPreviewWindowTest, EachPickInTheChooserShowsTheSheetPicked) {
  for (int records : {3, 150}) {
    SCOPED_TRACE(std::to_string(records) + " records");
    TForm1& main = mainWindowWith(ColumnSet::NonPayerTaxBase3, records);
    Tsekce& preview = openPreview(main);
    const ItemList& sheets = preview.ComboBox1->items();
    QImage before;
    for (const char* sheet : {"Výdaje", "Materiál", "S. + Z. pojištění", "Příjmy", "Výdaje"}) {
      SCOPED_TRACE(sheet);
      const int index = sheets.indexOf(sheet);
      ASSERT_GE(index, 0);
      pickByMouse(*preview.ComboBox1, index);
      const ReportPage* page = preview.QRPreview1->currentPage();
      ASSERT_NE(page, nullptr);
      EXPECT_TRUE(page->findText(sheet)) << "the page does not name the sheet";
      const Picture picture = pictureOf(*preview.QRPreview1);
      ASSERT_FALSE(picture.onScreen.isNull());
      EXPECT_TRUE(picture.onScreen == picture.drawn) << "the screen shows another page";
      EXPECT_TRUE(picture.onScreen != before) << "the screen shows the page of the sheet before";
      before = picture.onScreen;
    }
    preview.close();
    main.destroy();
    app.setMainForm(nullptr);
    settle();
  }
}

// Printing from the last page prints the pages picked; then the preview
// shows page 1 again.
TEST_F(PrintPreviewWindowTest, AfterPrintingThePreviewShowsItsFirstPageAgain) {
  QTemporaryDir prints;
  ASSERT_TRUE(prints.isValid());
  testing::PrintFolder env(prints.path());
  TForm1& main = mainWindowWith(ColumnSet::NonPayerTaxBase3, 150);
  Tsekce& preview = openPreview(main);
  pickByMouse(*preview.ComboBox1, 0);
  const int pages = preview.QRPreview1->pageCount();
  ASSERT_GE(pages, 2);
  const QString all = "1 / " + QString::number(pages);
  EXPECT_EQ(counter(preview), all);
  click(*preview.ToolButton4);
  ASSERT_EQ(counter(preview), QString::number(pages) + " / " + QString::number(pages));
  preview.N1501->click();  // a zoom of the user's own

  click(*preview.ToolButton11);
  ASSERT_TRUE(runUntil([&] { return !QDir(prints.path()).entryList(QDir::Files).isEmpty(); }, 20000));
  settle();
  const QStringList jobs = QDir(prints.path()).entryList(QDir::Files);
  ASSERT_EQ(jobs.size(), 1);
  EXPECT_EQ(testing::pdfPages(testing::readAll(prints.filePath(jobs[0]))), pages);
  EXPECT_EQ(counter(preview), all);
  EXPECT_EQ(preview.QRPreview1->pageNumber(), 1);
  EXPECT_TRUE(preview.sirka1->checked()) << "the zoom that preparing sets";
}

// A statement opened at item count 8 whose main window then went to item
// count 3: the arrows pick only the column page the journal still has.
TEST_F(PrintPreviewWindowTest, TheColumnPageArrowsFollowTheItemCountAtThePick) {
  TForm1& main = mainWindowWith(ColumnSet::NonPayerTaxBase8, 3);
  Tsekce& preview = openPreview(main);
  const int statement = preview.ComboBox1->items().count() - 1;
  const std::string firstTitle = main.stateText(columnSetInfo(ColumnSet::NonPayerTaxBase3).amountColumns[0].titleField);
  for (ToolButton* arrow : {preview.Imagen1, preview.Imagen2}) {
    SCOPED_TRACE(arrow->name());
    desktop.userAction([&] { showColumnSet(main, ColumnSet::NonPayerTaxBase8); });
    pickByMouse(*preview.ComboBox1, 0);
    pickByMouse(*preview.ComboBox1, statement);
    click(*preview.Imagen1);
    ASSERT_EQ(preview.ds->value(), 1);
    ASSERT_TRUE(preview.QRPreview2->currentPage()->findText("Položka 1"));
    ASSERT_TRUE(widgetOf(*arrow)->isEnabled());

    desktop.userAction([&] { showColumnSet(main, ColumnSet::NonPayerTaxBase3); });
    click(*arrow);
    EXPECT_EQ(preview.ds->value(), 0);
    const ReportPage* page = preview.QRPreview2->currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->findText("Položka 1"));
    EXPECT_TRUE(page->findText(firstTitle));
    EXPECT_EQ(counter(preview), "1 / 1");
    EXPECT_FALSE(widgetOf(*preview.Imagen1)->isEnabled());
    EXPECT_FALSE(widgetOf(*preview.Imagen2)->isEnabled());
  }
}

// The printer-setup dialog, and the print dialog of a sheet picked, closed
// with Esc or with their close box where no window manager hands the keys
// on: the preview has them back, as before any dialog; Tab frames "Zavřít"
// and Enter presses it, which closes the preview.
TEST_F(PrintPreviewWindowTest, ThePreviewHasTheKeysBackAfterItsPrintDialogs) {
  constexpr int kWithinMs = 5000;
  testing::PrintFolder env({});  // the dialogs show
  enum class Dialog { None, PrinterSetup, Print };
  enum class Way { Escape, CloseBox };
  const struct {
    Dialog dialog;
    Way way;
    const char* name;
  } cases[] = {
      {Dialog::None, Way::Escape, "no dialog"},
      {Dialog::PrinterSetup, Way::Escape, "printer setup, Esc"},
      {Dialog::PrinterSetup, Way::CloseBox, "printer setup, close box"},
      {Dialog::Print, Way::Escape, "print, Esc"},
      {Dialog::Print, Way::CloseBox, "print, close box"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1& main = mainWindowWith(ColumnSet::NonPayerTaxBase3, 3);
    Tsekce& preview = openPreview(main);
    pickByMouse(*preview.ComboBox1, 0);
    QPointer<QWidget> window = windowOf(preview);
    ASSERT_NE(window, nullptr);
    QWidget* close = widgetOf(*preview.Button1);
    ASSERT_NE(close, nullptr);

    if (c.dialog != Dialog::None) {
      bool shown = false;
      later([&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        // The user answers once the dialog has the keyboard.
        if (!runUntil([dialog] { return QApplication::activeWindow() == dialog; }, kWithinMs)) {
          ADD_FAILURE() << "the dialog did not get the keyboard";
          dialog->reject();
          return;
        }
        if (c.way == Way::Escape) {
          QWidget* focus = QApplication::focusWidget();
          Keyboard::press(focus ? *focus : *dialog, Qt::Key_Escape, {}, "\x1b", 9);
        } else {
          dialog->close();
        }
        // A way that did not close it fails below; the dialog goes all the same.
        if (dialog->isVisible()) {
          ADD_FAILURE() << "the dialog stayed open";
          dialog->reject();
        }
      });
      click(c.dialog == Dialog::Print ? *preview.ToolButton11 : *preview.ToolButton10);
      ASSERT_TRUE(shown) << "no dialog came";
    }

    // The keys go where the keyboard is, as a user's do.
    if (runUntil([&] { return QApplication::activeWindow() == window; }, kWithinMs)) {
      Keyboard::press(keyTarget(preview), Qt::Key_Tab, {}, "\t", 23);
      settle();
      EXPECT_EQ(QApplication::focusWidget(), close) << "Tab did not go to \"Zavřít\"";
      EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange)) << "Tab drew no focus frame";
      Keyboard::press(keyTarget(preview), Qt::Key_Return, {}, "\r", 36);
      settle();
      EXPECT_TRUE(runUntil([&] { return !window || !window->isVisible(); }, kWithinMs))
          << "Enter did not close the preview";
    } else {
      ADD_FAILURE() << "the preview did not get the keyboard back";
    }
    if (window && window->isVisible()) preview.close();
    main.destroy();
    app.setMainForm(nullptr);
    settle();
  }
}

}  // namespace
}  // namespace kvelbor::desktop
