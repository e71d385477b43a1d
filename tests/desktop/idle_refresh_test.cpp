// An idle program: timers tick, nothing changes, and no window paints.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <cstdlib>

#include "desktop_fixture.h"
#include "main/main_window.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

// Counts the paints (and requests for one) of every widget while it lives.
class PaintCounter : public QObject {
 public:
  PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) && watched->isWidgetType())
      ++paints;
    return false;
  }
};

class IdleRefreshTest : public testing::DesktopTest {
 protected:
  // Lets the windows show and every queued paint and refresh run.
  static void settleFully() {
    for (int i = 0; i < 5; ++i) QTest::qWait(20);
  }
};

// The whole main window of the program, left alone: its 15 ms poll timer
// ticks, a refresh finds nothing changed and nothing is painted, in the
// main window and while a modal form runs over it.
TEST_F(IdleRefreshTest, IdleMainWindowPaintsNothing) {
  platform::testing::TempFolder folder;
  ::setenv("KVELBOR_REGISTRY", (folder / "registry.ini").c_str(), 1);
  // No splash: it would run its own loop before the window shows.
  writeFileReplacing(folder / "Nastavení.ini", std::string("[Zobrazen\xED]\r\nUv\xEDtac\xED obrazovka=Zru\x9A" "eno\r\n"));
  TForm1& window = app.createForm<TForm1>(app, folder.path());
  window.show();
  settleFully();
  ASSERT_TRUE(window.Timer5->enabled());

  {
    PaintCounter counter;
    desktop.refresh();
    QTest::qWait(100);
    EXPECT_EQ(counter.paints, 0);
  }

  auto& dialog = app.createForm<Form>("Dialog");
  dialog.setClientWidth(200);
  dialog.setClientHeight(100);
  dialog.make<Label>("Label1").setCaption("Možnosti");
  int paintsInDialog = -1;
  later([&] {
    settleFully();
    PaintCounter counter;
    QTest::qWait(100);
    paintsInDialog = counter.paints;
    dialog.close();
  });
  dialog.showModal();
  EXPECT_EQ(paintsInDialog, 0);
}

// What a tick changes shows at once, also with no input at all.
TEST_F(IdleRefreshTest, TickThatChangesACaptionShowsIt) {
  auto& form = app.createForm<Form>("Form1");
  form.setClientWidth(200);
  form.setClientHeight(100);
  auto& label = form.make<Label>("Label1");
  label.setBounds(10, 10, 100, 20);
  label.setCaption("0");
  auto& timer = form.make<Timer>("Timer1");
  timer.setInterval(1);
  int ticks = 0;
  timer.onTimer = [&](Component*) {
    if (++ticks == 3) label.setCaption("3");
  };
  form.show();
  auto* shown = widgetOf<QLabel>(label);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), "0");
  QTRY_COMPARE_WITH_TIMEOUT(shown->text(), QString("3"), 1000);
}

}  // namespace
}  // namespace kvelbor::desktop
