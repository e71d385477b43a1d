#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "shared_program_folder.h"
#include "journal/settings_io.h"
#include "journal/settings_table.h"
#include "main/recent_file_lists.h"
#include "main/settings_folder_lock.h"
#include "platform/io/file_lock.h"
#include "platform/io/ini_file.h"
#include "platform/io/other_user.h"
#include "platform/io/paths.h"
#include "platform/io/permissions_hold.h"
#include "platform/text/cp1250.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"
#include "settings/settings_dialog.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::PermissionsHold;
using platform::testing::TempFolder;

// Windows sharing "Nastavení.ini" and the recent-file lists.
class SharedSettings : public kvelbor::testing::SharedProgramFolderTest {
 protected:
  // A document whose companion INI keeps the column layout with it.
  std::string perDocumentFile() {
    start();
    form->uns->setCaption("1");
    const std::string path = folder / "a.ucet";
    saveAs(path);
    app.reset();
    return path;
  }

  // A lock file of another user with these permission bits; where this
  // user cannot make a file of another, one of its own that gives its owner
  // only what the bits give others. The windows see it with the file
  // permissions in force (PermissionsHold).
  void makeOthersLockFile(mode_t mode) const {
    const std::string lock = folder / ".Nastavení.lock";
    TempFolder::write(lock, "");
    if (::geteuid() != 0 || ::chown(lock.c_str(), platform::testing::kFileOwner, platform::testing::kFileOwner) != 0) {
      const mode_t others = mode & 07;
      mode = (others << 6) | (others << 3) | others;
    }
    ::chmod(lock.c_str(), mode);
  }

  // The settings files as a window that saved a document and closed left
  // them, and then the lock file as `make` makes it (a folder, another
  // user's file, ...).
  void settingsOfAClosedWindowWithLock(const std::function<void()>& make) {
    const std::string lock = folder / ".Nastavení.lock";
    removeSettingsFiles();
    std::filesystem::remove_all(lock);
    {
      std::unique_ptr<Program> first = startWindow();
      saveDocument(*first, folder / "a.ucet");
      first->form->close();
    }
    std::filesystem::remove(lock);
    make();
  }

  // The row of the file's key [section] key.
  static const Setting& settingRow(const std::string& section, const std::string& key) {
    for (const Setting& row : programSettings())
      if (row.section == section && row.key == key) return row;
    throw std::logic_error("no setting [" + section + "] " + key);
  }
};

// Window A opens a document that keeps its own settings, so its close leaves
// the column groups out; window B sorts its journal by "Příjmy" and window C
// widens a column. Whatever order they close in, what B and C changed stays,
// and so does what A changed ("Ukládat část nastavení").
TEST_F(SharedSettings, APerDocumentWindowKeepsWhatOtherWindowsWroteInEveryCloseOrder) {
  const std::string document = perDocumentFile();
  for (const bool fileBefore : {false, true}) {
    for (const int windows : {2, 3}) {
      std::vector<int> order(static_cast<std::size_t>(windows));
      for (int i = 0; i < windows; ++i) order[static_cast<std::size_t>(i)] = i;
      do {
        std::string trace = fileBefore ? "file before, close" : "no file before, close";
        for (int i : order) trace += " " + std::string(1, static_cast<char>('A' + i));
        SCOPED_TRACE(trace);
        removeSettingsFiles();
        if (fileBefore) startWindow()->form->close();

        std::vector<std::unique_ptr<Program>> programs;
        for (int i = 0; i < windows; ++i) programs.push_back(startWindow());
        Program& a = *programs[0];
        a.desktop.answerFileDialog(document);
        a.form->commands.Otevrit->click();
        ASSERT_EQ(a.form->uns->caption(), "1");
        programs[1]->form->Panel5->click();  // "Příjmy"
        ASSERT_EQ(programs[1]->form->serazenopodle->caption(), "3");
        if (windows == 3) programs[2]->form->ns[5]->setValue(77);

        for (int i : order) {
          programs[static_cast<std::size_t>(i)]->form->close();
          ASSERT_TRUE(programs[static_cast<std::size_t>(i)]->app->terminated());
        }
        EXPECT_EQ(setting("Seřazení", "2a"), "3");
        if (windows == 3) {
          EXPECT_EQ(setting("Šířka", "5"), "77");
        }
        EXPECT_EQ(setting("Nastavení", "Ukládat část nastavení"), "1");
        // Window A never had the column groups that B wrote into a new file.
        if (!fileBefore) {
          for (const char* section : {"Názvy", "Šířka", "Barva", "Seřazení"})
            EXPECT_TRUE(IniFile(folder / "Nastavení.ini").sectionExists(section)) << section;
        }
      } while (std::next_permutation(order.begin(), order.end()));
    }
  }
}

// Alone, the per-document window leaves the column groups out of the file it
// read them from, as a whole write would.
TEST_F(SharedSettings, APerDocumentWindowAloneRemovesTheColumnGroupsItRead) {
  const std::string document = perDocumentFile();
  startWindow()->form->close();
  std::unique_ptr<Program> a = startWindow();
  a->desktop.answerFileDialog(document);
  a->form->commands.Otevrit->click();
  a->form->close();
  const IniFile written(folder / "Nastavení.ini");
  for (const char* section : {"Názvy", "Šířka", "Barva", "Seřazení"}) EXPECT_FALSE(written.sectionExists(section)) << section;
  EXPECT_EQ(written.readString("Nastavení", "Ukládat část nastavení", ""), "1");
}

// A value the window corrected on reading is written back at its close,
// unless another window wrote that key since.
TEST_F(SharedSettings, AValueCorrectedOnReadingIsWrittenBack) {
  for (const bool otherWroteIt : {false, true}) {
    SCOPED_TRACE(otherWroteIt ? "another window wrote the key" : "alone");
    removeSettingsFiles();
    writeSettings("[Nastavení]\r\nUkládat část nastavení=0\r\nDPH=ano\r\n[Šířka]\r\n19=5\r\n20=abc\r\n");
    std::unique_ptr<Program> first = startWindow();
    ASSERT_EQ(first->form->ns[19]->value(), 10);
    if (otherWroteIt) {
      std::unique_ptr<Program> second = startWindow();
      second->form->ns[19]->setValue(44);
      second->form->close();
    }
    first->form->close();
    EXPECT_EQ(setting("Šířka", "19"), otherWroteIt ? "44" : "10");
    EXPECT_EQ(setting("Šířka", "20"), std::to_string(first->form->ns[20]->value()));
    EXPECT_EQ(setting("Nastavení", "DPH"), "1");
  }
}

// "Ukládat část nastavení" chooses where the column layout lives: only "0"
// and "1" are taken, anything else keeps the program-wide "0", and the close
// writes the value in force back.
TEST_F(SharedSettings, OnlyZeroAndOneChooseWhereTheColumnLayoutLives) {
  const struct {
    const char* lines;
    const char* perDocument;
  } cases[] = {
      {"Ukládat část nastavení=2\r\n", "0"},
      {"Ukládat část nastavení=-1\r\n", "0"},
      {"Ukládat část nastavení=00\r\n", "0"},
      {"Ukládat část nastavení=ano\r\n", "0"},
      {"Ukládat část nastavení=\r\n", "0"},
      {"Ukládat část nastavení=ano\r\nUkládat část nastavení=1\r\n", "0"},  // the first line counts
      {"Ukládat část nastavení=0\r\nUkládat část nastavení=1\r\n", "0"},
      {"Ukládat část nastavení=\"1\"\r\n", "1"},
      {"Ukládat část nastavení=1\r\n", "1"},
      {"Ukládat část nastavení=0\r\n", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    removeSettingsFiles();
    writeSettings(std::string("[Nastavení]\r\n") + c.lines + "[Názvy]\r\n1=Tržby\r\n[Šířka]\r\n1=66\r\n");
    std::unique_ptr<Program> window = startWindow();
    EXPECT_EQ(window->form->uns->caption(), c.perDocument);
    const bool programWide = std::string(c.perDocument) == "0";
    // Program-wide, the stored title and width are in force.
    EXPECT_EQ(window->form->label7->caption(), programWide ? "Tržby" : "Příjmy");
    EXPECT_EQ(window->form->ns[1]->value() == 66, programWide);
    window->form->close();
    EXPECT_EQ(setting("Nastavení", "Ukládat část nastavení"), c.perDocument);
  }
}

// A close cancelled at the save question has merged the recent-file lists
// with another window's; the close that follows merges again with what the
// files hold then.
TEST_F(SharedSettings, ACancelledCloseThenACloseKeepAnotherWindowsRecentFiles) {
  removeSettingsFiles();
  std::unique_ptr<Program> a = startWindow();
  std::unique_ptr<Program> b = startWindow();
  b->desktop.answerFileDialog(folder / "b.ucet");
  b->form->commands.Ulozitjako->click();
  b->form->close();
  EXPECT_EQ(recentPaths(), folder / "b.ucet\r\n");

  a->desktop.answerFileDialog(folder / "a.ucet");
  a->form->commands.Ulozitjako->click();
  a->form->commands.novystavnaucte->click();
  a->form->konecse->setCaption("BYLA EDITACE");  // a record entered
  const auto question = [](const MessageBoxRequest& m) { return m.caption == "Ukončení programu"; };
  a->desktop.answerMessagesWhere(question, MessageResult::Cancel);
  a->form->close();
  ASSERT_FALSE(a->app->terminated());
  // A's document is new to the list B wrote: it goes to its end.
  const std::string both = folder / "b.ucet\r\n" + folder / "a.ucet\r\n";
  EXPECT_EQ(recentPaths(), both);

  a->desktop.answerMessagesWhere(question, MessageResult::No);
  a->form->close();
  ASSERT_TRUE(a->app->terminated());
  EXPECT_EQ(recentPaths(), both);
  EXPECT_EQ(recentNames(), "b.ucet\r\na.ucet\r\n");
}

// Windows of several programs closing at the same moment (as at logout) each
// read, merge and replace the files in turn: nothing one of them wrote is
// lost, and the two lists line up.
TEST_F(SharedSettings, ClosesAtTheSameMomentLoseNothing) {
  constexpr int kPrograms = 4;
  for (int round = 0; round < 15; ++round) {
    SCOPED_TRACE(round);
    removeSettingsFiles();
    std::vector<int> widths;
    {
      std::unique_ptr<Program> first = startWindow();
      for (int n = 0; n < kPrograms; ++n) widths.push_back(first->form->ns[n + 1]->value() + 1 + n);
      first->form->close();
    }
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int n = 0; n < kPrograms; ++n) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(go[1]);
        std::unique_ptr<Program> program = startWindow();
        // Each program saves a document of its own and changes a setting of
        // its own.
        const std::string name = "doc" + std::to_string(n) + ".ucet";
        program->desktop.answerFileDialog(folder / name);
        program->form->commands.Ulozitjako->click();
        program->form->ns[n + 1]->setValue(widths[static_cast<std::size_t>(n)]);
        char byte = 0;
        // All close once the parent lets them go.
        const bool released = ::read(go[0], &byte, 1) == 0;
        program->form->close();
        ::_exit(released && program->app->terminated() ? 0 : 1);
      }
      children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);  // releases every child at once
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const IniFile settings(folder / "Nastavení.ini");
    StringList paths;
    paths.setText(recentPaths());
    StringList names;
    names.setText(recentNames());
    ASSERT_EQ(paths.count(), kPrograms);
    ASSERT_EQ(names.count(), kPrograms);
    for (int n = 0; n < kPrograms; ++n) {
      EXPECT_EQ(settings.readInteger("Šířka", std::to_string(n + 1), -1), widths[static_cast<std::size_t>(n)]) << n;
      const std::string name = "doc" + std::to_string(n) + ".ucet";
      EXPECT_GE(paths.indexOf(folder / name), 0) << name;
    }
    for (int i = 0; i < kPrograms; ++i) EXPECT_EQ(extractFileName(paths.item(i)), names.item(i)) << i;
  }
}

// Window X takes the lock at its close, merges, and stalls before its files
// go in (after its merge, or after its last look, right before the
// replace). Windows Y and Z close meanwhile: they wait for the lock, and on
// once their patience is out (offering to close without their settings),
// and write nothing while X holds it. When X goes on, it writes and lets
// the lock go; Y and Z then write in turn, and every setting and document
// of the three is in the files. So also where the lock file is another
// user's, which these windows may only read: they lock it all the same.
TEST_F(SharedSettings, AWindowThatStallsWhileItHoldsTheLockMakesTheOthersWaitAndAllIsKept) {
  const PermissionsHold permissions;
  const std::string noPermissions = permissions.whyNot();
  for (int variant = 0; variant < 8; ++variant) {
    const bool filesBefore = (variant & 2) != 0;
    const bool beforeReplace = (variant & 1) != 0;
    const bool readOnlyLock = (variant & 4) != 0;
    SCOPED_TRACE(std::string(filesBefore ? "files before" : "no files before") +
                 (beforeReplace ? ", stalls right before the replace" : ", stalls after the merge") +
                 (readOnlyLock ? ", a lock file that may only be read" : ""));
    if (readOnlyLock && !noPermissions.empty()) {
      std::cout << "skipped: " << noPermissions << "\n";
      continue;
    }
    removeSettingsFiles();
    std::filesystem::remove(folder / ".Nastavení.lock");
    if (readOnlyLock) makeOthersLockFile(0644);
    if (filesBefore) {
      std::unique_ptr<Program> first = startWindow();
      saveDocument(*first, folder / "a.ucet");
      first->form->close();
    }
    std::vector<std::unique_ptr<Program>> programs;
    std::vector<int> widths;
    for (int n = 0; n < 3; ++n) {
      programs.push_back(startWindow());
      Program& p = *programs.back();
      p.form->ns[n + 1]->setValue(p.form->ns[n + 1]->value() + 11 + n);
      widths.push_back(p.form->ns[n + 1]->value());
      saveDocument(p, folder / (std::string(1, static_cast<char>('x' + n)) + ".ucet"));
      p.form->setSettingsLockPatience(std::chrono::milliseconds(0));
    }
    // Y and Z close on threads of their own, as programs of their own would.
    std::atomic<bool> waited[3] = {false, false, false};
    std::atomic<bool> ended[3] = {false, false, false};
    std::vector<std::jthread> closing;
    bool stalled = false;
    const auto othersClose = [&] {
      if (std::exchange(stalled, true)) return;
      const auto before = settingsFiles();
      for (const int n : {1, 2}) {
        programs[static_cast<std::size_t>(n)]->desktop.onStillWaiting([&waited, n] {
          waited[n] = true;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        closing.emplace_back([&, n] {
          programs[static_cast<std::size_t>(n)]->form->close();
          ended[n] = true;
        });
      }
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (!((waited[1] || ended[1]) && (waited[2] || ended[2])) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      EXPECT_TRUE(waited[1] && waited[2]);
      EXPECT_FALSE(ended[1] || ended[2]);
      EXPECT_EQ(settingsFiles(), before) << "written without the lock";
    };
    SharedFilesPauses stall;
    (beforeReplace ? stall.beforeReplace : stall.afterMerge) = othersClose;
    programs[0]->form->setSettingsPauses(stall);
    programs[0]->form->close();
    closing.clear();
    ASSERT_TRUE(stalled);
    for (const auto& p : programs) ASSERT_TRUE(p->app->terminated());
    for (const int n : {1, 2})
      EXPECT_EQ(programs[static_cast<std::size_t>(n)]->desktop.waits(),
                (std::vector<std::string>{kSettingsWaitText, kSettingsNoAnswerText}));

    const IniFile settings(folder / "Nastavení.ini");
    for (int n = 0; n < 3; ++n)
      EXPECT_EQ(settings.readInteger("Šířka", std::to_string(n + 1), -1), widths[static_cast<std::size_t>(n)]) << n;
    StringList paths;
    paths.setText(recentPaths());
    EXPECT_EQ(paths.count(), filesBefore ? 4 : 3);
    for (const char* name : {"x.ucet", "y.ucet", "z.ucet"}) EXPECT_GE(paths.indexOf(folder / name), 0) << name;
    expectCaptionsInStepWithTheLists();
  }
}

// A wait for the lock another window holds: how long the waiting window's
// patience is, and whether its user gives up once it is out.
struct LockWaitCase {
  const char* description;
  std::chrono::milliseconds patience;
  bool givesUp;
};

// A window that finds the lock held at its close waits for it and shows
// that it waits; once its patience is out, the note also says that the
// other window does not answer and offers to close without the settings.
// Once the other lets the lock go, the window writes everything; a user
// who gives up ends the window, and nothing is written.
TEST_F(SharedSettings, AWindowWaitingForTheLockAtCloseWritesOnceItIsLetGoOrEndsWithoutWritingWhenGivenUp) {
  const LockWaitCase cases[] = {
      {"let go within the patience", FileLock::kPatience, false},
      {"let go after the patience", std::chrono::milliseconds(0), false},
      {"given up", std::chrono::milliseconds(0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    removeSettingsFiles();
    std::unique_ptr<Program> window = startWindow();
    window->form->ns[7]->setValue(window->form->ns[7]->value() + 3);
    saveDocument(*window, folder / "a.ucet");
    window->form->setSettingsLockPatience(c.patience);
    std::optional<FileLock> other(std::in_place, folder / ".Nastavení.lock");
    ASSERT_TRUE(other->held());
    bool shownWhileWaiting = false;
    std::string offered;
    window->desktop.onStillWaiting([&] {
      shownWhileWaiting = window->desktop.waiting();
      offered = window->desktop.giveUpOffered();
      if (c.givesUp)
        window->desktop.giveUp();
      else
        other.reset();
    });
    window->form->close();
    ASSERT_TRUE(window->app->terminated());
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_FALSE(window->desktop.waiting());
    if (c.patience == FileLock::kPatience) {
      EXPECT_EQ(window->desktop.waits(), std::vector<std::string>{kSettingsWaitText});
      EXPECT_EQ(offered, "");
    } else {
      EXPECT_EQ(window->desktop.waits(), (std::vector<std::string>{kSettingsWaitText, kSettingsNoAnswerText}));
      EXPECT_EQ(offered, "Zavřít bez uložení nastavení");
    }
    if (c.givesUp) {
      EXPECT_EQ(settingsFiles(), decltype(settingsFiles())(3)) << "nothing written";
    } else {
      EXPECT_EQ(setting("Šířka", "7"), std::to_string(window->form->ns[7]->value()));
      EXPECT_EQ(recentPaths(), folder / "a.ucet\r\n");
    }
  }
}

// "Ok" of the settings dialog while another window holds the lock and does
// not answer: giving up leaves the change in the window, unwritten, and the
// close writes it.
TEST_F(SharedSettings, AChangeOfTheSettingsDialogGivenUpWaitingForIsWrittenAtClose) {
  removeSettingsFiles();
  std::unique_ptr<Program> window = startWindow();
  window->form->setSettingsLockPatience(std::chrono::milliseconds(0));
  std::optional<FileLock> other(std::in_place, folder / ".Nastavení.lock");
  ASSERT_TRUE(other->held());
  std::string offered;
  window->desktop.onStillWaiting([&] {
    offered = window->desktop.giveUpOffered();
    window->desktop.giveUp();
  });
  window->desktop.onModal<Tnastav>([&](Tnastav& d) {
    window->desktop.input(*d.ListBox1, [&] { d.ListBox1->userClickItem(7); });
    Edit& name = namedComponent<Edit>(d, "nazev");
    window->desktop.input(name, [&] { name.userSetText("Firma s.r.o."); });
    window->desktop.focus(*d.ListBox1);
    window->desktop.click(*d.Button17);
  });
  window->desktop.pick(*window->form->commands.nastavenip);
  EXPECT_EQ(offered, "Uložit nastavení až při zavření");
  EXPECT_EQ(window->form->currentProgramSettings().text("nazev"), "Firma s.r.o.");
  EXPECT_FALSE(std::filesystem::exists(folder / "Nastavení.ini"));

  other.reset();
  window->form->close();
  ASSERT_TRUE(window->app->terminated());
  std::unique_ptr<Program> fresh = startWindow();
  EXPECT_EQ(fresh->form->currentProgramSettings().text("nazev"), "Firma s.r.o.");
  fresh->form->close();
}

// A lock file that cannot be opened at all (another user's that only its
// owner may read, or a folder at its name): written without the lock, the
// windows could undo each other's settings, so nothing is written. Each
// window says why once, at the settings dialog's "Ok" or at its close,
// whichever comes first, naming the files it had to write there (at close
// the lists too, with a document of its own to list); the files stay as
// they were.
TEST_F(SharedSettings, ALockFileThatCannotBeOpenedLeavesTheFilesAndEachWindowSaysWhyOnce) {
  const PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  const std::string lock = folder / ".Nastavení.lock";
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"another user's, only for its owner", [&] { makeOthersLockFile(0600); }},
      {"a folder", [&] { std::filesystem::create_directory(lock); }},
  };
  const std::string cause = "Do souboru „" + lock + "“ nelze zapisovat.";
  const std::string settingsOnly = "Soubor „" + folder / "Nastavení.ini" + "“ nelze zapsat.\r" + cause;
  const std::string withLists = "Soubor „" + folder / "Nastavení.ini" + "“ nelze zapsat.\rSoubor „" +
                                folder / "Zkrácená cesta.dat" + "“ nelze zapsat.\rSoubor „" + folder /
                                "Celá cesta.dat" + "“ nelze zapsat.\r" + cause;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settingsOfAClosedWindowWithLock(c.make);
    const auto before = settingsFiles();

    std::vector<std::unique_ptr<Program>> programs;
    for (int n = 0; n < 2; ++n) {
      programs.push_back(startWindow());
      Program& p = *programs.back();
      p.desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
      p.form->ns[n + 1]->setValue(p.form->ns[n + 1]->value() + 7);
      saveDocument(p, folder / (std::string(1, static_cast<char>('x' + n)) + ".ucet"));
    }
    // The first window changes the firm's name in the settings dialog.
    Program& first = *programs[0];
    first.desktop.onModal<Tnastav>([&](Tnastav& d) {
      first.desktop.input(*d.ListBox1, [&] { d.ListBox1->userClickItem(7); });
      Edit& name = namedComponent<Edit>(d, "nazev");
      first.desktop.input(name, [&] { name.userSetText("Firma s.r.o."); });
      first.desktop.focus(*d.ListBox1);
      first.desktop.click(*d.Button17);
    });
    first.desktop.pick(*first.form->commands.nastavenip);
    EXPECT_EQ(first.form->currentProgramSettings().text("nazev"), "Firma s.r.o.");
    EXPECT_EQ(settingsFiles(), before);
    // The first window told it at "Ok", the second at its close.
    const std::string told[] = {settingsOnly, withLists};
    for (std::size_t n = 0; n < programs.size(); ++n) {
      Program& p = *programs[n];
      p.form->close();
      ASSERT_TRUE(p.app->terminated());
      std::vector<std::string> shown;
      for (const auto& m : p.desktop.messages()) {
        if (m.caption == "Chyba") shown.push_back(m.text);
      }
      EXPECT_EQ(shown, std::vector<std::string>{told[n]});
    }
    EXPECT_EQ(settingsFiles(), before) << "written without the lock";
    std::filesystem::remove_all(lock);
  }
}

// Each of the three files is a write of its own: at close, one that cannot
// be written is named, alone, and the others go in all the same. So a
// read-only settings file (in a folder the window may write) keeps the
// recent-file lists from nothing, and a folder standing at a list file
// keeps neither the settings file nor the other list.
TEST_F(SharedSettings, EachSettingsFileIsWrittenOnItsOwnAndOnlyOneThatFailsIsNamed) {
  const PermissionsHold permissions;
  const std::string settingsFile = folder / "Nastavení.ini";
  const std::string shortNames = folder / "Zkrácená cesta.dat";
  const std::string fullPaths = folder / "Celá cesta.dat";
  const std::string oldSettings = "[Šířka]\r\n3=120\r\n";
  const struct {
    const char* name;
    bool readOnlySettings;
    const char* folderAt;  // a folder standing at this list file
    std::vector<std::string> message;
  } cases[] = {
      {"a read-only settings file", true, nullptr,
       {"Do souboru „" + settingsFile + "“ nelze zapisovat."}},
      {"a folder at the full paths", false, "Celá cesta.dat",
       {"Do souboru „" + fullPaths + "“ nelze zapisovat."}},
      {"a folder at the short names", false, "Zkrácená cesta.dat",
       {"Do souboru „" + shortNames + "“ nelze zapisovat."}},
      {"a read-only settings file and a folder at the full paths", true, "Celá cesta.dat",
       {"Do souboru „" + settingsFile + "“ nelze zapisovat.\r\rDo souboru „" + fullPaths + "“ nelze zapisovat."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.readOnlySettings && !permissions.whyNot().empty()) {
      std::cout << "skipped: " << permissions.whyNot() << "\n";
      continue;
    }
    removeSettingsFiles();
    std::filesystem::remove_all(shortNames);
    std::filesystem::remove_all(fullPaths);
    writeSettings(oldSettings);
    if (c.readOnlySettings) ::chmod(settingsFile.c_str(), 0444);
    if (c.folderAt) std::filesystem::create_directory(folder / c.folderAt);

    std::unique_ptr<Program> window = startWindow();
    window->desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
    saveDocument(*window, folder / "a.ucet");
    ASSERT_EQ(window->form->ns[3]->value(), 120);
    window->form->ns[3]->setValue(127);
    window->form->close();
    ASSERT_TRUE(window->app->terminated());

    std::vector<std::string> shown;
    for (const auto& m : window->desktop.messages())
      if (m.caption == "Chyba") shown.push_back(m.text);
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(setting("Šířka", "3"), c.readOnlySettings ? "120" : "127");
    const std::string folderAt = c.folderAt ? c.folderAt : "";
    if (folderAt != "Zkrácená cesta.dat") {
      EXPECT_EQ(fromCp1250(TempFolder::read(shortNames)), "a.ucet\r\n");
    }
    if (folderAt != "Celá cesta.dat") {
      EXPECT_EQ(recentPaths(), folder / "a.ucet\r\n");
    }
    ::chmod(settingsFile.c_str(), 0644);
    if (c.folderAt) std::filesystem::remove(folder / c.folderAt);
  }
}

// Deleting the settings files takes the lock of their writers: while
// another window holds it, nothing is deleted and the window shows that it
// waits; once it is let go, the files go. A user who gives up waiting keeps
// them, and the menu keeps its files.
TEST_F(SharedSettings, DeletingTheSettingsWaitsForAnotherWindowHoldingTheLock) {
  const LockWaitCase cases[] = {
      {"let go within the patience", FileLock::kPatience, false},
      {"given up", std::chrono::milliseconds(0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    removeSettingsFiles();
    {
      std::unique_ptr<Program> first = startWindow();
      saveDocument(*first, folder / "a.ucet");
      first->form->close();
    }
    const auto before = settingsFiles();
    ASSERT_EQ(std::count(before.begin(), before.end(), std::nullopt), 0);
    std::unique_ptr<Program> window = startWindow();
    window->form->setSettingsLockPatience(c.patience);
    std::optional<FileLock> other(std::in_place, folder / ".Nastavení.lock");
    ASSERT_TRUE(other->held());
    // The lock is let go (or the wait given up) at the first look, so the
    // wait is over at the next; a wait that goes on regardless is given up
    // after a bound, and fails.
    int looks = 0;
    bool keptWhileHeld = false;
    std::string offered;
    window->desktop.onStillWaiting([&] {
      if (++looks > 1000) {
        window->desktop.giveUp();
        return;
      }
      if (looks > 1) return;
      keptWhileHeld = settingsFiles() == before;
      offered = window->desktop.giveUpOffered();
      if (c.givesUp)
        window->desktop.giveUp();
      else
        other.reset();
    });
    deleteConfiguration(*window);
    EXPECT_EQ(looks, 1);
    EXPECT_TRUE(keptWhileHeld) << "deleted while another window held the lock";
    EXPECT_FALSE(window->desktop.waiting());
    if (c.givesUp) {
      EXPECT_EQ(window->desktop.waits(), (std::vector<std::string>{kSettingsWaitText, kSettingsNoAnswerText}));
      EXPECT_EQ(offered, "Nemazat konfigurační soubory");
      EXPECT_EQ(settingsFiles(), before);
      EXPECT_EQ(window->form->commands.posledni[0]->hint(), folder / "a.ucet");
      EXPECT_EQ(window->desktop.messages().size(), 1u) << "only the question";
    } else {
      EXPECT_EQ(window->desktop.waits(), std::vector<std::string>{kSettingsWaitText});
      EXPECT_EQ(settingsFiles(), decltype(before)(3));
      ASSERT_FALSE(window->desktop.messages().empty());
      EXPECT_EQ(window->desktop.messages().back().text, "Konfigurační soubory byly smazány");
    }
    other.reset();
    window->form->close();
  }
}

// Where the lock file cannot be opened at all, deleting the settings files
// could cut into another window's write: none is deleted, and the window
// says so, naming the cause, in one message at every press. Having told
// the cause, the window closes without a second box about the lock.
TEST_F(SharedSettings, ALockFileThatCannotBeOpenedKeepsTheSettingsFromDeletion) {
  const PermissionsHold permissions;
  const std::string noPermissions = permissions.whyNot();
  const std::string lock = folder / ".Nastavení.lock";
  const struct {
    const char* name;
    bool needsPermissions;
    std::function<void()> make;
  } cases[] = {
      {"a folder", false, [&] { std::filesystem::create_directory(lock); }},
      {"another user's, only for its owner", true, [&] { makeOthersLockFile(0600); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsPermissions && !noPermissions.empty()) {
      std::cout << "skipped: " << noPermissions << "\n";
      continue;
    }
    settingsOfAClosedWindowWithLock(c.make);
    const auto before = settingsFiles();
    std::unique_ptr<Program> window = startWindow();
    const std::string refused = "Konfigurační soubory nebyly smazány.\rDo souboru „" + lock + "“ nelze zapisovat.";
    const auto errorsShown = [&] {
      std::vector<std::string> shown;
      for (const auto& m : window->desktop.messages())
        if (m.caption == "Chyba") shown.push_back(m.text);
      return shown;
    };
    deleteConfiguration(*window);
    EXPECT_EQ(settingsFiles(), before);
    EXPECT_EQ(errorsShown(), std::vector<std::string>{refused});
    EXPECT_EQ(window->form->commands.posledni[0]->hint(), folder / "a.ucet");
    deleteConfiguration(*window);
    EXPECT_EQ(errorsShown(), (std::vector<std::string>{refused, refused}));
    window->desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
    window->form->ns[2]->setValue(window->form->ns[2]->value() + 5);
    window->form->close();
    ASSERT_TRUE(window->app->terminated());
    EXPECT_EQ(errorsShown(), (std::vector<std::string>{refused, refused})) << "the lock told twice";
    EXPECT_EQ(settingsFiles(), before);
    std::filesystem::remove_all(lock);
  }
}

// A lock file this user may only read (another user's) still locks, but
// cannot count the deletion, and the other windows would not learn of it:
// none is deleted, and the window says why; its close writes its settings
// under that lock as ever.
TEST_F(SharedSettings, ALockFileThatMayOnlyBeReadKeepsTheSettingsFromDeletion) {
  const PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  const std::string lock = folder / ".Nastavení.lock";
  settingsOfAClosedWindowWithLock([&] { makeOthersLockFile(0644); });
  const auto before = settingsFiles();
  std::unique_ptr<Program> window = startWindow();
  deleteConfiguration(*window);
  EXPECT_EQ(settingsFiles(), before);
  std::vector<std::string> errors;
  for (const auto& m : window->desktop.messages())
    if (m.caption == "Chyba") errors.push_back(m.text);
  EXPECT_EQ(errors, std::vector<std::string>{"Konfigurační soubory nebyly smazány.\rDo souboru „" + lock +
                                             "“ nelze zapisovat."});
  EXPECT_EQ(window->form->commands.posledni[0]->hint(), folder / "a.ucet");
  const int width = window->form->ns[2]->value() + 5;
  window->form->ns[2]->setValue(width);
  window->form->close();
  ASSERT_TRUE(window->app->terminated());
  EXPECT_EQ(window->desktop.messages().size(), 2u) << "only the question and the refusal";
  EXPECT_EQ(setting("Šířka", "2"), std::to_string(width));
  EXPECT_EQ(recentPaths(), folder / "a.ucet\r\n");
  ::chmod(lock.c_str(), 0644);
  std::filesystem::remove(lock);
}

// Between two writes of a window something damages the files: the settings
// file gets the key the window changed a second time, before its own line,
// and the list file loses the window's document. The window's own changes
// win: after its close, the file and a fresh program read them.
TEST_F(SharedSettings, AWindowsOwnChangesWinOverFilesDamagedBetweenItsWrites) {
  removeSettingsFiles();
  std::unique_ptr<Program> window = startWindow();
  const Setting& row = settingRow("Šířka", "56");
  setSettingValue(*window->form, row, "123");
  ASSERT_EQ(settingValue(*window->form, row), "123");
  saveDocument(*window, folder / "a.ucet");
  window->form->puoClick();
  ASSERT_EQ(setting("Šířka", "56"), "123");

  std::string text = fromCp1250(TempFolder::read(folder / "Nastavení.ini"));
  const std::size_t section = text.find("[Šířka]\r\n");
  ASSERT_NE(section, std::string::npos);
  text.insert(section + std::string("[Šířka]\r\n").size(), "56=56\r\n");
  writeSettings(text);
  ASSERT_EQ(setting("Šířka", "56"), "56");
  TempFolder::write(folder / "Celá cesta.dat", "\x01\x02\r\n");

  window->form->close();
  ASSERT_TRUE(window->app->terminated());
  EXPECT_EQ(setting("Šířka", "56"), "123");
  EXPECT_NE(recentPaths().find(folder / "a.ucet"), std::string::npos);
  std::unique_ptr<Program> fresh = startWindow();
  EXPECT_EQ(settingValue(*fresh->form, row), "123");
  EXPECT_EQ(fresh->form->ListBox2->items().indexOf(folder / "a.ucet"), 0);
  fresh->form->close();
  expectCaptionsInStepWithTheLists();
}

// Whatever the windows changed, the captions of the recent-file items that
// the settings file keeps are those of the lists the files hold.
TEST_F(SharedSettings, TheRecentFileCaptionsStayInStepWithTheLists) {
  for (const bool firstSaved : {false, true}) {
    for (const bool zFirst : {false, true}) {
      SCOPED_TRACE(std::string(firstSaved ? "a document before" : "no document before") +
                   (zFirst ? ", Z closes first" : ", Y closes first"));
      removeSettingsFiles();
      {
        std::unique_ptr<Program> first = startWindow();
        if (firstSaved) saveDocument(*first, folder / "a.ucet");
        first->form->close();
      }
      // X changes nothing.
      std::unique_ptr<Program> x = startWindow();
      std::unique_ptr<Program> y = startWindow();
      std::unique_ptr<Program> z = startWindow();
      saveDocument(*y, folder / "y.ucet");
      saveDocument(*z, folder / "z.ucet");
      (zFirst ? z : y)->form->close();
      (zFirst ? y : z)->form->close();
      expectCaptionsInStepWithTheLists();
      x->form->close();
      expectCaptionsInStepWithTheLists();
    }
  }
}

// A window killed at its close between the two list files (the short
// names in, the full paths not yet), as a crash, a power cut or an
// out-of-memory kill leaves them: the next window lines the lists up by the
// full paths before it uses them, every recent item opens the file its
// caption names, and its close writes the lists lined up.
TEST_F(SharedSettings, AWindowKilledBetweenTheListsLeavesEveryItemOpeningTheFileItNames) {
  removeSettingsFiles();
  {
    std::unique_ptr<Program> first = startWindow();
    for (const char* name : {"f1.ucet", "f2.ucet", "n.ucet"}) saveDocument(*first, folder / name);
    first->form->close();
  }
  StringList before;
  before.setText(recentPaths());
  ASSERT_EQ(before.count(), 3);
  // A window saves the last file again, which moves it to the front, and
  // is killed right after its short names went in.
  const std::string moved = before.item(2);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::unique_ptr<Program> program = startWindow();
    saveDocument(*program, moved);
    SharedFilesPauses killed;
    killed.afterFileIn = [](std::size_t file) {
      if (file == 0) ::kill(::getpid(), SIGKILL);
    };
    program->form->setSettingsPauses(killed);
    program->form->close();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  // Out of line: the first item would read as the moved file and open the
  // one the full paths hold first.
  ASSERT_EQ(recentNames(),
            extractFileName(moved) + "\r\n" + extractFileName(before.item(0)) + "\r\n" +
                extractFileName(before.item(1)) + "\r\n");
  ASSERT_EQ(recentPaths(), before.text());

  std::unique_ptr<Program> reader = startWindow();
  const auto& items = reader->form->commands.posledni;
  int opened = 0;
  for (MenuItem* item : items) {
    if (!item->enabled()) break;
    const std::string caption = item->caption();
    SCOPED_TRACE(caption);
    item->click();
    EXPECT_EQ(reader->form->ccesta->caption(), folder / caption);
    ++opened;
  }
  EXPECT_EQ(opened, 3);
  reader->form->close();
  ASSERT_TRUE(reader->app->terminated());
  // Its close wrote the lists lined up.
  expectCaptionsInStepWithTheLists();
}

}  // namespace
}  // namespace kvelbor
