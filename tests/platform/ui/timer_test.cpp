/*
 * Tests Timer against TestDesktop: which changes are reported, when timers built in a form
 * constructor are reported, how a tick runs onTimer and turns its exception into a message box,
 * and how short intervals are raised to a minimum.
 */
#include "platform/ui/timer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "test_desktop.h"

namespace kvelbor::platform {
namespace {

TEST(Timer, EveryChangeIsReportedToTheDesktopAndDestructionToo) {
  testing::TestDesktop desktop;
  Application app(desktop);
  Form& form = app.createForm<Form>("main");
  Timer& timer = form.make<Timer>("Timer1");
  EXPECT_EQ(desktop.timerChanges.size(), 1u) << "a new timer is reported";
  timer.setInterval(1);
  timer.setInterval(1);  // no change
  timer.setEnabled(false);
  timer.setEnabled(false);
  timer.setEnabled(true);
  // Four reports: the creation, the first interval change, the switch off and the switch back on.
  // Repeating a call with the same value adds none.
  EXPECT_EQ(desktop.timerChanges.size(), 4u);
  for (Timer* t : desktop.timerChanges) EXPECT_EQ(t, &timer);
  form.destroyOwned(timer);
  ASSERT_EQ(desktop.timersDestroyed.size(), 1u);
  EXPECT_EQ(desktop.timersDestroyed[0], &timer);
}

// A form that builds its timer before it belongs to the application.
struct SplashForm : Form {
  Timer& timer6 = make<Timer>("Timer6");
  SplashForm() : Form("splash") {}
};

TEST(Timer, TimersBuiltInAFormConstructorAreReportedWhenTheDesktopAsks) {
  testing::TestDesktop desktop;
  Application app(desktop);
  SplashForm& form = app.createForm<SplashForm>();
  // createForm itself reports nothing; the desktop learns of timer6 only through reportTimers.
  EXPECT_TRUE(desktop.timerChanges.empty());
  reportTimers(form);
  ASSERT_EQ(desktop.timerChanges.size(), 1u);
  EXPECT_EQ(desktop.timerChanges[0], &form.timer6);
}

TEST(Timer, ATickRunsOnTimerInsideTheErrorReportOnlyWhileActive) {
  testing::TestDesktop desktop;
  Application app(desktop);
  Timer& timer = app.make<Timer>("Timer1");
  int ticks = 0;
  timer.onTimer = [&](Component* sender) {
    EXPECT_EQ(sender, &timer);
    ++ticks;
    timer.setEnabled(false);  // one-shot: switches itself off
    throw std::runtime_error("Chyba při ukládání");
  };
  timer.tick();
  // The second tick does nothing because the handler switched the timer off before throwing. tick
  // catches the thrown error and shows its text in one message box.
  timer.tick();
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.enabled()) << "what ran before the error stays done";
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Chyba při ukládání");
  timer.setEnabled(true);
  timer.setInterval(0);
  // The timer is enabled again, yet with interval 0 the tick does not run the handler.
  timer.tick();
  EXPECT_EQ(ticks, 1) << "interval 0 never fires";
}

TEST(Timer, IntervalsBelowTheResolutionAreStretched) {
  struct Case {
    int interval;
    int expected;
  };
  // Intervals below 15 give an effective interval of 15; from 15 up it equals the stored interval.
  for (const Case c : {Case{1, 15}, Case{14, 15}, Case{15, 15}, Case{16, 16}, Case{1000, 1000}}) {
    Timer timer;
    timer.setInterval(c.interval);
    EXPECT_EQ(timer.effectiveInterval(), c.expected) << c.interval;
    EXPECT_EQ(timer.interval(), c.interval) << "the stored interval stays";
  }
}

}  // namespace
}  // namespace kvelbor::platform
