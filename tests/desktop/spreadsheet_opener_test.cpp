#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "fake_opener.h"
#include "main_window_start.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::desktop {
namespace {

// The journal export of the real main window, its workbook going to the
// desktop's opener, which the window never waits for.
class SpreadsheetOpenerTest : public testing::DesktopTest {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("TMPDIR");
    if (previous) savedTmpdir_ = previous;
    ::setenv("TMPDIR", workbooks.path().c_str(), 1);
    main = &testing::startMainWindow(app, folder);
    settle();
    // The window's heartbeat: when each tick came.
    clock.start();
    QObject::connect(&heartbeat, &QTimer::timeout, &context, [this] { ticks.push_back(clock.elapsed()); });
    heartbeat.start(10);
  }
  void TearDown() override {
    if (savedTmpdir_)
      ::setenv("TMPDIR", savedTmpdir_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

  // Runs the export as a click would, and gives how long it took.
  qint64 exportJournal() {
    const qint64 start = clock.elapsed();
    desktop.userAction([this] { main->MEPClick(); });
    return clock.elapsed() - start;
  }
  // The longest wait between two heartbeats from `from` on, and the gap
  // most of them keep to (nine in ten).
  struct Gaps {
    qint64 longest = 0;
    qint64 usual = 0;
  };
  Gaps gapsSince(qint64 from) const {
    std::vector<qint64> gaps;
    for (std::size_t i = 1; i < ticks.size(); ++i)
      if (ticks[i - 1] >= from) gaps.push_back(ticks[i] - ticks[i - 1]);
    if (gaps.empty()) return {};
    std::sort(gaps.begin(), gaps.end());
    return {gaps.back(), gaps[gaps.size() * 9 / 10]};
  }
  // The one workbook written, "" before there is one.
  std::string workbook() const {
    for (const std::string& made : workbooks.entries())
      if (made.rfind("kvelbor-", 0) == 0) return workbooks / made + "/Kvelbor 1.4.xlsx";
    return {};
  }

  platform::testing::TempFolder folder;
  platform::testing::TempFolder workbooks;
  testing::FakeOpener opener;
  TForm1* main = nullptr;
  QElapsedTimer clock;
  QTimer heartbeat;
  std::vector<qint64> ticks;

 private:
  std::optional<std::string> savedTmpdir_;
};

// An opener that runs for 10 s, as one waiting for the spreadsheet program
// does: the export returns at once and the window keeps answering while the
// opener runs. A heartbeat every 10 ms must keep coming; the bound of
// 100 ms is asked of nine gaps in ten, and of all a bound far below the
// opener's run, so that a loaded machine does not fail the test.
TEST_F(SpreadsheetOpenerTest, TheWindowKeepsAnsweringWhileTheOpenerRuns) {
  opener.script("echo $$ > \"$0.started\"\n/bin/sleep 10\n: > \"$0.ended\"");
  const qint64 took = exportJournal();
  EXPECT_LT(took, 2000) << "the export waited for the opener";
  ASSERT_TRUE(runUntil([&] { return platform::fileExists(opener.path() + ".started"); }, 10'000));
  const qint64 running = clock.elapsed();
  runUntil([] { return false; }, 1000);

  EXPECT_FALSE(platform::fileExists(opener.path() + ".ended"));
  EXPECT_EQ(desktop.runningOpeners(), 1u);
  const Gaps gaps = gapsSince(running);
  EXPECT_GE(ticks.size(), 10u);
  EXPECT_LT(gaps.usual, 100) << "longest " << gaps.longest;
  EXPECT_LT(gaps.longest, 1000);
  EXPECT_TRUE(app.modalForms().empty());
  // The fake opener ends the script and its sleep with the test.
}

// An opener that fails after 2 s brings the box naming the saved workbook
// then, while the window went on meanwhile.
TEST_F(SpreadsheetOpenerTest, AnOpenerFailingAfterTwoSecondsBringsTheBox) {
  opener.script("/bin/sleep 2\n: > \"$0.ended\"\nexit 1");
  std::optional<qint64> shownAt;
  QString text;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &context, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shownAt = clock.elapsed();
      text = box->text();
      box->accept();
    }
  });
  watch.start(20);
  const qint64 start = clock.elapsed();
  exportJournal();
  EXPECT_FALSE(platform::fileExists(opener.path() + ".ended")) << "the export waited for the opener";
  EXPECT_FALSE(shownAt);
  ASSERT_FALSE(workbook().empty());
  ASSERT_TRUE(runUntil([&] { return shownAt.has_value(); }, 30'000)) << "no box";

  EXPECT_GE(*shownAt - start, 1900);
  EXPECT_EQ(text, QString::fromStdString("Propojení na aplikaci Microsoft Excel není dostupné.\n\nSešit je uložen v "
                                         "souboru\n" + workbook()));
  EXPECT_TRUE(platform::fileExists(workbook()));
  // The window answered while the opener ran.
  EXPECT_LT(gapsSince(start + 500).usual, 100);
  EXPECT_EQ(desktop.runningOpeners(), 0u);
}

}  // namespace
}  // namespace kvelbor::desktop
