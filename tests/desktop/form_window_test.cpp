#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "desktop_fixture.h"
#include "platform/ui/button.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

class FormWindowTest : public testing::DesktopTest {
 protected:
  FormWindowTest() {
    main.setClientWidth(300);
    main.setClientHeight(200);
    opener.setBounds(10, 10, 75, 25);
    main.show();
  }

  // A dialog with an OK button that ends its modal loop.
  Form& makeDialog(const std::string& name, Button*& ok) {
    Form& dialog = app.createForm<Form>(name);
    dialog.setClientWidth(200);
    dialog.setClientHeight(100);
    ok = &dialog.make<Button>("OkButton");
    ok->setBounds(10, 10, 75, 25);
    ok->setModalResult(mrOk);
    return dialog;
  }

  void clickOpener() { QTest::mouseClick(widgetOf<QPushButton>(opener), Qt::LeftButton); }

  Form& main = app.createForm<Form>("Main");
  Button& opener = main.make<Button>("Opener");
};

// A modal form opened by a handler runs its own loop, another one opened
// inside it nests, each window blocks the ones that existed before it, and
// each loop returns its own result.
TEST_F(FormWindowTest, ModalFormsNestAndReturnTheirResults) {
  int outerResult = -1, innerResult = -1;
  bool innerOwnedByOuter = false, mainBlocked = false;
  opener.onClick = [&](Component*) {
    Button* outerOk = nullptr;
    Form& outer = makeDialog("Outer", outerOk);
    Button& nested = outer.make<Button>("Nested");
    nested.setBounds(100, 10, 75, 25);
    nested.onClick = [&](Component*) {
      Button* innerOk = nullptr;
      Form& inner = makeDialog("Inner", innerOk);
      later([&, innerOk] {
        innerOwnedByOuter = windowOf(inner)->parentWidget() == windowOf(outer);
        mainBlocked = QApplication::activeModalWidget() == windowOf(inner);
        QTest::mouseClick(widgetOf<QPushButton>(*innerOk), Qt::LeftButton);
      });
      innerResult = inner.showModal();
      innerOk->setModalResult(mrYes);
    };
    later([&, outerOk] {
      QTest::mouseClick(widgetOf<QPushButton>(nested), Qt::LeftButton);
      QTest::mouseClick(widgetOf<QPushButton>(*outerOk), Qt::LeftButton);
    });
    outerResult = outer.showModal();
  };
  clickOpener();
  EXPECT_EQ(innerResult, mrOk);
  EXPECT_EQ(outerResult, mrOk);
  EXPECT_TRUE(innerOwnedByOuter);
  EXPECT_TRUE(mainBlocked);
}

// A window opened while a modal form runs belongs to that form's window (so
// the modal form does not block it) and closes with it.
TEST_F(FormWindowTest, WindowOpenedBesideModalFormClosesWithIt) {
  Form& preview = app.createForm<Form>("Preview");
  preview.setClientWidth(100);
  preview.setClientHeight(100);
  bool besideDialog = false, shownDuringDialog = false;
  opener.onClick = [&](Component*) {
    Button* ok = nullptr;
    Form& dialog = makeDialog("Dialog", ok);
    Button& show = dialog.make<Button>("ShowPreview");
    show.setBounds(100, 10, 75, 25);
    show.onClick = [&](Component*) { preview.show(); };
    later([&, ok] {
      QTest::mouseClick(widgetOf<QPushButton>(show), Qt::LeftButton);
      besideDialog = windowOf(preview) && windowOf(preview)->parentWidget() == windowOf(dialog);
      shownDuringDialog = preview.showing();
      QTest::mouseClick(widgetOf<QPushButton>(*ok), Qt::LeftButton);
    });
    dialog.showModal();
  };
  clickOpener();
  EXPECT_TRUE(besideDialog);
  EXPECT_TRUE(shownDuringDialog);
  EXPECT_FALSE(preview.showing());
  EXPECT_EQ(windowOf(preview), nullptr);
  settle();  // the dialog's widgets go; the preview's form stays usable
  preview.show();
  EXPECT_NE(windowOf(preview), nullptr);
  EXPECT_EQ(windowOf(preview)->parentWidget(), nullptr);
}

// A client area wider than the window scrolls; the scroll position is the
// form's both ways, and the visible client area keeps the form's height.
TEST_F(FormWindowTest, HorizontalScrollPositionIsTheForms) {
  Form& wide = app.createForm<Form>("Wide");
  wide.setClientWidth(600);
  wide.setClientHeight(300);
  wide.setScrollWidth(2190);
  wide.show();
  settle();
  QScrollArea& area = desktop.windowOf(wide)->scrollArea();
  QScrollBar& bar = *area.horizontalScrollBar();
  EXPECT_EQ(area.viewport()->height(), 300);

  wide.setHorzScrollPosition(500);
  desktop.refresh();
  EXPECT_EQ(bar.value(), 500);
  EXPECT_EQ(area.widget()->x(), -500);  // the content moved, not only the bar

  bar.setValue(700);  // the user scrolls
  EXPECT_EQ(wide.horzScrollPosition(), 700);
  EXPECT_EQ(area.widget()->x(), -700);

  wide.setHorzScrollPosition(0);
  desktop.refresh();
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(wide.horzScrollPosition(), 0);
  EXPECT_EQ(area.widget()->x(), 0);
}

// A window centred on a screen whose free area it does not fit keeps its
// top-left corner on the screen (its title, menu and tool bars with it);
// along a side it fits, it stays in the middle.
TEST_F(FormWindowTest, AWindowLargerThanTheScreenKeepsItsTopLeftCornerOnIt) {
  const QRect area = windowOf(main)->screen()->availableGeometry();
  const struct {
    const char* what;
    int width;
    int height;
  } cases[] = {
      {"taller", 400, area.height() + 100},
      {"wider", area.width() + 200, 200},
      {"both", area.width() + 200, area.height() + 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Form& form = app.createForm<Form>(std::string("Large") + c.what);
    form.setPosition(FormPosition::ScreenCenter);
    form.setClientWidth(c.width);
    form.setClientHeight(c.height);
    form.show();
    settle();
    const QRect frame = windowOf(form)->frameGeometry();
    EXPECT_TRUE(area.contains(frame.topLeft())) << "at " << frame.x() << "," << frame.y();
    if (c.width < area.width()) {
      EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 2);
    }
    if (c.height < area.height()) {
      EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 2);
    }
    // The form's position is where the window stands.
    EXPECT_EQ(QPoint(form.left(), form.top()), windowOf(form)->pos());
    form.hide();
  }
}

// A shown window centred again after it grew sits in the screen's centre
// with its new size, not where its left edge was.
TEST_F(FormWindowTest, CentringAgainCentresTheGrownWindow) {
  Form& tool = app.createForm<Form>("Tool");
  tool.setBorderStyle(BorderStyle::ToolWindow);
  tool.setPosition(FormPosition::ScreenCenter);
  tool.setClientWidth(480);
  tool.setClientHeight(200);
  tool.show();
  settle();
  QWidget& window = *windowOf(tool);
  const QPoint centre = window.screen()->availableGeometry().center();
  ASSERT_LE((window.frameGeometry().center() - centre).manhattanLength(), 8);

  tool.setClientWidth(679);
  tool.setPosition(FormPosition::ScreenCenter);
  desktop.refresh();
  settle();
  EXPECT_EQ(window.width(), 679);
  EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 2);
}

// A handler of another window that scrolls a window back to its left edge
// moves what that window shows, not only its scroll bar.
TEST_F(FormWindowTest, ScrollResetByAnotherWindowReachesTheScreen) {
  main.setScrollWidth(2000);
  desktop.refresh();
  settle();
  QScrollArea& area = desktop.windowOf(main)->scrollArea();
  area.horizontalScrollBar()->setValue(400);  // the user scrolls the main window
  ASSERT_EQ(area.widget()->x(), -400);

  Button* ok = nullptr;
  Form& dialog = makeDialog("Choice", ok);
  ok->onClick = [&](Component*) { main.setHorzScrollPosition(0); };
  opener.onClick = [&](Component*) {
    later([&] { QTest::mouseClick(widgetOf<QPushButton>(*ok), Qt::LeftButton); });
    dialog.showModal();
  };
  clickOpener();
  EXPECT_EQ(main.horzScrollPosition(), 0);
  EXPECT_EQ(area.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(area.widget()->x(), 0);
}

// Esc reaches the form's key preview, and the close box asks the form: both
// close through the close query, whose refusal keeps the dialog open.
TEST_F(FormWindowTest, EscAndCloseBoxGoThroughTheCloseQuery) {
  const struct {
    const char* way;
    std::function<void(QWidget&)> press;
  } ways[] = {
      {"Esc", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"close box", [](QWidget& w) { w.close(); }},
  };
  for (const auto& way : ways) {
    int queries = 0, escapes = 0;
    bool allow = false, openAfterRefusal = false;
    opener.onClick = [&](Component*) {
      Form& dialog = app.createForm<Form>("Dialog");
      dialog.setKeyPreview(true);
      dialog.onKeyDown = [&](Component*, int& key, int) {
        if (key != vk::Escape) return;
        ++escapes;
        dialog.close();
      };
      dialog.onCloseQuery = [&](Component*, bool& canClose) {
        ++queries;
        canClose = allow;
        if (allow) return;
        // Refused: once the loop is back, the dialog is still there; the next try may close.
        later([&] {
          openAfterRefusal = dialog.showing();
          allow = true;
          way.press(*windowOf(dialog));
        });
      };
      later([&] { way.press(*windowOf(dialog)); });
      dialog.showModal();
      dialog.release();
    };
    clickOpener();
    EXPECT_EQ(queries, 2) << way.way;
    EXPECT_TRUE(openAfterRefusal) << way.way;
    EXPECT_EQ(escapes, way.way == std::string("Esc") ? 2 : 0) << way.way;
  }
}

// An exception from a handler is reported in a message box with its text
// and the application title; the program runs on.
TEST_F(FormWindowTest, ExceptionInHandlerIsReported) {
  app.setTitle("Kvelbor 1.4");
  opener.onClick = [](Component*) { throw std::runtime_error("Kliknuto mimo"); };
  QString text, caption;
  later([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    caption = box->windowTitle();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  clickOpener();
  EXPECT_EQ(text, "Kliknuto mimo");
  EXPECT_EQ(caption, "Kvelbor 1.4");
  EXPECT_TRUE(main.showing());
}

}  // namespace
}  // namespace kvelbor::desktop
