/*
 * Tests the headless scripted desktop: modal forms answered by registered scripts, user input that
 * reaches only windows the user could reach, queued answers to message boxes and common dialogs,
 * recorded side effects, a clock that moves only when the test advances it, and timers driven by
 * that clock. Each test builds a fresh ScriptedUi, which holds a desktop, an application and a
 * trace string, then checks the order of events through the trace or through the requests the
 * desktop recorded. Desktop failures arrive as DesktopFailure exceptions, and failureOf turns them
 * into their message text so tests can compare or search it.
 */
#include "platform/ui/scripted_desktop.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/timer.h"
#include "scripted_ui.h"

namespace kvelbor::platform {
namespace {

using Ui = testing::ScriptedUi;

// Two forms, each with a name and a caption; the failure texts quote both, as in "Výběr záznamu"
// (Vyber), so scripts can match either by class or by caption.
class Chooser : public Form {
 public:
  Chooser() : Form("Vyber") { setCaption("Výběr záznamu"); }
};
class EntryForm : public Form {
 public:
  EntryForm() : Form("hlavnizaznam") { setCaption("Nový záznam - Příjmy"); }
};

// Returns the text of a DesktopFailure thrown by fn, or "" when fn returns normally; other
// exception types pass through. Callers that search the result with find therefore fail their
// check when no failure happened, because find on "" gives npos.
std::string failureOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const DesktopFailure& failure) {
    return failure.what();
  }
  return "";
}

// Each case leaves the modal chooser unanswered in a different way; the failure must end the modal
// loop rather than hang, so afterwards the chooser is hidden, out of its loop, and the
// application's modal stack is empty.
TEST(ScriptedDesktopModal, WhatNoScriptAnswersFailsAtOnceAndLeavesNoLoopBehind) {
  struct Case {
    const char* what;
    std::function<void(Ui&)> script;
    std::string failure;
  };
  // A script for EntryForm does not match a Chooser and counts as no script; an empty script and a
  // vetoed close both end in "left it open"; an unanswered message box inside the script fails
  // with the box's own text instead of the form's.
  const Case cases[] = {
      {"no script", [](Ui&) {}, "No script answers the modal form \"Výběr záznamu\" (Vyber)"},
      {"script for another class", [](Ui& ui) { ui.desktop.onModal<EntryForm>([](EntryForm& f) { f.close(); }); },
       "No script answers the modal form \"Výběr záznamu\" (Vyber)"},
      {"script leaves it open", [](Ui& ui) { ui.desktop.onModal<Chooser>([](Chooser&) {}); },
       "The script of the modal form \"Výběr záznamu\" (Vyber) left it open"},
      {"refused close", [](Ui& ui) {
         ui.desktop.onModalCaption("Výběr záznamu", [](Form& f) {
           // The close query sets canClose to false, so the following close() leaves the form
           // showing.
           f.onCloseQuery = [](Component*, bool& canClose) { canClose = false; };
           f.close();
         });
       },
       "The script of the modal form \"Výběr záznamu\" (Vyber) left it open"},
      {"unanswered message box", [](Ui& ui) {
         ui.desktop.onModal<Chooser>([&](Chooser&) { ui.app.messageBox("Smazat?", "Otázka", MessageButtons::YesNo); });
       },
       "No scripted answer for the message box \"Otázka\": \"Smazat?\""},
  };
  for (const Case& c : cases) {
    // A fresh Ui per case, so scripts registered by one case cannot answer the next.
    Ui ui;
    Form& main = ui.app.createForm<Form>("Form1");
    Control& button = main.make<Control>("novy");
    Chooser& chooser = ui.app.make<Chooser>();
    // The chooser opens from the button's handler, so the failure has to travel out through a
    // user-input path.
    button.onClick = [&](Component*) { chooser.showModal(); };
    main.show();
    c.script(ui);
    // Through a user click: the failure passes the error report.
    EXPECT_EQ(failureOf([&] { ui.desktop.click(button); }), c.failure) << c.what;
    EXPECT_FALSE(chooser.showing()) << c.what;
    EXPECT_FALSE(chooser.inModalLoop()) << c.what;
    EXPECT_TRUE(ui.app.modalForms().empty()) << c.what;
    // The failure must add no error-report box; the one box allowed is the one the message-box
    // case itself opened.
    EXPECT_TRUE(ui.desktop.messages().size() <= 1) << "no error report for the failure: " << c.what;
  }
}

// The most recently registered matching script wins. Before the caption script exists, the Chooser
// script answers the chooser and the catch-all Form script answers the entry form; once the
// caption script is added, it answers the entry form, while the chooser still goes to its class
// script because the caption differs. The expected trace records exactly that order.
TEST(ScriptedDesktopModal, TheLatestMatchingScriptAnswersByClassOrCaption) {
  Ui ui;
  Chooser& chooser = ui.app.make<Chooser>();
  EntryForm& entry = ui.app.make<EntryForm>();
  ui.desktop.onModal<Form>([&](Form& f) {
    ui.trace += "any form;";
    f.close();
  });
  ui.desktop.onModal<Chooser>([&](Chooser& f) {
    ui.trace += "chooser;";
    f.close();
  });
  chooser.showModal();
  entry.showModal();
  ui.desktop.onModalCaption("Nový záznam - Příjmy", [&](Form& f) {
    ui.trace += "by caption;";
    f.close();
  });
  entry.showModal();
  chooser.showModal();
  EXPECT_EQ(ui.trace, "chooser;any form;by caption;chooser;");
  // Every showModal is recorded in order; the third, at index 2, is the entry form answered by
  // caption.
  ASSERT_EQ(ui.desktop.modalForms().size(), 4u);
  EXPECT_EQ(ui.desktop.modalForms()[2].name, "hlavnizaznam");
  // With no scripts left, the next modal form has no answer and fails at once.
  ui.desktop.clearModalScripts();
  EXPECT_THROW(chooser.showModal(), DesktopFailure);
}

// Hidden controls, controls on windows that are not shown, and, while a modal dialog runs,
// anything on the main window (clicks, keys, menu picks) are refused with a DesktopFailure. A
// window shown during the dialog stays reachable, and once the dialog closes the main window
// accepts input again.
TEST(ScriptedDesktopModal, UserInputOnlyReachesWindowsThatTheUserCouldReach) {
  Ui ui;
  Form& main = ui.app.createForm<Form>("Form1");
  Control& mainButton = main.make<Control>("mainButton");
  Control& hidden = main.make<Control>("hidden");
  hidden.setVisible(false);
  Form& dialog = ui.app.make<Form>("dialog");
  dialog.setCaption("dialog");
  MainMenu& menu = main.make<MainMenu>("MainMenu1");
  MenuItem& item = menu.items().add("Novy1", "&Nový");
  item.onClick = [&](Component*) { ui.trace += "menu;"; };
  // The preview window exists from here on but is shown only inside the dialog's script.
  Form& preview = ui.app.make<Form>("preview");
  Control& previewButton = preview.make<Control>("previewButton");
  previewButton.onClick = [&](Component*) { ui.trace += "preview;"; };
  main.show();
  EXPECT_NE(failureOf([&] { ui.desktop.click(hidden); }).find("it is hidden"), std::string::npos);
  EXPECT_NE(failureOf([&] { ui.desktop.click(previewButton); }).find("its window is not shown"), std::string::npos);
  ui.desktop.onModalCaption("dialog", [&](Form& f) {
    // A window opened while the dialog runs stays usable beside it.
    preview.show();
    // This click has to succeed: a failure would throw out of the script and out of showModal. It
    // adds "preview;" to the trace.
    ui.desktop.click(previewButton);
    EXPECT_NE(failureOf([&] { ui.desktop.click(mainButton); }).find("blocked by the modal form \"dialog\""),
              std::string::npos);
    EXPECT_NE(failureOf([&] { ui.desktop.pressKey(main, vk::Escape); }).find("blocked"), std::string::npos);
    EXPECT_NE(failureOf([&] { ui.desktop.pick(item); }).find("blocked"), std::string::npos);
    f.close();
  });
  // The script runs inside this call and must close the dialog itself, otherwise the desktop
  // reports the form left open.
  dialog.showModal();
  // The modal loop has ended, so the main window's menu is reachable again.
  ui.desktop.pick(item);
  // input runs the given callback as a user action on mainButton, under the same reachability
  // checks as a click.
  ui.desktop.input(mainButton, [&] { ui.trace += "entry point;"; });
  EXPECT_EQ(ui.trace, "preview;menu;entry point;");
}

// Rules from answerMessagesWhere are consulted before the queue from answerNextMessage. The
// "Informace" box takes Ok from the rule without using up the queue, so the queued Cancel still
// answers the third box. A queued answer that is not one of the box's buttons (Cancel for YesNo)
// fails with "not a button", but that box is still recorded, which makes four entries.
TEST(ScriptedDesktopMessages, RulesThenTheQueueAnswerAndEveryBoxIsRecorded) {
  Ui ui;
  Form& main = ui.app.createForm<Form>("Form1");
  main.show();
  ui.desktop.answerNextMessage(MessageResult::Yes);
  ui.desktop.answerNextMessage(MessageResult::Cancel);
  ui.desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.caption == "Informace"; },
                                 MessageResult::Ok);
  EXPECT_EQ(ui.app.messageBox("Obsah účtu byl změněn.\r\rMají se provedené změny uložit ???", "Otázka",
                              MessageButtons::YesNoCancel, MessageIcon::Question),
            MessageResult::Yes);
  EXPECT_EQ(ui.app.messageBox("Hotovo", "Informace", MessageButtons::Ok, MessageIcon::Information),
            MessageResult::Ok);
  EXPECT_EQ(ui.app.messageBox("Znovu?", "Otázka", MessageButtons::YesNoCancel), MessageResult::Cancel);
  ui.desktop.answerNextMessage(MessageResult::Cancel);
  EXPECT_NE(failureOf([&] { ui.app.messageBox("Smazat?", "Otázka", MessageButtons::YesNo); })
                .find("not a button"),
            std::string::npos);
  const auto& m = ui.desktop.messages();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].text, "Obsah účtu byl změněn.\r\rMají se provedené změny uložit ???");
  EXPECT_EQ(m[0].caption, "Otázka");
  EXPECT_EQ(m[0].icon, MessageIcon::Question);
  EXPECT_EQ(m[0].buttons, MessageButtons::YesNoCancel);
  // The owner is the shown main form, although the call named none.
  EXPECT_EQ(m[0].owner, &main);
  EXPECT_EQ(m[0].result, MessageResult::Yes);
  EXPECT_EQ(m[1].result, MessageResult::Ok);
  EXPECT_EQ(m[3].text, "Smazat?");
}

// Each kind of dialog has its own answer queue: an answer makes the call return true and writes
// the value into the request, a queued cancel returns false, and an empty queue throws
// DesktopFailure.
TEST(ScriptedDesktopDialogs, DialogsAnswerFromTheirQueuesAndFailWhenEmpty) {
  Ui ui;
  Desktop& d = ui.desktop;
  ui.desktop.answerFileDialog("/home/jana/a.ucet", 2);
  ui.desktop.cancelFileDialog();
  FileDialogRequest open{false, "Otevřít", "Kvelbor (*.ucet)|*.ucet", 1, "ucet", "", "", false};
  EXPECT_TRUE(d.fileDialog(open));
  EXPECT_EQ(open.fileName, "/home/jana/a.ucet");
  EXPECT_EQ(open.filterIndex, 2);
  // The second queued entry is the cancel, so this call returns false.
  EXPECT_FALSE(d.fileDialog(open));
  EXPECT_THROW(d.fileDialog(open), DesktopFailure);
  EXPECT_EQ(ui.desktop.fileDialogs().at(0).title, "Otevřít");

  ui.desktop.answerColorDialog(clRed);
  ui.desktop.cancelColorDialog();
  ColorDialogRequest color{clBlue};
  EXPECT_TRUE(d.colorDialog(color));
  EXPECT_EQ(color.color, clRed);
  EXPECT_FALSE(d.colorDialog(color));
  // The record keeps clBlue, the colour the request carried in, not the clRed answer written back
  // into it.
  EXPECT_EQ(ui.desktop.colorDialogs().at(0).color, clBlue);
  EXPECT_THROW(d.colorDialog(color), DesktopFailure);

  ui.desktop.answerPrintDialog(3);
  PrintDialogRequest print;
  EXPECT_TRUE(d.printDialog(print));
  EXPECT_EQ(print.copies, 3);
  EXPECT_THROW(d.printDialog(print), DesktopFailure);

  ui.desktop.answerPrinterSetupDialog(false);
  EXPECT_FALSE(d.printerSetupDialog());
  EXPECT_THROW(d.printerSetupDialog(), DesktopFailure);
}

// Process starts, opened targets and beeps are recorded, and the calls report success. The font
// list comes back with Arial and MS Sans Serif added to the three given names and sorted without
// regard to case, which puts "arial black" between "Arial" and "Courier New".
TEST(ScriptedDesktopWorld, RecordsProcessesOpenedTargetsAndBeepsAndListsFixedFonts) {
  Ui ui;
  Desktop& d = ui.desktop;
  EXPECT_TRUE(d.startProcess({"/opt/kvelbor/kvelbor"}));
  EXPECT_TRUE(d.openExternal("mailto:info@example.cz?subject=Kvelbor%201.4"));
  d.beep();
  EXPECT_EQ(ui.desktop.processStarts(), std::vector<std::vector<std::string>>{{"/opt/kvelbor/kvelbor"}});
  EXPECT_EQ(ui.desktop.openedExternals(), std::vector<std::string>{"mailto:info@example.cz?subject=Kvelbor%201.4"});
  EXPECT_EQ(ui.desktop.beeps(), 1);

  ui.desktop.setFontFamilies({"verdana", "Courier New", "arial black"});
  EXPECT_EQ(d.fontFamilies(),
            (std::vector<std::string>{"Arial", "arial black", "Courier New", "MS Sans Serif", "verdana"}));
}

// The clock reads exactly what setNow set until advance moves it. 100 ms after 23:59:59.900 rolls
// over to midnight of the next year, 86,400,000 ms (one day) from noon on the 28th of February of
// a leap year lands on the 29th, and an advance of zero leaves the time as it was.
TEST(ScriptedDesktopClock, TheClockStandsStillUntilTheTestMovesIt) {
  struct Case {
    DateTime start;
    std::int64_t advance;
    DateTime expected;
  };
  const Case cases[] = {
      {{{2024, 12, 31}, 23, 59, 59, 900}, 100, {{2025, 1, 1}, 0, 0, 0, 0}},
      {{{2024, 2, 28}, 12, 0, 0, 0}, 86'400'000, {{2024, 2, 29}, 12, 0, 0, 0}},
      {{{1999, 3, 1}, 0, 0, 0, 0}, 0, {{1999, 3, 1}, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Ui ui;
    ui.desktop.setNow(c.start);
    EXPECT_EQ(ui.desktop.now(), c.start);
    ui.desktop.advance(c.advance);
    EXPECT_EQ(ui.desktop.now(), c.expected);
  }
  Ui ui;
  // Time cannot move backwards: a negative advance fails.
  EXPECT_THROW(ui.desktop.advance(-1), DesktopFailure);
}

// With key preview on, each typed character goes first to the form's onKeyPress and then to the
// focused control's; setting ch to 0 drops it. 'x' is dropped by the form, so the control never
// sees it, while 'č' reaches the control's log before the control drops it. Back arrives as
// character 8, which appears as \b. typeText also gives the control the focus, which is why
// pressKey on the form reaches amount.
TEST(ScriptedDesktopInput, TypedTextGoesCharacterByCharacterThroughTheKeyFilters) {
  Ui ui;
  Form& form = ui.app.createForm<Form>("Form1");
  form.setKeyPreview(true);
  Control& amount = form.make<Control>("Prijem");
  std::u32string seen;
  form.onKeyPress = [&](Component* sender, char32_t& ch) {
    EXPECT_EQ(sender, &form);
    if (ch == U'x') ch = 0;  // the form's preview drops it
  };
  amount.onKeyPress = [&](Component* sender, char32_t& ch) {
    EXPECT_EQ(sender, &amount);
    seen += ch;
    // 8 is the backspace character, kept so that deleting still works.
    const bool keep = ch == 8 || ch == U',' || (ch >= U'0' && ch <= U'9');
    if (!keep) ch = 0;
  };
  form.show();
  ui.desktop.typeText(amount, "1x2,5č");
  ui.desktop.pressKey(form, vk::Back);
  EXPECT_EQ(seen, U"12,5č\b");
  EXPECT_EQ(form.activeControl(), &amount);
}

// Intervals from 1 to 14 ms tick every 15 ms: 14 ms gives no tick, 15 ms one, and 1000 ms gives
// 66, the floor of 1000 / 15. A 16 ms timer over 47 ms ticks at 16 and 32, which is two ticks. A
// disabled timer or an interval of 0 never ticks.
TEST(ScriptedDesktopTimers, IntervalsBelowFifteenMillisecondsAreStretchedToIt) {
  struct Case {
    int interval;
    bool enabled;
    std::int64_t advance;
    int ticks;
  };
  const Case cases[] = {
      {1, true, 14, 0},     {1, true, 15, 1},      {1, true, 1000, 66},   {15, true, 45, 3},
      {16, true, 47, 2},    {1000, true, 999, 0},  {1000, true, 3000, 3}, {1000, false, 3000, 0},
      {0, true, 3000, 0},
  };
  for (const Case& c : cases) {
    Ui ui;
    Form& main = ui.app.createForm<Form>("Form1");
    // The form is never shown here, yet its timer ticks; compare StartUpForm, whose timer is built
    // before the form belongs to the application.
    Timer& timer = main.make<Timer>("Timer1");
    timer.setInterval(c.interval);
    timer.setEnabled(c.enabled);
    int ticks = 0;
    timer.onTimer = [&](Component*) { ++ticks; };
    ui.desktop.advance(c.advance);
    EXPECT_EQ(ticks, c.ticks) << c.interval << " ms over " << c.advance;
  }
}

// Within one advance the clock stops at each due time in order: the fast timer is due at 25, 50,
// 75 and 100, the slow one at 40 and 80. now() inside a handler reads that tick's time, and a call
// posted during a tick runs right after it, before the next tick.
TEST(ScriptedDesktopTimers, DueTimersFireInTimeOrderAtTheirTimeWithPostedCallsBetween) {
  Ui ui;
  // The start is a whole second, so the millisecond field equals the time elapsed since the start.
  ui.desktop.setNow({{2024, 6, 14}, 9, 30, 0, 0});
  Form& main = ui.app.createForm<Form>("Form1");
  Timer& slow = main.make<Timer>("slow");
  Timer& fast = main.make<Timer>("fast");
  slow.setInterval(40);
  fast.setInterval(25);
  auto stamp = [&] { return std::to_string(ui.desktop.now().millisecond); };
  slow.onTimer = [&](Component*) {
    ui.trace += "slow@" + stamp() + ";";
    ui.app.post([&] { ui.trace += "posted;"; });
  };
  fast.onTimer = [&](Component*) { ui.trace += "fast@" + stamp() + ";"; };
  ui.desktop.advance(100);
  EXPECT_EQ(ui.trace, "fast@25;slow@40;posted;fast@50;fast@75;slow@80;posted;fast@100;");
  EXPECT_EQ(ui.desktop.now().millisecond, 100);
}

// Each tick that throws becomes one error report, which gives two reports here. The failing timer
// disabled itself before throwing and stays off. The steady timer, whose first tick threw, still
// ticks at 100, 200 and 300 ms. At 100 ms both timers are due, and the report of the failing one
// is recorded first.
TEST(ScriptedDesktopTimers, AFailingTickIsReportedAndATimerThatSwitchedItselfOffStaysOff) {
  Ui ui;
  // Error reports are message boxes; without a rule answering them they would fail like any
  // unanswered box.
  ui.answerErrorReports();
  Form& main = ui.app.createForm<Form>("Form1");
  Timer& failing = main.make<Timer>("Timer1");
  Timer& steady = main.make<Timer>("Timer2");
  failing.setInterval(100);
  steady.setInterval(100);
  int steadyTicks = 0;
  failing.onTimer = [&](Component*) {
    failing.setEnabled(false);
    throw PlatformError("Soubor nelze uložit");
  };
  steady.onTimer = [&](Component*) {
    ++steadyTicks;
    if (steadyTicks == 1) throw PlatformError("Chyba");
  };
  ui.desktop.advance(300);
  EXPECT_EQ(steadyTicks, 3) << "a timer whose tick failed keeps running";
  ASSERT_EQ(ui.desktop.messages().size(), 2u);
  EXPECT_EQ(ui.desktop.messages()[0].text, "Soubor nelze uložit");
  EXPECT_FALSE(failing.enabled());
}

// A window builds its timers in its constructor, before it belongs to the
// application; they start when the window shows.
class StartUpForm : public Form {
 public:
  // The one-shot timer records whether the form was showing at its first tick; an interval of 1 is
  // stretched to 15 ms.
  StartUpForm() : Form("Form1") {
    Timer& t = make<Timer>("Timer6");
    t.setInterval(1);
    t.onTimer = [this, &t](Component*) {
      firstTickWhileShown = showing();
      t.setEnabled(false);  // one shot
    };
  }
  // Stays empty until the timer has ticked.
  std::optional<bool> firstTickWhileShown;
};

// Advancing the clock before the form shows runs nothing; after show, the first tick sees the form
// showing. Inside a modal loop the main window's timers tick only when a script advances the
// clock. Once the timer is destroyed, advancing runs nothing.
TEST(ScriptedDesktopTimers, TimersFireOnlyWhenTheTestMovesTheClockAlsoInModalLoops) {
  Ui ui;
  StartUpForm& main = ui.app.createForm<StartUpForm>();
  ui.desktop.advance(1000);
  EXPECT_FALSE(main.firstTickWhileShown.has_value()) << "not before the window shows";
  main.show();
  ui.desktop.advance(1000);
  EXPECT_EQ(main.firstTickWhileShown, true);

  Timer& poll = main.make<Timer>("Timer5");
  poll.setInterval(1);
  int polls = 0;
  poll.onTimer = [&](Component*) { ++polls; };
  Form& dialog = ui.app.make<Form>("dialog");
  // The two steps run in order during the one modal loop: first advance 30 ms, which is two 15 ms
  // ticks of the poll timer, then close the dialog.
  ui.desktop.onModal<Form>({[&](Form&) { ui.desktop.advance(30); }, [&](Form& f) { f.close(); }});
  dialog.showModal();
  EXPECT_EQ(polls, 2) << "the main window's timer ticks inside the dialog's loop, and only when time moves";
  // Destroying the owned timer stops it, so the later advance adds no polls.
  main.destroyOwned(poll);
  ui.desktop.advance(1000);
  EXPECT_EQ(polls, 2);
}

}  // namespace
}  // namespace kvelbor::platform
