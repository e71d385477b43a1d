/*
 * Tests for Application driven through a scripted desktop. They cover what the application reports
 * about itself, and how an error escaping any event entry becomes one error report. They also
 * cover when posted calls run relative to their handler and to modal loops, how run() ends and
 * keeps its exit code, and which form owns a message box. Each test builds a fresh Ui, and the
 * desktop throws DesktopFailure on any request nothing scripted an answer for. Reports a test
 * expects are therefore allowed first with answerErrorReports or answerNextMessage.
 */
#include "platform/ui/application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_desktop.h"
#include "scripted_ui.h"

namespace kvelbor::platform {
namespace {

// Fixes the executable path and one argument, and the first test derives from them: the title is
// the file name without its extension ("kvelbor"), and the folder is the path up to and including
// its last slash.
struct Ui : testing::ScriptedUi {
  Ui() : ScriptedUi("/opt/kvelbor/bin/kvelbor.exe", {"/home/jana/účet.ucet"}) {}
};

TEST(Application, KnowsItsTitlePathArgumentsAndHasNoWindowsVersion) {
  Ui ui;
  EXPECT_EQ(ui.app.title(), "kvelbor");
  EXPECT_EQ(ui.app.exeFolder(), "/opt/kvelbor/bin/");
  EXPECT_EQ(ui.app.arguments(), std::vector<std::string>{"/home/jana/účet.ucet"});
  // windowsVersion gives a fixed text here rather than failing.
  EXPECT_EQ(ui.app.windowsVersion(), "unknown");
  EXPECT_EQ(ui.app.today(), (Date{2024, 6, 14}));
  // today() follows the desktop clock, and the time of day set with it is dropped from the date.
  ui.desktop.setNow({{2025, 1, 2}, 8, 0, 0, 0});
  EXPECT_EQ(ui.app.today(), (Date{2025, 1, 2}));
}

// Whatever the entry - a user event, a posted call, a close, a key - an
// escaping error becomes one report with its text unchanged, the rest of the
// handler is abandoned and the program runs on.
TEST(ApplicationErrorReport, AnErrorEscapingAnyHandlerIsReportedAndTheProgramRunsOn) {
  // Each entry is a different path to the handler: a direct dispatch, a posted call run by
  // processMessages, and three simulated user actions.
  enum class Entry { Dispatch, Posted, UserClick, CloseBox, Key };
  struct Case {
    Entry entry;
    std::function<void()> raise;
    std::string text;
  };
  // The last case throws a value that is no exception class, and it is still reported, with a
  // fixed generic text.
  const Case cases[] = {
      {Entry::Dispatch, [] { throw PlatformError("Při řazení záznamů nastala chyba"); },
       "Při řazení záznamů nastala chyba"},
      {Entry::Posted, [] { throw ConversionError("'x' is not a valid integer value"); },
       "'x' is not a valid integer value"},
      {Entry::UserClick, [] { throw std::runtime_error("Unable to write to /tmp/a.ini"); },
       "Unable to write to /tmp/a.ini"},
      {Entry::CloseBox, [] { throw RegistryError("Chyba při přístupu do registrů"); },
       "Chyba při přístupu do registrů"},
      {Entry::Key, [] { throw 42; }, "Neznámá chyba"},
  };
  for (const Case& c : cases) {
    // A fresh Ui per case keeps one case's reports and handlers out of the next.
    Ui ui;
    // The caption of the report must carry this title.
    ui.app.setTitle("Kvelbor 1.4");
    ui.answerErrorReports();
    Form& main = ui.app.createForm<Form>("Form1");
    Control& button = main.make<Control>("Button1");
    // rest only becomes true if execution gets past the throw, which is how the test detects that
    // the handler was abandoned.
    bool rest = false;
    auto handler = [&] {
      c.raise();
      rest = true;
    };
    // The same handler is wired to click, close query and key down, so all three user entries
    // reach the throwing call.
    button.onClick = [&](Component*) { handler(); };
    main.onCloseQuery = [&](Component*, bool&) { handler(); };
    main.onKeyDown = [&](Component*, int&, int) { handler(); };
    main.show();
    switch (c.entry) {
      case Entry::Dispatch:
        ui.app.dispatch(handler);
        break;
      case Entry::Posted:
        // post only queues the call; processMessages runs it, and so that is where the error has
        // to be caught.
        ui.app.post(handler);
        ui.app.processMessages();
        break;
      case Entry::UserClick:
        ui.desktop.click(button);
        break;
      case Entry::CloseBox:
        ui.desktop.closeBox(main);
        break;
      case Entry::Key:
        ui.desktop.pressKey(main, vk::F1 + 1);
        break;
    }
    ASSERT_EQ(ui.desktop.messages().size(), 1u) << c.text;
    const auto& report = ui.desktop.messages()[0];
    EXPECT_EQ(report.text, c.text);
    EXPECT_EQ(report.caption, "Kvelbor 1.4");
    EXPECT_EQ(report.icon, MessageIcon::Error);
    EXPECT_EQ(report.buttons, MessageButtons::Ok);
    // No modal form is open, so the shown main form owns the report.
    EXPECT_EQ(report.owner, &main);
    EXPECT_FALSE(rest) << "the rest of the handler is abandoned";
    EXPECT_TRUE(main.showing()) << c.text;
    EXPECT_FALSE(ui.app.terminated());
    // And the program runs on: the next event is handled normally.
    button.onClick = [&](Component*) { rest = true; };
    // A plain handler on the same button shows that the event path still works after the report.
    ui.desktop.click(button);
    EXPECT_TRUE(rest);
  }
}

// An unscripted messageBox makes the desktop throw DesktopFailure out through click instead of
// producing an error report. An error report nobody answers does the same, with the error's text
// inside the failure.
TEST(ApplicationErrorReport, AnUnscriptedDesktopRequestIsNotReportedButFailsTheTest) {
  Ui ui;
  Form& main = ui.app.createForm<Form>("Form1");
  Control& button = main.make<Control>("Button1");
  button.onClick = [&](Component*) { ui.app.messageBox("Uložit?", "Otázka", MessageButtons::YesNo); };
  main.show();
  EXPECT_THROW(ui.desktop.click(button), DesktopFailure);
  // An error whose report nobody answers fails the test with the error's text.
  button.onClick = [](Component*) { throw PlatformError("Kliknuto mimo"); };
  try {
    ui.desktop.click(button);
    FAIL() << "the unanswered error report must fail";
  } catch (const DesktopFailure& failure) {
    EXPECT_NE(std::string(failure.what()).find("Kliknuto mimo"), std::string::npos) << failure.what();
  }
}

// Posted calls run in posting order, but only after the click handler returns. A call posted from
// a posted call waits for a later round, and a throwing one is reported without stopping the rest
// of its round. So a; and d; follow "handler done;", b gives the single report, and c; appears
// only after the extra processMessages.
TEST(ApplicationPost, PostedCallsRunAfterTheCurrentHandlerInOrderAndRoundByRound) {
  Ui ui;
  ui.answerErrorReports();
  Form& main = ui.app.createForm<Form>("Form1");
  Control& button = main.make<Control>("Button1");
  button.onClick = [&](Component*) {
    ui.app.post([&] {
      ui.trace += "a;";
      ui.app.post([&] { ui.trace += "c;"; });  // waits for the next round
    });
    ui.app.post([&] { throw PlatformError("b"); });
    ui.app.post([&] { ui.trace += "d;"; });
    ui.trace += "handler done;";
  };
  main.show();
  ui.desktop.click(button);  // the loop runs posted calls once the handler returned
  EXPECT_EQ(ui.trace, "handler done;a;d;");
  ASSERT_EQ(ui.desktop.messages().size(), 1u);
  EXPECT_EQ(ui.desktop.messages()[0].text, "b");
  ui.app.processMessages();
  EXPECT_EQ(ui.trace, "handler done;a;d;c;");
}

// A handler that releases its own window and then opens a dialog must not
// find the window destroyed when the dialog returns.
TEST(ApplicationPost, APostedCallWaitsForItsHandlerEvenWhileTheHandlerRunsAModalLoop) {
  Ui ui;
  Form& main = ui.app.createForm<Form>("Form1");
  Form& dialog = ui.app.make<Form>("dialog");
  Control& button = main.make<Control>("Button1");
  // The outer call is queued before the modal loop starts, yet the expected trace has it run only
  // after the handler finishes. The call posted inside the dialog runs during that loop.
  button.onClick = [&](Component*) {
    ui.app.post([&] { ui.trace += "outer posted;"; });
    dialog.showModal();
    ui.trace += "handler done;";
  };
  // The dialog's modal loop gets two scripted steps: the first posts the inner call, and the
  // second pumps messages, advances the desktop clock and closes the form so showModal returns.
  ui.desktop.onModal<Form>({[&](Form&) { ui.app.post([&] { ui.trace += "inner posted;"; }); },
                            [&](Form& f) {
                              ui.app.processMessages();
                              ui.desktop.advance(1000);
                              f.close();
                            }});
  main.show();
  ui.desktop.click(button);
  EXPECT_EQ(ui.trace, "inner posted;handler done;outer posted;");
}

TEST(ApplicationRun, RunsUntilTheMainFormClosesAndKeepsTheExitCode) {
  Ui ui;
  Form& main = ui.app.createForm<Form>("Form1");
  main.onShow = [&](Component*) { ui.trace += "shown;"; };
  // run() shows the main form and then hands over to this script; closing the main form ends run,
  // which returns the exit code set beforehand.
  ui.desktop.setMainLoopScript([&] {
    EXPECT_TRUE(main.showing());
    ui.app.setExitCode(3);
    ui.desktop.closeBox(main);
  });
  EXPECT_EQ(ui.app.run(), 3);
  EXPECT_EQ(ui.trace, "shown;");
  EXPECT_FALSE(main.showing());
}

TEST(ApplicationRun, ATerminatedStartShowsNoWindow) {
  Ui ui;
  Form& main = ui.app.createForm<Form>("Form1");
  main.onShow = [&](Component*) { ui.trace += "shown;"; };
  ui.app.setExitCode(1);  // the start-up password prompt was cancelled
  ui.app.terminate();
  // Because terminate() was called before run(), run returns the exit code without showing the
  // main form, so onShow never fires.
  EXPECT_EQ(ui.app.run(), 1);
  EXPECT_EQ(ui.trace, "");
}

TEST(ApplicationRun, AMainLoopThatWouldWaitForeverFailsTheTest) {
  Ui ui;
  ui.app.createForm<Form>("Form1");
  // With no main-loop script nothing would ever close the form, so the scripted desktop throws
  // instead of blocking.
  EXPECT_THROW(ui.app.run(), DesktopFailure);
}

TEST(ApplicationMessages, BoxesBelongToTheInnermostModalFormElseTheShownMainForm) {
  Ui ui;
  ui.app.setTitle("Kvelbor 1.4");
  Form& main = ui.app.createForm<Form>("Form1");
  Form& dialog = ui.app.make<Form>("dialog");
  Form& inner = ui.app.make<Form>("inner");
  // At least as many answers as boxes are queued, since each box takes one.
  for (int i = 0; i < 6; ++i) ui.desktop.answerNextMessage(MessageResult::Ok);
  ui.app.showMessage("nobody");
  main.show();
  ui.app.showMessage("main");
  ui.desktop.onModal<Form>([&](Form& f) {
    if (&f == &dialog) {
      ui.app.messageBox("dialog", "Informace", MessageButtons::Ok, MessageIcon::Information);
      inner.showModal();
    } else {
      ui.app.messageBox("inner", "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
      ui.app.messageBox(MessageBoxRequest{"Exit Error", "no window", MessageIcon::Error, MessageButtons::Ok, nullptr});
    }
    f.close();
  });
  // Opening dialog runs the script for it, which opens inner. Inner's own run of the same script
  // shows two more boxes and closes it.
  dialog.showModal();
  const auto& m = ui.desktop.messages();
  ASSERT_EQ(m.size(), 5u);
  // Before main is shown there is no owner, and once it is shown main owns. Inside each modal loop
  // the innermost modal form owns, while an explicit request with a null owner keeps none.
  const Form* owners[] = {nullptr, &main, &dialog, &inner, nullptr};
  for (std::size_t i = 0; i < m.size(); ++i) EXPECT_EQ(m[i].owner, owners[i]) << m[i].text;
  EXPECT_EQ(m[0].caption, "Kvelbor 1.4") << "a plain message carries the application title";
  EXPECT_EQ(m[0].icon, MessageIcon::None);
  EXPECT_EQ(m[3].ownerName, "inner");
}

}  // namespace
}  // namespace kvelbor::platform
