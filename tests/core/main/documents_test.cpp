#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "documents_fixture.h"
#include "main/save_progress_window.h"
#include "platform/io/ini_file.h"
#include "platform/io/paths.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/small_disk.h"
#include "platform/io/safe_file.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::mountSmallDisk;
using platform::testing::PermissionsHold;
using platform::testing::smallDiskUnavailable;
using platform::testing::TempFolder;

constexpr const char* kSaveQuestion = "Obsah účtu byl změněn.\r\rMají se provedené změny uložit ???";
constexpr const char* kSaveError = "Při ukládání souboru nastala chyba.\rZkontrolujte, zda je na disku volné místo.";
constexpr const char* kOpenError =
    "Při otevírání souboru nastala chyba.\rZkontrolujte, zda v názvu souboru není chyba.";

using Documents = kvelbor::testing::DocumentsTest;

TEST_F(Documents, SavedRecordsOfTwoJournalsOpenAgain) {
  start();
  desktop.setNow({{2024, 3, 5}, 14, 7, 9});
  fillDocument();
  const std::string path = folder / "Firma 2024.ucet";
  saveAs(path);

  EXPECT_TRUE(fileExists(path));
  EXPECT_EQ(desktop.fileDialogs().back().title, "Uložit jako");
  EXPECT_EQ(form->zcesta->caption(), "Firma 2024.ucet");
  EXPECT_EQ(form->ccesta->caption(), path);
  EXPECT_NE(form->caption().find("Firma 2024.ucet"), std::string::npos);
  EXPECT_TRUE(form->commands.Ulozit->enabled());
  EXPECT_TRUE(form->commands.ulozit1->enabled());
  EXPECT_EQ(form->sv->caption(), "5.3.2024 v 14:07:09");
  EXPECT_EQ(form->pz->caption(), "5.3.2024 v 14:07:09");
  EXPECT_FALSE(form->documentModified());
  EXPECT_EQ(form->ListBox2->items().items(), std::vector<std::string>{path});
  EXPECT_EQ(form->ListBox1->items().items(), std::vector<std::string>{"Firma 2024.ucet"});
  // The progress runs in the information strip and hides when done.
  EXPECT_TRUE(form->delka->visible());
  desktop.advance(1000);
  EXPECT_FALSE(form->delka->visible());
  EXPECT_FALSE(form->Label22->visible());

  // A later save keeps the created stamp and renews the last-saved one. The
  // settings file of an older version, which the companion INI replaces, goes.
  const std::string oldSettings = folder / "Firma 2024.ucet-Kvelbor.ini";
  TempFolder::write(oldSettings, "[Nastavení]\r\n");
  form->cesta2->setCaption(oldSettings);
  desktop.setNow({{2024, 3, 6}, 8, 0, 0});
  form->commands.ulozit1->click();
  EXPECT_EQ(form->sv->caption(), "5.3.2024 v 14:07:09");
  EXPECT_EQ(form->pz->caption(), "6.3.2024 v 8:00:00");
  EXPECT_FALSE(fileExists(oldSettings));
  EXPECT_TRUE(fileExists(folder / "Firma 2024.ini"));

  form->commands.novystavnaucte->click();
  ASSERT_TRUE(emptyUnnamedDocument());
  EXPECT_EQ(form->p1->text(), "0");

  desktop.answerFileDialog(path);
  form->commands.otevrit1->click();
  EXPECT_EQ(desktop.fileDialogs().back().title, "Otevřít");
  expectFilledDocument();
  EXPECT_EQ(form->zcesta->caption(), "Firma 2024.ucet");
  EXPECT_EQ(form->ccesta->caption(), path);
  EXPECT_FALSE(form->documentModified());
  EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(Documents, CommandLineFileOpensInItsLongForm) {
  start();
  fillDocument();
  saveAs(folder / "firma.ucet");

  start({folder / "sub/../firma.ucet"});
  desktop.setMainLoopScript([&] {
    desktop.advance(20);
    expectFilledDocument();
    EXPECT_EQ(form->ccesta->caption(), folder / "firma.ucet");
    EXPECT_EQ(form->OpenDialog1->fileName(), folder / "firma.ucet");
    desktop.closeBox(*form);
  });
  app->run();
}

// A document named on another machine in its own code page (Windows-1250
// "číšlo", not UTF-8) opens from the command line and is saved under the
// very bytes of its name, with its companion INI beside it and nothing else.
// The recent-file lists, which could not hold that name, leave it out.
TEST_F(Documents, ANameThatIsNotUtf8OpensAndSavesUnderItsOwnBytes) {
  start();
  fillDocument();
  const std::string path = folder / "Firma \xe8\xed\xb9lo.ucet";
  saveAs(path);
  ASSERT_TRUE(fileExists(path));
  EXPECT_TRUE(form->ListBox2->items().items().empty());
  const auto namesInFolder = [&] {
    std::set<std::string> names;
    // The program's own files share the folder; the document's are named for it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (const std::string name = entry.path().filename().string(); name.find("Firma") != std::string::npos)
        names.insert(name);
    return names;
  };
  const std::set<std::string> saved = namesInFolder();
  EXPECT_EQ(saved, (std::set<std::string>{"Firma \xe8\xed\xb9lo.ucet", "Firma \xe8\xed\xb9lo.ini"}));

  start({path});
  desktop.setMainLoopScript([&] {
    desktop.advance(20);
    expectFilledDocument();
    EXPECT_EQ(form->ccesta->caption(), path);
    form->zustatek4->setText("-30");
    form->commands.Ulozit->click();
    desktop.closeBox(*form);
  });
  app->run();
  EXPECT_TRUE(desktop.messages().empty());
  EXPECT_EQ(namesInFolder(), saved);

  start({path});
  desktop.setMainLoopScript([&] {
    desktop.advance(20);
    EXPECT_EQ(form->zustatek4->text(), "-30");
    desktop.closeBox(*form);
  });
  app->run();
}

// The save question of the close, "Nový stav na učtě" and "Otevřít", with
// each answer: "Ano" goes on only when the document was written.
TEST_F(Documents, SaveQuestionsGoOnOnlyWhenNothingIsLost) {
  enum class Action { Close, New, Open };
  enum class Answer { YesSaved, YesCancelled, YesFails, No, Cancel };
  const struct {
    Action action;
    const char* caption;
  } actions[] = {{Action::Close, "Ukončení programu"}, {Action::New, "Upozornění"}, {Action::Open, "Otevřít"}};
  const struct {
    Answer answer;
    const char* name;
    bool goesOn;
  } answers[] = {{Answer::YesSaved, "Yes, saved", true},
                 {Answer::YesCancelled, "Yes, save cancelled", false},
                 {Answer::YesFails, "Yes, save fails", false},
                 {Answer::No, "No", true},
                 {Answer::Cancel, "Cancel", false}};
  for (const auto& a : actions) {
    for (const auto& c : answers) {
      SCOPED_TRACE(std::string(a.caption) + ", " + c.name);
      const std::string saved = folder / "uložený.ucet";
      deleteFileIfExists(saved);
      const std::string other = otherFile();
      start();
      addRecords(*form->prehled, form->prehled2, 1);
      const std::size_t before = desktop.messages().size();

      desktop.answerNextMessage(c.answer == Answer::Cancel ? MessageResult::Cancel
                                : c.answer == Answer::No   ? MessageResult::No
                                                           : MessageResult::Yes);
      if (c.answer == Answer::YesSaved) desktop.answerFileDialog(saved);
      if (c.answer == Answer::YesCancelled) desktop.cancelFileDialog();
      if (c.answer == Answer::YesFails) {
        desktop.answerFileDialog(folder / "chybí/uložený.ucet");
        desktop.answerNextMessage(MessageResult::Ok);
        // The close then asks whether to end without saving: Ne.
        if (a.action == Action::Close) desktop.answerNextMessage(MessageResult::No);
      }
      if (a.action == Action::Open && c.goesOn) desktop.answerFileDialog(other);

      if (a.action == Action::Close) form->commands.Konec->click();
      if (a.action == Action::New) form->commands.novystavnaucte->click();
      if (a.action == Action::Open) form->commands.Otevrit->click();

      const auto& messages = desktop.messages();
      ASSERT_GT(messages.size(), before);
      EXPECT_EQ(messages[before].text, kSaveQuestion);
      EXPECT_EQ(messages[before].caption, a.caption);
      EXPECT_EQ(messages[before].icon, MessageIcon::Warning);
      EXPECT_EQ(messages[before].buttons, MessageButtons::YesNoCancel);
      if (c.answer == Answer::YesFails) {
        ASSERT_EQ(messages.size(), before + (a.action == Action::Close ? 3 : 2));
        EXPECT_EQ(messages[before + 1].text,
                  "Při ukládání souboru nastala chyba.\rSložka „" + folder / "chybí" + "“ neexistuje.");
      }
      EXPECT_EQ(fileExists(saved), c.answer == Answer::YesSaved);

      if (!c.goesOn) {
        // The document stays open and modified.
        EXPECT_FALSE(app->terminated());
        EXPECT_EQ(form->prehled->rowCount(), 2);
        EXPECT_EQ(form->prehled->cell(3, 0), cellText(*form->prehled, 3, 0));
        EXPECT_TRUE(form->documentModified());
        EXPECT_TRUE(form->isUnnamedDocument());
        continue;
      }
      switch (a.action) {
        case Action::Close:
          EXPECT_TRUE(app->terminated());
          break;
        case Action::New:
          EXPECT_TRUE(emptyUnnamedDocument());
          EXPECT_FALSE(form->IsModified());
          break;
        case Action::Open:
          EXPECT_EQ(form->ccesta->caption(), other);
          EXPECT_EQ(form->prehlednd->rowCount(), 2);
          EXPECT_EQ(form->prehled->rowCount(), 1);
          EXPECT_FALSE(form->documentModified());
          break;
      }
    }
  }
}

// Every way of saving the document's own file leaves it unmodified, so that
// it closes without a question; a save that failed leaves it modified.
TEST_F(Documents, ASavedDocumentClosesWithoutAQuestion) {
  enum class Route { Save, SaveButton, SaveAs };
  const struct {
    Route route;
    const char* name;
    bool fails;
  } cases[] = {
      {Route::Save, "Ctrl+S", false},        {Route::SaveButton, "tool button", false},
      {Route::SaveAs, "save as", false},     {Route::Save, "Ctrl+S, fails", true},
      {Route::SaveAs, "save as, fails", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / "firma.ucet";
    std::filesystem::remove_all(path);
    start();
    form->upsu->setCaption("0");  // a modified document is always asked for
    fillDocument();
    saveAs(path);
    form->prehled->setCell(3, 0, "Opravený text");
    form->markDocumentModified();
    // A folder where the file should be cannot be written over.
    if (c.fails) {
      deleteFileIfExists(path);
      std::filesystem::create_directory(path);
      desktop.answerNextMessage(MessageResult::Ok);
    }

    if (c.route == Route::Save) form->commands.Ulozit->click();
    if (c.route == Route::SaveButton) form->commands.ulozit1->click();
    if (c.route == Route::SaveAs) saveAs(path);

    EXPECT_EQ(form->documentModified(), c.fails);
    const std::size_t before = desktop.messages().size();
    if (c.fails) desktop.answerNextMessage(MessageResult::Cancel);
    form->commands.Konec->click();
    ASSERT_EQ(desktop.messages().size(), before + (c.fails ? 1 : 0));
    if (c.fails) {
      EXPECT_EQ(desktop.messages().back().text, kSaveQuestion);
    }
    EXPECT_EQ(app->terminated(), !c.fails);
  }
}

// The totals an opened document shows are its records' sums: wrong or
// damaged totals in its companion INI neither show nor stop the open, and the
// next save writes the right ones.
TEST_F(Documents, TotalsOfTheCompanionIniAreNeverTrusted) {
  start();
  fillDocument();  // two records: Příjmy 1,4 and 2,4
  form->prehled->setCell(5, 0, "");  // an empty cell the open fills with 0
  const std::string path = folder / "firma.ucet";
  saveAs(path);
  {
    IniFile companion(folder / "firma.ini");
    companion.writeString("Údaje", "Částka 1", "abc");
    companion.writeString("Údaje", "Částka 2", "999");
    companion.commit();
  }

  start();
  desktop.answerFileDialog(path);
  form->commands.Otevrit->click();

  EXPECT_TRUE(desktop.messages().empty());
  EXPECT_EQ(form->ccesta->caption(), path);
  EXPECT_EQ(form->Penize1->text(), "3,8");
  EXPECT_EQ(form->penize2->text(), "2,5");
  EXPECT_EQ(form->stav->panel(0).text(), "Příjmy: 3,8");
  EXPECT_EQ(form->prehled->cell(5, 0), "0");
  EXPECT_TRUE(form->commands.Novyzaznam->enabled());
  EXPECT_TRUE(form->commands.Ulozit->enabled());

  form->commands.Ulozit->click();
  EXPECT_EQ(IniFile(folder / "firma.ini").readString("Údaje", "Částka 1", ""), "3,8");
}

// One amount cell that is no number costs its column's total only, and the
// user is told which cell it is; the open completes.
TEST_F(Documents, AnUnreadableAmountIsNamedAndTheOpenCompletes) {
  start();
  fillDocument();
  form->prehled->setCell(6, 1, "12,3,4");
  const std::string path = folder / "firma.ucet";
  saveAs(path);

  start();
  desktop.answerFileDialog(path);
  desktop.answerNextMessage(MessageResult::Ok);
  form->commands.Otevrit->click();

  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text,
            "Některé částky nelze přečíst, součty jejich sloupců zůstávají beze změny:\r"
            "Neplátci DPH, Ovlivňující základ daně: záznam 2, sloupec „Materiál“");
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(form->ccesta->caption(), path);
  EXPECT_EQ(form->Penize1->text(), "3,8");
  EXPECT_EQ(form->penize2->text(), "4");
  EXPECT_EQ(form->penize3->text(), "0");
  EXPECT_EQ(form->stav->panel(0).text(), "Příjmy: 3,8");
  EXPECT_FALSE(form->documentModified());
}

// A companion INI that cannot be written is reported once, by name, in
// Czech; the data file is written, but the save counts as not done.
TEST_F(Documents, ACompanionIniThatCannotBeWrittenIsReportedAndTheSaveStops) {
  start();
  fillDocument();
  const std::string path = folder / "firma.ucet";
  std::filesystem::create_directory(folder / "firma.ini");
  desktop.answerNextMessage(MessageResult::Ok);
  saveAs(path);

  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text, "Do souboru „" + folder / "firma.ini" + "“ nelze zapisovat.");
  EXPECT_EQ(desktop.messages()[0].caption, "Chyba");
  EXPECT_TRUE(fileExists(path));
  EXPECT_TRUE(form->documentModified());
  EXPECT_EQ(form->ulozsouborlabel->caption(), "NE");

  // The close saves the named document without a question and fails the
  // same way; as the data file is written, it then asks once whether to
  // close all the same. Ano gives the book's settings up, so the question
  // opens on Ne: a bare Enter keeps the window open, "Ano" closes it.
  const std::string closeQuestion =
      "Účet je uložen, jen jeho soubor s nastavením nelze zapsat.\r\rMá se program přesto ukončit ?";
  const auto isQuestion = [&](const MessageBoxRequest& m) { return m.text == closeQuestion; };
  desktop.answerMessagesWhere([](const MessageBoxRequest& m) { return m.caption == "Chyba"; }, MessageResult::Ok);
  for (const MessageResult answer : {MessageResult::No, MessageResult::Yes}) {
    const std::size_t before = desktop.messages().size();
    if (answer == MessageResult::No)
      desktop.pressEnterAtMessagesWhere(isQuestion);
    else
      desktop.answerMessagesWhere(isQuestion, answer);
    form->commands.Konec->click();
    ASSERT_EQ(desktop.messages().size(), before + 2);
    EXPECT_EQ(desktop.messages()[before].text, desktop.messages()[0].text);
    const auto& question = desktop.messages()[before + 1];
    EXPECT_EQ(question.text, closeQuestion);
    EXPECT_EQ(question.caption, "Ukončení programu");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.focused, MessageResult::No);
    EXPECT_EQ(question.result, answer);
    EXPECT_EQ(app->terminated(), answer == MessageResult::Yes);
  }
  EXPECT_TRUE(fileExists(path));
}

// The companion INI may be read by whoever may read the data file.
TEST_F(Documents, TheCompanionIniTakesTheDataFilesPermissions) {
  start();
  fillDocument();
  const std::string path = folder / "firma.ucet";
  saveAs(path);
  for (const bool companionThere : {false, true}) {
    SCOPED_TRACE(companionThere);
    ::chmod(path.c_str(), 0600);
    if (!companionThere) deleteFileIfExists(folder / "firma.ini");
    ::chmod((folder / "firma.ini").c_str(), 0644);
    form->commands.Ulozit->click();
    EXPECT_EQ(filePermissions(folder / "firma.ini"), mode_t{0600});
  }
}

// A save beyond the file size limit (ulimit -f) or onto a full disk must not
// end the program: it gives the save message that sends the user to the
// disk, keeps the previous file and leaves no temporary file. The limit and
// the small disk are set in a child process only.
using DocumentsDeathTest = kvelbor::testing::DocumentsTest;

TEST_F(DocumentsDeathTest, AFileSizeLimitOrAFullDiskGivesTheSaveMessage) {
  const std::string disk = folder / "disk";
  ASSERT_EQ(::mkdir(disk.c_str(), 0700), 0);
  const std::string noDisk = smallDiskUnavailable(disk);
  for (const bool fullDisk : {false, true}) {
    SCOPED_TRACE(fullDisk);
    if (fullDisk && !noDisk.empty()) {
      std::cout << "no full disk: no file system of its own for a process here: " << noDisk << "\n";
      continue;
    }
    const std::string path = disk + "/firma.ucet";
    EXPECT_EXIT(
        {
          if (fullDisk) {
            if (!mountSmallDisk(disk, 65536).empty()) ::_exit(2);
            // The previous file, then as much as the disk takes.
            TempFolder::write(path, "previous");
            platform::testing::fillDisk(disk);
          } else {
            TempFolder::write(path, "previous");
          }
          start();
          fillDocument();
          if (!fullDisk) {
            struct rlimit limit {};
            limit.rlim_cur = limit.rlim_max = 100;
            ::setrlimit(RLIMIT_FSIZE, &limit);
          }
          desktop.answerNextMessage(MessageResult::Ok);
          saveAs(path);
          const bool reported = desktop.messages().size() == 1 && desktop.messages()[0].text == kSaveError;
          const std::set<std::string> left = folder.entries(disk);
          const bool kept = TempFolder::read(path) == "previous" &&
                            left == (fullDisk ? std::set<std::string>{"filler", "firma.ucet"}
                                              : std::set<std::string>{"firma.ucet"});
          ::_exit(reported && kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(Documents, CancelledSaveAsChangesNothing) {
  start();
  fillDocument();
  saveAs(folder / "firma.ucet");
  const std::string bytes = TempFolder::read(folder / "firma.ucet");
  const std::string companion = TempFolder::read(folder / "firma.ini");
  desktop.setNow({{2025, 1, 1}, 9, 0, 0});
  const std::string pz = form->pz->caption();
  addRecords(*form->prehlednd, nullptr, 1);
  form->markDocumentModified();

  desktop.cancelFileDialog();
  form->commands.ulozitjako1->click();

  EXPECT_EQ(TempFolder::read(folder / "firma.ucet"), bytes);
  EXPECT_EQ(TempFolder::read(folder / "firma.ini"), companion);
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"firma.ini", "firma.ucet"}));
  EXPECT_EQ(form->zcesta->caption(), "firma.ucet");
  EXPECT_EQ(form->SaveDialog1->fileName(), folder / "firma.ucet");
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
  EXPECT_TRUE(form->IsModified());
  EXPECT_EQ(form->pz->caption(), pz);
  EXPECT_EQ(form->ListBox2->items().count(), 1);
  EXPECT_TRUE(desktop.messages().empty());
}

// A cancelled open dialog leaves the window as it was, its document, name
// and changes included, whatever was answered to the save question before
// it: after "Ne" the changes stay unsaved, after "Ano" they were saved.
TEST_F(Documents, ACancelledOpenDialogLeavesTheWindowAsItWas) {
  const std::string path = folder / "firma.ucet";
  for (const MessageResult answer : {MessageResult::No, MessageResult::Yes}) {
    SCOPED_TRACE(answer == MessageResult::Yes ? "Ano" : "Ne");
    deleteFileIfExists(path);
    start();
    fillDocument();
    saveAs(path);
    addRecords(*form->prehlednd, nullptr, 1);
    const std::string title = form->caption();
    const std::string bytes = TempFolder::read(path);

    desktop.answerNextMessage(answer);
    if (answer == MessageResult::Yes) desktop.answerFileDialog(path);
    desktop.cancelFileDialog();
    form->commands.Otevrit->click();

    EXPECT_EQ(desktop.messages().back().text, kSaveQuestion);
    EXPECT_EQ(form->zcesta->caption(), "firma.ucet");
    EXPECT_EQ(form->ccesta->caption(), path);
    EXPECT_EQ(form->caption(), title);
    EXPECT_EQ(form->prehled->rowCount(), 3);
    EXPECT_EQ(form->prehledpl->rowCount(), 2);
    EXPECT_EQ(form->prehlednd->rowCount(), 2);
    EXPECT_EQ(form->prehlednd->cell(3, 0), cellText(*form->prehlednd, 3, 0));
    EXPECT_EQ(form->p1->text(), "150,5");
    EXPECT_EQ(form->documentModified(), answer == MessageResult::No);
    EXPECT_EQ(TempFolder::read(path) == bytes, answer == MessageResult::No);
  }
}

// A save that cannot make its file says why, and writes nothing: the
// folder does not exist (a mistyped folder, a path through a file), the
// folder or the file there may not be written. The document keeps its own
// file and stays modified.
TEST_F(Documents, AFileThatCannotBeCreatedSaysWhyAndLeavesTheOldFileAndTheDocument) {
  start();
  fillDocument();
  const std::string path = folder / "firma.ucet";
  saveAs(path);
  const std::string bytes = TempFolder::read(path);
  addRecords(*form->prehlednd, nullptr, 1);

  std::filesystem::create_directory(folder / "složka.ucet");
  std::filesystem::create_directory(folder / "zamčená");
  ::chmod((folder / "zamčená").c_str(), 0555);
  TempFolder::write(folder / "jen ke čtení.ucet", "cizí");
  ::chmod((folder / "jen ke čtení.ucet").c_str(), 0444);
  const std::set<std::string> before = folder.entries();
  const PermissionsHold permissions;
  const std::string noPermissions = permissions.whyNot();
  const std::string failed = "Při ukládání souboru nastala chyba.\r";
  const struct {
    std::string target;
    std::string message;
    bool needsPermissions = false;
  } cases[] = {
      {folder / "chybí/firma.ucet", failed + "Složka „" + folder / "chybí" + "“ neexistuje."},
      {folder / "firma.ucet/kopie.ucet", failed + "Složka „" + path + "“ neexistuje."},
      {folder / "zamčená/kopie.ucet", failed + "Do složky „" + folder / "zamčená" + "“ nelze zapisovat.", true},
      {folder / "jen ke čtení.ucet", failed + "Do souboru „" + folder / "jen ke čtení.ucet" + "“ nelze zapisovat.",
       true},
      {folder / "složka.ucet", failed + "Do souboru „" + folder / "složka.ucet" + "“ nelze zapisovat."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    if (c.needsPermissions && !noPermissions.empty()) {
      std::cout << "skipped: " << noPermissions << "\n";
      continue;
    }
    desktop.answerFileDialog(c.target);
    desktop.answerNextMessage(MessageResult::Ok);
    form->commands.Ulozitjako->click();

    ASSERT_FALSE(desktop.messages().empty());
    EXPECT_EQ(desktop.messages().back().text, c.message);
    EXPECT_EQ(desktop.messages().back().caption, "Chyba");
    EXPECT_EQ(desktop.messages().back().icon, MessageIcon::Error);
    EXPECT_EQ(TempFolder::read(path), bytes);
    EXPECT_EQ(form->ccesta->caption(), path);
    EXPECT_EQ(form->SaveDialog1->fileName(), path);
    EXPECT_EQ(form->ListBox2->items().count(), 1);
    EXPECT_TRUE(form->IsModified());
  }
  EXPECT_EQ(folder.entries(), before);
  EXPECT_TRUE(folder.entries(folder / "zamčená").empty());
  EXPECT_TRUE(folder.entries(folder / "složka.ucet").empty());
  EXPECT_EQ(TempFolder::read(folder / "jen ke čtení.ucet"), "cizí");
  ::chmod((folder / "zamčená").c_str(), 0700);
}

// A document name as long as the file system takes (250 bytes here, about
// 120 Czech letters) saves with its companion and opens again; a name it
// refuses is reported as too long, and the document keeps its own file.
TEST_F(Documents, EveryNameTheFileSystemTakesSavesAndALongerOneIsReportedAsTooLong) {
  start();
  fillDocument();
  std::string stem = "a";
  while (stem.size() < 245) stem += "ř";
  const std::string path = folder / (stem + ".ucet");
  ASSERT_EQ(extractFileName(path).size(), 250u);
  saveAs(path);
  EXPECT_TRUE(desktop.messages().empty());
  EXPECT_EQ(form->ccesta->caption(), path);
  const std::set<std::string> saved{stem + ".ini", stem + ".ucet"};
  EXPECT_EQ(folder.entries(), saved);

  const std::string tooLong = folder / (stem + "řřř.ucet");
  desktop.answerNextMessage(MessageResult::Ok);
  saveAs(tooLong);
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text,
            "Při ukládání souboru nastala chyba.\rNázev souboru je příliš dlouhý, zvolte kratší název.");
  EXPECT_EQ(folder.entries(), saved);
  EXPECT_EQ(form->ccesta->caption(), path);

  form->commands.novystavnaucte->click();
  desktop.answerFileDialog(path);
  form->commands.otevrit1->click();
  expectFilledDocument();
  EXPECT_EQ(desktop.messages().size(), 1u);
}

TEST_F(Documents, DamagedFilesLeaveTheEmptyUnnamedDocument) {
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"short", std::string("\x02\x53\x02", 3)},
      {"wrong tag", std::string("\x07\x53\x02\x01", 4)},
      {"empty", ""},
      {"huge row count", std::string("\x02\x53\x04\xff\xff\xff\x7f", 7)},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const std::string path = folder / (std::string(f.name) + ".ucet");
    TempFolder::write(path, f.bytes);
    start();
    fillDocument();
    const std::size_t before = desktop.messages().size();
    desktop.answerNextMessage(MessageResult::No);
    desktop.answerFileDialog(path);
    desktop.answerNextMessage(MessageResult::Ok);
    form->commands.Otevrit->click();

    ASSERT_EQ(desktop.messages().size(), before + 2);
    EXPECT_EQ(desktop.messages().back().text, kOpenError);
    EXPECT_EQ(desktop.messages().back().caption, "Chyba");
    EXPECT_TRUE(emptyUnnamedDocument());
    EXPECT_EQ(form->p1->text(), "0");
    EXPECT_FALSE(form->documentModified());
  }
}

TEST_F(Documents, AutomaticSavingSavesTheDocumentsOwnFileOnTime) {
  start();
  form->SpinEdit2->setValue(2);
  form->startAutomaticSaving();
  addRecords(*form->prehled, form->prehled2, 1);
  const std::string unnamed = folder / "Nový.ucet";

  desktop.advance(2 * 60 * 1000 - 100);
  EXPECT_FALSE(fileExists(unnamed));
  desktop.advance(200);
  // The unnamed document goes into the program folder.
  ASSERT_TRUE(fileExists(unnamed));
  EXPECT_TRUE(form->isUnnamedDocument());
  EXPECT_TRUE(form->commands.Ulozit->enabled());
  EXPECT_EQ(form->ListBox2->items().items(), std::vector<std::string>{unnamed});
  EXPECT_TRUE(form->Timer1->enabled());

  // A named document is written over its own file, whatever the save dialog
  // was last pointed at.
  const std::string own = folder / "firma.ucet";
  saveAs(own);
  addRecords(*form->prehlednd, nullptr, 3);
  form->SaveDialog1->setFileName(folder / "cizí.ucet");
  desktop.advance(2 * 60 * 1000 + 100);
  EXPECT_FALSE(fileExists(folder / "cizí.ucet"));
  EXPECT_EQ(readDataFile(own).prehlednd.rowCount(), 4);
  EXPECT_FALSE(form->IsModified());
  EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(Documents, AutomaticSavingWaitsForAFlowUnderWay) {
  start();
  form->prubeh->setCaption("NE");
  form->SpinEdit2->setValue(1);
  // Timer1 switched on alone counts its minutes from its first tick.
  form->Timer1->setEnabled(true);
  desktop.advance(20);
  addRecords(*form->prehled, form->prehled2, 1);

  // Save as shows the progress window three times; the clock passes the
  // deadline while the first one is open.
  int windows = 0;
  std::optional<bool> unnamedWrittenDuringFlow;
  desktop.onModal<Tstavukladani>([&](Tstavukladani&) {
    ++windows;
    desktop.advance(windows == 1 ? 61 * 1000 : 1000);
    if (windows == 1) unnamedWrittenDuringFlow = fileExists(folder / "Nový.ucet");
  });
  saveAs(folder / "firma.ucet");
  EXPECT_EQ(windows, 3);
  EXPECT_EQ(unnamedWrittenDuringFlow, false);

  // The save that waited runs at the first tick after the flow: Save writes
  // the document's own file twice.
  desktop.advance(20);
  EXPECT_EQ(windows, 5);
  EXPECT_FALSE(fileExists(folder / "Nový.ucet"));
}

TEST_F(Documents, ResetGivesTheEmptyUnnamedDocument) {
  start();
  fillDocument();
  saveAs(folder / "firma.ucet");
  form->heslosouboru->setText("*ověřovatel*");
  form->konecse->setCaption("BYLA EDITACE");
  const std::string pz = form->pz->caption();

  form->onz->click();

  EXPECT_TRUE(emptyUnnamedDocument());
  EXPECT_EQ(form->SaveDialog1->fileName(), "");
  EXPECT_EQ(form->OpenDialog1->fileName(), "");
  EXPECT_EQ(form->heslosouboru->text(), "");
  EXPECT_EQ(form->ulozsouborlabel->caption(), "NE");
  EXPECT_EQ(form->p1->text(), "0");
  // The reset leaves the modified flag and the stamps to its callers.
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
  EXPECT_EQ(form->pz->caption(), pz);
}

}  // namespace
}  // namespace kvelbor
