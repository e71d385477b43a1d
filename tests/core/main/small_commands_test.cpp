/*
 * Drives the main window's small commands through a scripted desktop and checks what they do: web
 * and mail commands open external targets, help opens the page of the ticked format or reports it
 * missing, the small windows open modally and close, and the about and donation windows scroll on
 * their timers. Each way of reaching a command is wrapped as a Trigger, so one table row runs the
 * same checks for a menu item, a tool button or a key. Many checks use the record-edit command as
 * a marker: the test switches it on, runs the command, and expects command enabling to have
 * switched it off again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/about_window.h"
#include "main/donation_window.h"
#include "main/file_info_window.h"
#include "main/thanks_window.h"
#include "main_window_fixture.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/short_cut.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;

// One way the user reaches a command: a menu item, a tool button, a pop-up
// item or a key pressed in the main window.
struct Trigger {
  // Reported through SCOPED_TRACE, so a failing row can be told apart from others that share a
  // target or caption.
  const char* name;
  // Performs the user's action on whatever window and desktop it is given, so a row can run
  // against the form the fixture currently holds.
  std::function<void(TForm1&, ScriptedDesktop&)> run;
};

// Takes a pointer to member rather than the item, because the window does not exist when the case
// tables are built; the member is looked up in w.commands only when run is called.
Trigger item(const char* name, MenuItem* MainWindowCommands::*member) {
  return {name, [member](TForm1& w, ScriptedDesktop& d) { d.pick(*(w.commands.*member)); }};
}
// Same deferred lookup as item, but the desktop clicks the button instead of picking a menu entry.
Trigger button(const char* name, ToolButton* MainWindowCommands::*member) {
  return {name, [member](TForm1& w, ScriptedDesktop& d) { d.click(*(w.commands.*member)); }};
}
// The ShortCut is captured by value; its key and shift state go to the main window, e.g.
// functionKey(1) sends F1 without shift.
Trigger key(const char* name, ShortCut shortCut) {
  return {name, [shortCut](TForm1& w, ScriptedDesktop& d) { d.pressKey(w, shortCut.key, shortCut.shift); }};
}

class SmallCommands : public kvelbor::testing::MainWindowTest {
 protected:
  TForm1& startShown() {
    TForm1& window = start();
    window.show();
    return window;
  }
  // Command enabling leaves the command that waits for a record click off;
  // switched on beforehand, it shows whether command enabling ran.
  void armCommandEnabling() { form->commands.editovatzaznam1->setEnabled(true); }
  // True only if something switched the command off after armCommandEnabling; it cannot tell how
  // many times enabling ran.
  bool commandEnablingRan() const { return !form->commands.editovatzaznam1->enabled(); }
};

TEST_F(SmallCommands, WebAndMailCommandsOpenTheirTargetsThroughTheDesktop) {
  const std::string web = "https://www.kvelbor.example/";
  const std::string mailbox = "mailto:podpora@kvelbor.example?subject=";
  const struct {
    Trigger trigger;
    std::string target;
  } cases[] = {
      {item("www1", &MainWindowCommands::www1), web},
      {button("www2", &MainWindowCommands::www2), web},
      {item("navrh1", &MainWindowCommands::navrh1), mailbox + "Kvelbor%201.4%20-%20Navrh%20na%20vylepseni"},
      {item("navrh", &MainWindowCommands::navrh), mailbox + "Kvelbor%201.4%20-%20Navrh%20na%20vylepseni"},
      {item("Dotazy1", &MainWindowCommands::Dotazy1), mailbox + "Kvelbor%201.4%20-%20Dotazy%20k%20programu"},
      {item("dotazy", &MainWindowCommands::dotazy), mailbox + "Kvelbor%201.4%20-%20Dotazy%20k%20programu"},
      {item("Chyby1", &MainWindowCommands::Chyby1), mailbox + "Kvelbor%201.4%20-%20Ohlaseni%20chyb"},
      {item("ohlaschyb", &MainWindowCommands::ohlaschyb), mailbox + "Kvelbor%201.4%20-%20Ohlaseni%20chyb"},
  };
  // The window is started once for all eight rows, so each row measures its effect against the
  // list as the previous rows left it.
  startShown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trigger.name);
    // For example, the third row expects three opened targets after finding two here.
    const std::size_t before = desktop.openedExternals().size();
    armCommandEnabling();
    c.trigger.run(*form, desktop);
    // ASSERT stops the row before back() is read from a list that did not grow.
    ASSERT_EQ(desktop.openedExternals().size(), before + 1);
    EXPECT_EQ(desktop.openedExternals().back(), c.target);
    EXPECT_TRUE(commandEnablingRan());
  }
  // Every row must open its target through the desktop's external opener; none may start a
  // process.
  EXPECT_TRUE(desktop.processStarts().empty()) << "nothing is started to open a link";
}

TEST_F(SmallCommands, HelpOpensTheShippedPageOfTheTickedFormat) {
  const struct {
    // The tick left by this pick, together with the trigger, decides the help file name the router
    // must report.
    MenuItem* MainWindowCommands::*formatItem;  // picked before, or null for the default tick
    bool pageShipped;
    Trigger trigger;
    const char* helpFile;
  } cases[] = {
      {nullptr, true, item("Tematanapovedy", &MainWindowCommands::Tematanapovedy), "Témata.chm"},
      {&MainWindowCommands::WinHelp1, true, key("F1", functionKey(1)), "Témata.hlp"},
      {&MainWindowCommands::HtmlHelp1, true, button("Tematanapovedy1", &MainWindowCommands::Tematanapovedy1), "Témata.chm"},
      {&MainWindowCommands::WinHelp1, false, item("Tematanapovedy", &MainWindowCommands::Tematanapovedy), "Témata.hlp"},
      {nullptr, false, key("F1", functionKey(1)), "Témata.chm"},
  };
  for (const auto& c : cases) {
    // The trace names the format and whether the page exists, because the same trigger appears in
    // more than one row.
    SCOPED_TRACE(std::string(c.trigger.name) + " " + c.helpFile + (c.pageShipped ? " shipped" : " missing"));
    // The same HTML page is looked for in both formats; only the reported help file name differs.
    const std::string page = folder / "help/Témata.html";
    // Removing the folder first keeps a page written by the previous row out of a row where it
    // must be missing.
    std::filesystem::remove_all(folder / "help");
    if (c.pageShipped) {
      std::filesystem::create_directory(folder / "help");
      platform::testing::TempFolder::write(page, "<html></html>");
    }
    // Started after the help folder is in its final state for this row.
    startShown();
    if (c.formatItem) desktop.pick(*(form->commands.*c.formatItem));
    // A ".chm" name means HtmlHelp1 must be ticked and WinHelp1 not; any other name means the
    // reverse, so exactly one is ticked.
    const bool html = std::string(c.helpFile) == "Témata.chm";
    EXPECT_EQ(form->commands.HtmlHelp1->checked(), html);
    EXPECT_EQ(form->commands.WinHelp1->checked(), !html);
    // Counts taken now, so only the trigger's own message and opened target are compared below.
    const std::size_t messages = desktop.messages().size();
    const std::size_t opened = desktop.openedExternals().size();
    // The answer is queued before the trigger, so the modal message about the missing page returns
    // Ok instead of blocking.
    if (!c.pageShipped) desktop.answerNextMessage(MessageResult::Ok);
    armCommandEnabling();

    c.trigger.run(*form, desktop);

    // The reported file follows the tick whether or not the page exists.
    EXPECT_EQ(form->helpRouter.helpFile(), c.helpFile);
    EXPECT_TRUE(commandEnablingRan());
    if (c.pageShipped) {
      ASSERT_EQ(desktop.openedExternals().size(), opened + 1);
      EXPECT_EQ(desktop.openedExternals().back(), page);
      EXPECT_EQ(desktop.messages().size(), messages);
    } else {
      EXPECT_EQ(desktop.openedExternals().size(), opened);
      ASSERT_EQ(desktop.messages().size(), messages + 1);
      EXPECT_EQ(desktop.messages().back().caption, "Nápověda");
      EXPECT_EQ(desktop.messages().back().text,
                "Nápověda „" + std::string(c.helpFile) + "“ není k dispozici.\rSoubor " + page + " nebyl nalezen.");
    }
    // Dropping the application lets the next row's startShown build a fresh one over the rebuilt
    // help folder.
    app.reset();
  }
}

TEST_F(SmallCommands, HelpIsNeverLookedForInTheWorkingDirectory) {
  // A program that does not know its own folder reports the help missing,
  // even when the working directory holds a page of that name.
  struct WorkingDirectory {
    // A default member initializer runs before the constructor body, so the previous directory is
    // saved before it is changed.
    std::filesystem::path before = std::filesystem::current_path();
    explicit WorkingDirectory(const std::string& path) { std::filesystem::current_path(path); }
    // The destructor restores the directory even when an ASSERT leaves the test early.
    ~WorkingDirectory() { std::filesystem::current_path(before); }
  };
  std::filesystem::create_directory(folder / "help");
  platform::testing::TempFolder::write(folder / "help/Témata.html", "<html></html>");
  const WorkingDirectory inProgramFolder(folder.path());
  // Built by hand with only a program name instead of through start(), and with the working
  // directory pointing at the folder that holds the page.
  app = std::make_unique<Application>(desktop, "kvelbor");
  // The Tlogo window is shown modally while the form is created; advancing 1800 ms lets it finish
  // so createForm returns.
  desktop.onModal<Tlogo>([this](Tlogo&) { desktop.advance(1800); });
  TForm1& window = app->createForm<TForm1>(*app, folder.path());
  window.show();
  // Queued before the click, so the missing-help message is answered at once.
  desktop.answerNextMessage(MessageResult::Ok);
  window.commands.Tematanapovedy->userClick();

  EXPECT_TRUE(desktop.openedExternals().empty());
  ASSERT_FALSE(desktop.messages().empty());
  // Only the first sentence is expected: unlike the previous test, the text names no page path.
  EXPECT_EQ(desktop.messages().back().text, "Nápověda „Témata.chm“ není k dispozici.");
}

// The small windows: each opens modally from every place of its command,
// closes by its own ways, is freed, and its command then runs the command
// enabling.
TEST_F(SmallCommands, SmallWindowsOpenFromTheirCommandsAndCloseTheirWays) {
  using Close = std::function<void(Form&, ScriptedDesktop&)>;
  const Close esc = [](Form& f, ScriptedDesktop& d) { d.pressKey(f, vk::Escape); };
  const Close closeBox = [](Form& f, ScriptedDesktop& d) { d.closeBox(f); };
  const auto press = [](const char* name) {
    // The button is looked up by name when the window closes; the name must exist and name a
    // Control, or the dereference fails.
    return Close([name](Form& f, ScriptedDesktop& d) { d.click(*dynamic_cast<Control*>(f.findComponent(name))); });
  };
  const struct {
    Trigger trigger;
    const char* caption;
    Close close;
  } cases[] = {
      {item("Oprogramum", &MainWindowCommands::Oprogramum), "O programu Kvelbor", press("ok")},
      {button("Oaplikaci", &MainWindowCommands::Oaplikaci), "O programu Kvelbor", esc},
      {key("F2", functionKey(2)), "O programu Kvelbor", closeBox},
      {item("Dotace1", &MainWindowCommands::Dotace1), "Dotace", esc},
      {button("dotace", &MainWindowCommands::dotace), "Dotace", closeBox},
      {item("infoosouboru", &MainWindowCommands::infoosouboru), "Informace o souboru", press("Button3")},
      {button("infoosouboru1", &MainWindowCommands::infoosouboru1), "Informace o souboru", esc},
      {key("Ctrl+I", ctrlKey('I')), "Informace o souboru", closeBox},
  };
  startShown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trigger.name);
    bool closedByScript = false;
    // The handler runs while the window is modal, so its owner and position can only be checked
    // here.
    desktop.onModalCaption(c.caption, [&](Form& window) {
      EXPECT_EQ(window.owner(), form);
      EXPECT_EQ(window.position(), FormPosition::ScreenCenter);
      // Armed inside the window, after the command opened it, so only enabling that runs on or
      // after closing counts.
      armCommandEnabling();
      c.close(window, desktop);
      closedByScript = true;
    });
    const std::size_t shown = desktop.modalForms().size();

    c.trigger.run(*form, desktop);

    // If the caption did not match, the handler never ran and the window was never closed by
    // script.
    ASSERT_TRUE(closedByScript);
    ASSERT_EQ(desktop.modalForms().size(), shown + 1);
    EXPECT_EQ(desktop.modalForms().back().caption, c.caption);
    // Looking up the recorded name on the main window finds nothing once the closed window has
    // been freed.
    EXPECT_EQ(form->findComponent(desktop.modalForms().back().name), nullptr) << "freed when closed";
    // The window's close runs it (the file information's opener does not),
    // and the about and donation commands run it once more.
    EXPECT_TRUE(commandEnablingRan());
  }
}

TEST_F(SmallCommands, AboutWindowScrollsItsTitleAndOffersLinksAndThanks) {
  startShown();
  // The caption scrolls within a padded copy of itself: 42 spaces, the 18-character text, then 41
  // spaces, 101 characters in all.
  const std::string title = std::string(42, ' ') + "O programu Kvelbor" + std::string(41, ' ');
  bool thanksShown = false;
  desktop.onModal<TPodekovani>([&](TPodekovani& thanks) {
    EXPECT_EQ(thanks.caption(), "Poděkování");
    EXPECT_TRUE(thanks.Text->active());
    EXPECT_EQ(thanks.Text->interval(), 36);
    // Three timer intervals of 36 ms move the text three steps.
    desktop.advance(36 * 3);
    EXPECT_EQ(thanks.Text->offset(), 3) << "the text scrolls";
    desktop.click(*thanks.Button1);
    EXPECT_FALSE(thanks.Text->active()) << "Ok stops the text";
    thanksShown = true;
  });
  desktop.onModal<Toprogramu>([&](Toprogramu& about) {
    EXPECT_TRUE(about.RxGIFAnimator3->active());
    EXPECT_EQ(about.caption(), "O programu Kvelbor");
    // Worked steps: after the first 120 ms tick the caption becomes the padded title, after the
    // second it is rotated left by one, and after 100 more ticks it has turned through all 101
    // characters and is the padded title again.
    desktop.advance(120);
    EXPECT_EQ(about.caption(), title);
    desktop.advance(120);
    EXPECT_EQ(about.caption(), title.substr(1) + title.front());
    desktop.advance(120 * static_cast<int>(title.size() - 1));
    EXPECT_EQ(about.caption(), title) << "back after as many steps as the text has characters";

    // The whole list is compared below, so the mail target must come first because Label8 is
    // clicked first, and nothing may have been opened before in this test.
    desktop.click(*about.Label8);
    desktop.click(*about.Label22);
    EXPECT_EQ(desktop.openedExternals(),
              (std::vector<std::string>{"mailto:podpora@kvelbor.example?subject=Kvelbor%201.4",
                                        "https://www.kvelbor.example/"}));
    EXPECT_EQ(about.Label8->hint(), "Kliknutím vytvoříte zprávu elektronické pošty");
    EXPECT_EQ(about.Label22->hint(), "Kliknutím najedete  na internet");

    // Button1 opens the thanks window modally, so its handler runs before this click returns.
    desktop.click(*about.Button1);
    EXPECT_TRUE(thanksShown);
    EXPECT_EQ(about.findComponent("Podekovani"), nullptr) << "the thanks window is freed";
    desktop.pressKey(about, vk::Escape);
  });
  const std::size_t shown = desktop.modalForms().size();
  form->commands.Oprogramum->userClick();
  // Two modal windows are recorded: the about window and the thanks window opened from it.
  EXPECT_EQ(desktop.modalForms().size(), shown + 2);
}

TEST_F(SmallCommands, AboutOkEnablesSaveAsWhileEscLeavesIt) {
  const struct {
    const char* how;
    bool saveAsEnabled;
  } cases[] = {{"ok", true}, {"esc", false}};
  startShown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Both save-as commands are switched off before each row, so the checks show what closing set
    // and not what the previous row left.
    form->commands.Ulozitjako->setEnabled(false);
    form->commands.ulozitjako1->setEnabled(false);
    // Registered again for every row because the handler captures this row's case.
    desktop.onModal<Toprogramu>([&](Toprogramu& about) {
      if (std::string(c.how) == "ok")
        desktop.click(*about.ok);
      else
        desktop.pressKey(about, vk::Escape);
    });
    form->commands.Oprogramum->userClick();
    EXPECT_EQ(form->commands.Ulozitjako->enabled(), c.saveAsEnabled);
    EXPECT_EQ(form->commands.ulozitjako1->enabled(), c.saveAsEnabled);
  }
}

TEST_F(SmallCommands, DonationWindowScrollsItsTextEvery38Milliseconds) {
  startShown();
  desktop.onModal<Tdotaceokno>([&](Tdotaceokno& donation) {
    EXPECT_TRUE(donation.text->active());
    EXPECT_EQ(donation.text->interval(), 38);
    // Two intervals of 38 ms give offset 2.
    desktop.advance(38 * 2);
    EXPECT_EQ(donation.text->offset(), 2);
    desktop.pressKey(donation, vk::Escape);
  });
  form->commands.Dotace1->userClick();
}

}  // namespace
}  // namespace kvelbor
