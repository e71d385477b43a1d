/*
 * Tests password handling and related commands of the main form: the file password check on open,
 * setting a file password, the program password kept in the registry, the password offer on Save
 * As, the copy to the diskette folder, and deleting settings and passwords. A scripted desktop
 * drives each test. Modal scripts and queued message answers are registered first, then a command
 * is clicked, and the recorded messages, captions, registry values and files are checked. Queued
 * message answers are used up in order, so their order must follow the order in which the messages
 * appear.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "datafile/diskette_copy.h"
#include "datafile/password_dialogs.h"
#include "datafile/password_verifier.h"
#include "documents_fixture.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/registry.h"
#include "platform/io/safe_file.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::PermissionsHold;
using platform::testing::TempFolder;

using Passwords = kvelbor::testing::DocumentsTest;

// Types a text into a password window and confirms it.
auto typeAndConfirm(std::string text) {
  // The text is captured by value, so the returned callable outlives the argument and can be kept
  // as a modal script. Each call types the text and presses OK once.
  return [text = std::move(text)](TPasswordPrompt& prompt) {
    prompt.Password->setText(text);
    prompt.OK->click();
  };
}

// The tests use Button1 as the prompt's cancel button. This includes the start-up prompt, where
// cancelling ends the program.
void cancelPrompt(TPasswordPrompt& prompt) { prompt.Button1->click(); }

// Each test starts with a filled document already saved under the password "Šťovík" and an empty,
// unnamed document loaded. Opening the file therefore really has to read it and ask for the
// password.
class ProtectedFile : public Passwords {
 protected:
  std::string path;
  void SetUp() override {
    start();
    fillDocument();
    // The field holds the verifier, not the password itself. The data file stores the same value,
    // as readDataFile(...).verifier shows in other tests.
    form->heslosouboru->setText(fileVerifier("Šťovík"));
    path = folder / "chráněný.ucet";
    saveAs(path);
    // The new document clears the form. The assertion guards the tests below against passing
    // because the saved data is still on screen.
    form->commands.novystavnaucte->click();
    ASSERT_TRUE(emptyUnnamedDocument());
  }
  void open() {
    // The answer must be queued before the click, because the open command asks the file dialog
    // for the path.
    desktop.answerFileDialog(path);
    form->commands.otevrit1->click();
  }
};

TEST_F(ProtectedFile, WrongPasswordsAreRefusedUntilTheRightOneOpensTheDocument) {
  // Every message box is answered with Ok, so the wrong-password warning cannot block the prompt.
  desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
  std::vector<std::string> shownCaptions;
  desktop.onModal<TPasswordPrompt>({
      [&](TPasswordPrompt& prompt) {
        shownCaptions.push_back(prompt.caption());
        // The prompt has no close box and masks typing with '*'.
        EXPECT_FALSE(prompt.closeBox());
        EXPECT_EQ(prompt.Password->passwordChar(), U'*');
        // The close box and Esc do not get past the check.
        prompt.close();
        // Escape is fed straight to the key handler, and only when one is set. The prompt has to
        // stay open afterwards, since the typing below still reaches it.
        int esc = vk::Escape;
        if (prompt.onKeyDown) prompt.onKeyDown(&prompt, esc, 0);
        // The lowercase spelling is refused, so case matters. The field is cleared for the next
        // try.
        typeAndConfirm("šťovík")(prompt);
        EXPECT_EQ(prompt.Password->text(), "");
      },
      typeAndConfirm("kíovťŠ"),
  });
  open();

  EXPECT_EQ(shownCaptions, std::vector<std::string>{"Soubor je zaheslován"});
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text, "Zadali jste špatné heslo");
  EXPECT_EQ(desktop.messages()[0].caption, "Upozornění");
  // The caption shows that the entered password matched the file's verifier.
  EXPECT_EQ(form->akceheslo->caption(), "HESLO JE SHODNÉ");
  expectFilledDocument();
  EXPECT_EQ(form->ccesta->caption(), path);
  // The loaded verifier stays in the form, so the next save keeps the file protected.
  EXPECT_EQ(form->heslosouboru->text(), fileVerifier("Šťovík"));
}

TEST_F(ProtectedFile, ACancelledCheckLoadsNothing) {
  // This Ok answers the one message that a cancelled password check gives.
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.onModal<TPasswordPrompt>(cancelPrompt);
  open();

  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text, "Soubor nemůže být otevřen, nebylo vloženo přístupové heslo");
  EXPECT_TRUE(emptyUnnamedDocument());
  // A cancelled open must not leave the file's verifier behind in the empty document.
  EXPECT_EQ(form->heslosouboru->text(), "");
}

TEST_F(Passwords, SettingAFilePasswordNeedsAMatchingConfirmationAndMarksTheDocument) {
  start();
  fillDocument();
  // The marker caption lets the test see whether the entry marks the document as edited; it
  // becomes "BYLA EDITACE".
  form->konecse->setCaption("konecse");

  // A differing confirmation is refused; cancelling the confirmation brings
  // the entry back, cleared; the next matching pair sets the password.
  desktop.answerNextMessage(MessageResult::Ok);
  // The confirmation window runs modally inside the entry's OK click. The check on the cleared
  // entry therefore runs after the whole confirmation round has ended in a cancel, and the second
  // pair is typed into the same entry window.
  desktop.onModalCaption("Nastavení hesla", [](Form& window) {
    auto& entry = dynamic_cast<TPasswordPrompt&>(window);
    typeAndConfirm("první")(entry);
    EXPECT_EQ(entry.Password->text(), "");
    typeAndConfirm("heslo")(entry);
  });
  // The same confirmation script serves two showings. The first gets a differing password and is
  // then cancelled; the second gets the matching one.
  int confirmations = 0;
  desktop.onModalCaption("Potvrzení hesla", [&](Form& window) {
    auto& confirmation = dynamic_cast<TPasswordPrompt&>(window);
    if (++confirmations == 1) {
      typeAndConfirm("jiné")(confirmation);
      EXPECT_EQ(confirmation.Password->text(), "");
      cancelPrompt(confirmation);
    } else {
      typeAndConfirm("heslo")(confirmation);
    }
  });
  // A true result means a password was set.
  EXPECT_TRUE(runFilePasswordEntry(*form));

  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text, "Potvrzení hesla neodpovídá");
  EXPECT_EQ(desktop.messages()[0].caption, "Varování");
  EXPECT_EQ(form->heslosouboru->text(), fileVerifier("heslo"));
  // "ANO" marks that the file is to be saved with a password.
  EXPECT_EQ(form->ulozsouborlabel->caption(), "ANO");
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
}

TEST_F(Passwords, ACancelledEntrySetsNothing) {
  start();
  form->konecse->setCaption("konecse");
  // Closing the entry window counts as cancelling: nothing is set and the edit marker keeps its
  // value.
  desktop.onModalCaption("Nastavení hesla", [](Form& window) { window.close(); });
  EXPECT_FALSE(runFilePasswordEntry(*form));
  EXPECT_EQ(form->heslosouboru->text(), "");
  EXPECT_EQ(form->konecse->caption(), "konecse");
}

TEST_F(Passwords, AProgramPasswordSetInTheChooserIsAskedAtTheNextStart) {
  start();
  // Without a stored program password, a fresh start does not show the start-up prompt.
  EXPECT_TRUE(desktop.modalForms().empty() || desktop.modalForms().back().caption != "Kvelbor je zaheslován");

  // "Ok" with neither choice is refused; "Programu" leads to the entry pair.
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.onModalCaption("Zaheslovani", [](Form& chooser) {
    namedComponent<Button>(chooser, "Button1").click();
    namedComponent<RadioButton>(chooser, "a").setChecked(true);
    namedComponent<Button>(chooser, "Button1").click();
  });
  desktop.onModalCaption("Nastavení hesla",
                         [](Form& window) { typeAndConfirm("Žába")(dynamic_cast<TPasswordPrompt&>(window)); });
  desktop.onModalCaption("Potvrzení hesla",
                         [](Form& window) { typeAndConfirm("Žába")(dynamic_cast<TPasswordPrompt&>(window)); });
  form->commands.Heslo->click();
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].text, "Vyberte jednu z možností");
  // Setting it matters from the next start on; the document is untouched.
  EXPECT_EQ(form->kontrolazobrazeniheslalabel->caption(), "NE");
  EXPECT_EQ(form->heslosouboru->text(), "");

  // The registry file must be readable and writable by its owner only (0600).
  struct stat info {};
  ASSERT_EQ(::stat(registryFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  RegistryStore store{registryFile()};
  Registry registry(store);
  ASSERT_TRUE(registry.openKey(kProgramPasswordKey, false));
  // The registry holds the program verifier, not the typed password.
  EXPECT_EQ(registry.readString(kProgramPasswordValue), programVerifier("Žába"));

  // A wrong password is refused, the prompt cannot be closed otherwise, and
  // the right one lets the program start.
  desktop.clearModalScripts();
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.onModalCaption("Kvelbor je zaheslován", [](Form& window) {
    auto& prompt = dynamic_cast<TPasswordPrompt&>(window);
    EXPECT_FALSE(prompt.closeBox());
    prompt.close();
    typeAndConfirm("žába")(prompt);
    EXPECT_EQ(prompt.Password->text(), "");
    typeAndConfirm("báŽa")(prompt);
  });
  // The restart reads the stored verifier and shows the prompt before the program runs.
  start();
  EXPECT_EQ(form->kontrolazobrazeniheslalabel->caption(), "ANO");
  EXPECT_FALSE(app->terminated());
  // Messages add up across starts. Index 0 is the chooser's refusal and index 1 is the wrong
  // password.
  ASSERT_EQ(desktop.messages().size(), 2u);
  EXPECT_EQ(desktop.messages()[1].text, "Zadali jste špatné heslo");

  // "Zrušit" ends the program with exit code 1.
  desktop.onModalCaption("Kvelbor je zaheslován",
                         [](Form& window) { cancelPrompt(dynamic_cast<TPasswordPrompt&>(window)); });
  // This start cancels the prompt, and the app must end with exit code 1.
  start();
  EXPECT_TRUE(app->terminated());
  EXPECT_EQ(app->exitCode(), 1);
}

TEST_F(Passwords, SaveAsOffersTheFilePasswordWhenTheOptionIsOn) {
  start();
  fillDocument();
  // The "Aktivováno" caption turns on saving with a password.
  form->ulozsheslemlabel->setCaption("Aktivováno");
  const std::string path = folder / "s heslem.ucet";

  // Yes answers the question asked because the document has no password yet. The entry pair then
  // sets "tajné".
  desktop.answerNextMessage(MessageResult::Yes);
  desktop.onModalCaption("Nastavení hesla",
                         [](Form& window) { typeAndConfirm("tajné")(dynamic_cast<TPasswordPrompt&>(window)); });
  desktop.onModalCaption("Potvrzení hesla",
                         [](Form& window) { typeAndConfirm("tajné")(dynamic_cast<TPasswordPrompt&>(window)); });
  saveAs(path);
  EXPECT_EQ(desktop.messages().back().text, "Heslo pro soubor není nastaveno, chcete uložit soubor s heslem ?");
  EXPECT_EQ(readDataFile(path).verifier, fileVerifier("tajné"));
  // A successful save clears the modified state.
  EXPECT_FALSE(form->documentModified());

  // A change needs the old password; cancelling it still saves, with the
  // password as it was.
  desktop.clearModalScripts();
  // Answers in order: Yes for the question asked before the change prompt, then Ok for the
  // wrong-password warning.
  desktop.answerNextMessage(MessageResult::Yes);
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.onModalCaption("Změna hesla", [](Form& window) {
    auto& prompt = dynamic_cast<TPasswordPrompt&>(window);
    // A wrong old password is refused and the prompt is then cancelled. The save still goes ahead,
    // with the verifier unchanged.
    typeAndConfirm("jiné")(prompt);
    cancelPrompt(prompt);
  });
  const std::string second = folder / "druhý.ucet";
  saveAs(second);
  EXPECT_EQ(desktop.messages().back().text, "Zadali jste špatné heslo");
  EXPECT_EQ(readDataFile(second).verifier, fileVerifier("tajné"));
}

// Types a name into the diskette dialog and presses "Uložit".
auto copyName(std::string name) {
  // Like typeAndConfirm, this captures the name by value so it can serve as a modal script. Edit1
  // takes the name and Button1 confirms.
  return [name = std::move(name)](Form& dialog) {
    namedComponent<Edit>(dialog, "Edit1").setText(name);
    namedComponent<Button>(dialog, "Button1").click();
  };
}

TEST_F(Passwords, TheDisketteCopyRefusesNamesOutsideItsFolderAndAsksBeforeOverwriting) {
  const std::string diskette = folder / "disketa";
  // The folder is created with mode 0700 and named through KVELBOR_DISKETTE, so the copy is
  // written there.
  ASSERT_EQ(::mkdir(diskette.c_str(), 0700), 0);
  ::setenv("KVELBOR_DISKETTE", diskette.c_str(), 1);
  start();
  fillDocument();
  // The verifier and the edit marker let the test check that the copy carries the password and
  // leaves the open document's state alone.
  form->heslosouboru->setText(fileVerifier("x"));
  form->konecse->setCaption("BYLA EDITACE");
  const std::string title = form->caption();

  // Empty names, separators and ".." keep the dialog open; the typed name
  // gets ".ucet" after it, also when it has an extension of its own.
  desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.caption == "Upozornění"; },
                              MessageResult::Ok);
  // Each showing of the dialog takes the next script. The four refused names keep the dialog open
  // and give four warnings; the fifth name is accepted.
  desktop.onModalCaption("Odeslání na disketu", {copyName(""), copyName("../venku"), copyName("a/b"),
                                                 copyName(".."), copyName("zaloha.ucet")});
  form->commands.DisketaA1->click();
  ASSERT_EQ(desktop.messages().size(), 4u);
  EXPECT_EQ(desktop.messages()[0].text, "Nezadali jste název souboru");
  // "../venku" must not create a file in the parent folder.
  EXPECT_FALSE(fileExists(folder / "venku.ucet"));
  // The extension is always appended: "zaloha.ucet" becomes "zaloha.ucet.ucet".
  EXPECT_TRUE(fileExists(diskette + "/zaloha.ucet.ucet"));
  EXPECT_EQ(readDataFile(diskette + "/zaloha.ucet.ucet").verifier, fileVerifier("x"));
  // The open document is not touched.
  EXPECT_TRUE(form->isUnnamedDocument());
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
  EXPECT_EQ(form->caption(), title);

  // An existing copy is overwritten only after "Ano".
  TempFolder::write(diskette + "/stara.ucet", "stará");
  // No to the overwrite question ("Otázka") leaves the old content. The single script registered
  // below serves both clicks.
  desktop.answerNextMessage(MessageResult::No);
  desktop.onModalCaption("Odeslání na disketu", copyName("stara"));
  form->commands.DisketaA1->click();
  EXPECT_EQ(desktop.messages().back().caption, "Otázka");
  EXPECT_EQ(TempFolder::read(diskette + "/stara.ucet"), "stará");
  desktop.answerNextMessage(MessageResult::Yes);
  form->commands.DisketaA1->click();
  EXPECT_EQ(readDataFile(diskette + "/stara.ucet").verifier, fileVerifier("x"));

  // A folder that cannot take the copy gives the diskette message.
  ::setenv("KVELBOR_DISKETTE", (folder / "chybí").c_str(), 1);
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.onModalCaption("Odeslání na disketu", copyName("kopie"));
  form->commands.DisketaA1->click();
  EXPECT_EQ(desktop.messages().back().caption, "Chyba");
  ::unsetenv("KVELBOR_DISKETTE");
}

// The two "\r" characters split the text into two paragraphs with a blank line between them.
constexpr const char* kDisketteError =
    "Při odeslání dat na disketu nastala chyba.\r\rZkontrolujte, zda máte připojenou disketovou mechaniku nebo "
    "vloženou disketu.";

// The emptiness check comes first, so back() is only read when a message exists.
bool lastMessageIs(const ScriptedDesktop& desktop, const std::string& text, const std::string& caption) {
  return !desktop.messages().empty() && desktop.messages().back().text == text &&
         desktop.messages().back().caption == caption;
}

// gtest runs suites whose names end in "DeathTest" before the others, which suits the forked child
// used below.
class DisketteCopyDeathTest : public Passwords {
 protected:
  // Copies the open document under a typed name; an existing copy is
  // overwritten.
  void copyToDiskette(const std::string& name) {
    // Every overwrite question is answered Yes, so a failure can only come from the file system.
    desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.caption == "Otázka"; },
                                MessageResult::Yes);
    desktop.onModalCaption("Odeslání na disketu", copyName(name));
    form->commands.DisketaA1->click();
  }
};

// Whatever stops the copy, the copy is not made, an older copy stays as it
// was, and the user gets the diskette message.
TEST_F(DisketteCopyDeathTest, EveryFailedCopyGetsTheDisketteMessageAndKeepsTheOlderCopy) {
  const PermissionsHold permissions;
  // A non-empty reason from the permissions hold skips the test.
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  // The trailing slash lets file names be appended directly.
  const std::string diskette = folder / "disketa/";
  ASSERT_EQ(::mkdir(diskette.c_str(), 0700), 0);
  ::setenv("KVELBOR_DISKETTE", diskette.c_str(), 1);
  start();
  fillDocument();
  desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.caption == "Chyba"; }, MessageResult::Ok);
  // An older copy to protect, and a folder with a child in it that stands in for the "složka"
  // copy.
  TempFolder::write(diskette + "stará.ucet", "stará");
  std::filesystem::create_directories(diskette + "složka.ucet/uvnitř");

  struct Case {
    const char* name;
    std::function<void()> before;
  };
  // The cases are: a folder in the copy's place, a read-only old copy (0444), and a read-only
  // folder (0555) that cannot take a new file.
  const Case cases[] = {
      {"složka", [] {}},  // a folder stands where the copy should be
      {"stará", [&] { ::chmod((diskette + "stará.ucet").c_str(), 0444); }},
      {"nová", [&] { ::chmod(diskette.c_str(), 0555); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    copyToDiskette(c.name);
    EXPECT_TRUE(lastMessageIs(desktop, kDisketteError, "Chyba"));
    ::chmod(diskette.c_str(), 0700);
  }
  ::chmod((diskette + "stará.ucet").c_str(), 0644);

  // A write that fails part way, here at the file size limit, set in a
  // child process so that it cannot touch the other tests.
  EXPECT_EXIT(
      {
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 200;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        copyToDiskette("stará");
        ::_exit(lastMessageIs(desktop, kDisketteError, "Chyba") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  ::unsetenv("KVELBOR_DISKETTE");
  // After every failure the old copy is unchanged and no extra file is left in the folder or
  // inside the blocking folder.
  EXPECT_EQ(TempFolder::read(diskette + "stará.ucet"), "stará");
  EXPECT_EQ(folder.entries(diskette), (std::set<std::string>{"stará.ucet", "složka.ucet"}));
  EXPECT_EQ(folder.entries(diskette + "složka.ucet"), std::set<std::string>{"uvnitř"});
}

TEST_F(Passwords, DeletingTheSettingsKeepsDocumentsAndDeletingPasswordsOnlyOurKey) {
  start();
  fillDocument();
  const std::string document = folder / "firma.ucet";
  saveAs(document);
  // Saving creates firma.ini next to the document. This file must survive the deletion.
  ASSERT_TRUE(fileExists(folder / "firma.ini"));
  TempFolder::write(folder / "Nastavení.ini", "[x]\r\n");
  TempFolder::write(folder / "Zkrácená cesta.dat", "firma.ucet\r\n");
  TempFolder::write(folder / "Celá cesta.dat", document + "\r\n");
  form->heslosouboru->setText(fileVerifier("x"));
  {
    RegistryStore store{registryFile()};
    Registry registry(store);
    ASSERT_TRUE(registry.openKey(kProgramPasswordKey, true));
    registry.writeString(kProgramPasswordValue, programVerifier("x"));
    ASSERT_TRUE(registry.openKey("\\SOFTWARE\\Microsoft\\Windows\\Jiné", true));
    registry.writeString("hodnota", "zůstane");
  }

  // Answers in pairs, Yes then Ok: first for deleting the configuration files, then for deleting
  // the passwords.
  desktop.answerNextMessage(MessageResult::Yes);
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.answerNextMessage(MessageResult::Yes);
  desktop.answerNextMessage(MessageResult::Ok);
  // Button1 deletes the configuration files, Button2 the passwords, and Button3 closes the window,
  // matching messages 1 and 3.
  desktop.onModalCaption("Smazat", [](Form& window) {
    namedComponent<Button>(window, "Button1").click();
    namedComponent<Button>(window, "Button2").click();
    namedComponent<Button>(window, "Button3").click();
  });
  form->commands.smazatm->click();

  ASSERT_EQ(desktop.messages().size(), 4u);
  EXPECT_EQ(desktop.messages()[1].text, "Konfigurační soubory byly smazány");
  EXPECT_EQ(desktop.messages()[3].text, "Všechna hesla byla smazána");
  EXPECT_FALSE(fileExists(folder / "Nastavení.ini"));
  EXPECT_FALSE(fileExists(folder / "Zkrácená cesta.dat"));
  EXPECT_FALSE(fileExists(folder / "Celá cesta.dat"));
  EXPECT_TRUE(fileExists(document));
  EXPECT_TRUE(fileExists(folder / "firma.ini"));
  // The recent-files list is emptied, and the first recent-file command is disabled and reset to
  // its default caption.
  EXPECT_TRUE(form->ListBox2->items().items().empty());
  EXPECT_FALSE(form->commands.posledni[0]->enabled());
  EXPECT_EQ(form->commands.posledni[0]->caption(), "Poslední soubor 1");
  EXPECT_EQ(form->heslosouboru->text(), "");

  RegistryStore store{registryFile()};
  Registry registry(store);
  // Only the program password key is removed. The other key and the file's 0600 mode stay.
  EXPECT_FALSE(registry.keyExists(kProgramPasswordKey));
  ASSERT_TRUE(registry.openKey("\\SOFTWARE\\Microsoft\\Windows\\Jiné", false));
  EXPECT_EQ(registry.readString("hodnota"), "zůstane");
  struct stat info {};
  ASSERT_EQ(::stat(registryFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Presses one action of the "Smazat" window, agrees, and closes the window.
void deleteThrough(ScriptedDesktop& desktop, TForm1& form, const char* button) {
  // Yes agrees to the deletion and Ok acknowledges the result. Button3 then closes the window.
  desktop.answerNextMessage(MessageResult::Yes);
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.onModalCaption("Smazat", [button](Form& window) {
    namedComponent<Button>(window, button).click();
    namedComponent<Button>(window, "Button3").click();
  });
  form.commands.smazatm->click();
}

// The success is reported only when every configuration file is gone; a
// file that stayed is named.
TEST_F(Passwords, DeletingTheSettingsNamesEachFileThatStayed) {
  const PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<void()> after;
    std::vector<std::string> stayed;
  };
  const std::string settings = folder / "Nastavení.ini";
  const std::string shortNames = folder / "Zkrácená cesta.dat";
  const std::string fullPaths = folder / "Celá cesta.dat";
  // In the first case a folder blocks only the settings file. In the second, a read-only folder
  // keeps all three files.
  const Case cases[] = {
      {"a folder stands where a file should be",
       [&] {
         std::filesystem::remove(settings);
         std::filesystem::create_directories(settings + "/uvnitř");
       },
       [&] { std::filesystem::remove_all(settings); }, {settings}},
      {"a folder that cannot be written", [&] { ::chmod(folder.path().c_str(), 0555); },
       [&] { ::chmod(folder.path().c_str(), 0700); }, {settings, shortNames, fullPaths}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts the program again and rewrites the three files before breaking one.
    start();
    for (const std::string& path : {settings, shortNames, fullPaths}) TempFolder::write(path, "x\r\n");
    c.before();
    deleteThrough(desktop, *form, "Button1");
    for (const std::string& path : {settings, shortNames, fullPaths})
      EXPECT_EQ(std::filesystem::exists(path), std::find(c.stayed.begin(), c.stayed.end(), path) != c.stayed.end())
          << path;
    // The cleanup runs before the message check; the message is already recorded by then.
    c.after();
    // A header line and a blank line, then one path per line. For example, with only the settings
    // file left: "…smazat:\r\r" followed by its path.
    std::string expected = "Tyto konfigurační soubory se nepodařilo smazat:\r";
    for (const std::string& path : c.stayed) expected += "\r" + path;
    EXPECT_TRUE(lastMessageIs(desktop, expected, "Chyba"));
    EXPECT_EQ(desktop.messages().back().icon, MessageIcon::Error);
  }
}

// Deleting every password changes a protected document: it is then
// modified, and the next save writes it without its password. A document
// without one stays as it was.
TEST_F(ProtectedFile, DeletingEveryPasswordMarksTheDocumentModified) {
  auto deletePasswords = [&] { deleteThrough(desktop, *form, "Button2"); };
  // With no document password, deleting passwords leaves the document unmodified.
  deletePasswords();
  EXPECT_FALSE(form->documentModified());

  desktop.onModal<TPasswordPrompt>(typeAndConfirm("Šťovík"));
  open();
  ASSERT_EQ(form->heslosouboru->text(), fileVerifier("Šťovík"));
  ASSERT_FALSE(form->documentModified());
  // The loaded verifier is cleared, so the document is now modified.
  deletePasswords();
  EXPECT_TRUE(form->documentModified());
  form->UlozitClick();
  EXPECT_FALSE(form->documentModified());
  // Saving afterwards writes an empty verifier, so the file is no longer protected.
  EXPECT_EQ(readDataFile(path).verifier, "");
}

}  // namespace
}  // namespace kvelbor
