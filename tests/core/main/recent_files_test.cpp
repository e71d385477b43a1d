#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "documents_fixture.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

using RecentFiles = kvelbor::testing::DocumentsTest;

TEST_F(RecentFiles, SavesFillTheFileMenuAndTheListFilesInWindows1250) {
  start();
  const auto path = [this](int n) { return folder / ("Účet " + std::to_string(n) + ".ucet"); };
  // A save puts a new file at the end, whatever number of writes it makes
  // (Save as writes once and then runs Save, which writes twice), and moves
  // a listed one to the front.
  for (int n = 1; n <= 9; ++n) saveAs(path(n));
  saveAs(path(5));
  // The tenth file fills the list at its end; once it is full, a new file
  // does not get in and a listed one does not move.
  saveAs(path(10));
  saveAs(path(11));
  saveAs(path(1));
  std::vector<std::string> expected;
  for (int n : {5, 1, 2, 3, 4, 6, 7, 8, 9, 10}) expected.push_back(path(n));
  EXPECT_EQ(form->ListBox2->items().items(), expected);

  for (std::size_t i = 0; i < expected.size(); ++i) {
    const MenuItem& item = *form->commands.posledni[i];
    EXPECT_EQ(item.caption(), extractFileName(expected[i]));
    EXPECT_EQ(item.hint(), expected[i]);
    EXPECT_TRUE(item.enabled());
  }

  form->konecse->setCaption("konecse");
  form->close();
  ASSERT_TRUE(app->terminated());
  const std::string shortNames = TempFolder::read(folder / "Zkrácená cesta.dat");
  EXPECT_EQ(shortNames.substr(0, 26),
            "\xDA\xE8"
            "et 5.ucet\r\n\xDA\xE8"
            "et 1.ucet\r\n");
  EXPECT_EQ(TempFolder::read(folder / "Celá cesta.dat").substr(0, folder.path().size() + 13), folder.path() +
                                                                                                  "\xDA\xE8"
                                                                                                  "et 5.ucet\r\n");

  // The next start shows them again.
  start();
  EXPECT_EQ(form->ListBox2->items().items(), expected);
  EXPECT_EQ(form->commands.posledni[0]->caption(), "Účet 5.ucet");
}

// Each run of the program closes after one save: the list files keep the
// order a single run gives, a new file at the end and a listed one moved to
// the front, whether the save was "Uložit jako" or Ctrl+S on a document
// opened from the command line.
TEST_F(RecentFiles, RunsOneAfterAnotherListNewFilesLastAndMoveListedOnesFirst) {
  const std::string x = folder / "x.ucet";
  const std::string y = folder / "y.ucet";
  const std::string z = folder / "z.ucet";
  const struct {
    std::string saved;
    bool fromCommandLine;  // opened by its name on the command line and saved with Ctrl+S
    std::string listed;    // "Celá cesta.dat" after the run
  } runs[] = {
      {x, false, x + "\r\n"},
      {y, false, x + "\r\n" + y + "\r\n"},
      {z, false, x + "\r\n" + y + "\r\n" + z + "\r\n"},
      {y, true, y + "\r\n" + x + "\r\n" + z + "\r\n"},
      {x, true, x + "\r\n" + y + "\r\n" + z + "\r\n"},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.saved + (run.fromCommandLine ? " by Ctrl+S" : " by Uložit jako"));
    if (run.fromCommandLine) {
      start({run.saved});
      form->Timer6Timer();
      ASSERT_EQ(form->ccesta->caption(), run.saved);
      addRecords(*form->prehled, form->prehled2, 1);
      form->commands.Ulozit->click();
    } else {
      start();
      fillDocument();
      saveAs(run.saved);
    }
    form->close();
    ASSERT_TRUE(app->terminated());
    EXPECT_EQ(TempFolder::read(folder / "Celá cesta.dat"), run.listed);
  }
}

TEST_F(RecentFiles, AnEntryOpensItsFileAndAVanishedOneLeavesTheUnnamedDocument) {
  start();
  fillDocument();
  const std::string kept = folder / "firma.ucet";
  const std::string vanished = folder / "starý.ucet";
  saveAs(kept);
  saveAs(vanished);
  ASSERT_EQ(form->commands.posledni[0]->hint(), kept);

  form->commands.novystavnaucte->click();
  form->commands.posledni[0]->click();
  expectFilledDocument();
  EXPECT_EQ(form->ccesta->caption(), kept);
  EXPECT_EQ(form->SaveDialog1->fileName(), kept);
  EXPECT_FALSE(form->documentModified());
  EXPECT_EQ(form->sp1->caption(), "NE");

  deleteFileIfExists(vanished);
  desktop.answerNextMessage(MessageResult::Ok);
  form->commands.posledni[1]->click();
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages().back().caption, "Chyba");
  EXPECT_EQ(desktop.messages().back().icon, MessageIcon::Error);
  EXPECT_EQ(desktop.messages().back().text,
            "Při otevírání souboru nastala chyba.\rSoubor \"" + vanished +
                "\" nebyl nalezen.\rZkontrolujte, zda v názvu souboru není chyba a ověřte, zda je správné umístění "
                "souboru.\r\rPřesvěčte se, zda soubor nebyl přejmenován, přesunut nebo odstraněn.\rPokud víte, že "
                "soubor existuje, otevřete ho z menu-Soubor -> Otevřít");
  EXPECT_TRUE(emptyUnnamedDocument());
  EXPECT_FALSE(form->commands.Ulozit->enabled());
  // The entry stays in the list.
  EXPECT_EQ(form->ListBox2->items().item(1), vanished);
}

TEST_F(RecentFiles, AModifiedDocumentIsAskedForFirst) {
  const struct {
    MessageResult answer;
    bool opens;
  } cases[] = {{MessageResult::Cancel, false}, {MessageResult::No, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opens ? "No" : "Cancel");
    start();
    fillDocument();
    saveAs(folder / "firma.ucet");
    form->commands.novystavnaucte->click();
    addRecords(*form->prehlednd, nullptr, 1);
    const std::size_t before = desktop.messages().size();

    desktop.answerNextMessage(c.answer);
    form->commands.posledni[0]->click();

    ASSERT_EQ(desktop.messages().size(), before + 1);
    EXPECT_EQ(desktop.messages().back().caption, "Otevřít");
    EXPECT_EQ(form->prehlednd->rowCount(), c.opens ? 1 : 2);
    EXPECT_EQ(form->prehled->rowCount(), c.opens ? 3 : 1);
    // Open then asks again and goes on with the open dialog, not the entry;
    // the cancelled dialog leaves the document as it was.
    if (!c.opens) addRecords(*form->prehlednd, nullptr, 1);
    addRecords(*form->prehlednd, nullptr, 1);
    const int rows = form->prehlednd->rowCount();
    desktop.answerNextMessage(MessageResult::No);
    desktop.cancelFileDialog();
    form->commands.Otevrit->click();
    EXPECT_EQ(desktop.fileDialogs().back().title, "Otevřít");
    EXPECT_FALSE(desktop.fileDialogs().back().save);
    EXPECT_EQ(form->prehlednd->rowCount(), rows);
    EXPECT_TRUE(form->documentModified());
  }
}

// A changed document asks before a recent entry opens; its save may move
// entries (here its own file to the front), yet the entry clicked is the
// file that opens.
TEST_F(RecentFiles, AnEntryOpensTheFileClickedWhateverTheSaveBeforeItDoesToTheList) {
  const std::string other = otherFile();  // jiný.ucet, one record in prehlednd
  const std::string own = folder / "kniha.ucet";
  start();
  fillDocument();
  saveAs(own);
  form->close();
  TempFolder::write(folder / "Celá cesta.dat", toCp1250(other + "\r\n" + own + "\r\n"));
  TempFolder::write(folder / "Zkrácená cesta.dat", toCp1250("jiný.ucet\r\nkniha.ucet\r\n"));

  start({own});
  form->Timer6Timer();
  ASSERT_EQ(form->ccesta->caption(), own);
  ASSERT_EQ(form->commands.posledni[0]->caption(), "jiný.ucet");
  addRecords(*form->prehlednd, nullptr, 2);
  desktop.answerNextMessage(MessageResult::Yes);
  desktop.answerFileDialog(own);
  form->commands.posledni[0]->click();

  ASSERT_EQ(desktop.messages().back().caption, "Otevřít");
  // Saved onto its own name, which moved it to the front...
  EXPECT_EQ(form->ListBox2->items().items(), (std::vector<std::string>{own, other}));
  // ...and the file clicked is open.
  EXPECT_EQ(form->ccesta->caption(), other);
  EXPECT_EQ(form->SaveDialog1->fileName(), other);
  EXPECT_EQ(form->prehlednd->rowCount(), 2);
  EXPECT_EQ(form->prehled->rowCount(), 1);
  EXPECT_FALSE(form->documentModified());
  // The document saved holds the records added before the question.
  form->commands.posledni[0]->click();
  EXPECT_EQ(form->ccesta->caption(), own);
  EXPECT_EQ(form->prehlednd->rowCount(), 3);
  EXPECT_EQ(form->prehled->rowCount(), 3);
}

// menubuttonClick shows exactly the items for the count.
TEST_F(RecentFiles, TheCountShowsExactlyThatManyItems) {
  const auto item = [this](const std::string& name) -> MenuItem& {
    for (MenuItem* m : form->commands.Soubor->items())
      if (m->name() == name) return *m;
    throw std::runtime_error("no File menu item " + name);
  };
  const struct {
    int count;
    std::vector<const char*> shown;
  } cases[] = {
      {0, {"N3", "Konec", "N5"}},
      {3, {"Konec", "N5", "posledni1", "posledni2", "posledni3"}},
      {10, {"Konec", "N5", "posledni1", "posledni5", "posledni10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    start();
    for (MenuItem* item : {form->commands.N3, form->commands.Konec, form->commands.N5}) item->setVisible(false);
    for (MenuItem* item : form->commands.posledni) item->setVisible(false);
    form->commands.posledni[8]->setVisible(true);
    form->SpinEdit1->setValue(c.count);

    form->menubutton->click();

    for (const char* name : c.shown) EXPECT_TRUE(item(name).visible()) << name;
    EXPECT_EQ(form->commands.N3->visible(), c.count == 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(form->commands.posledni[i]->visible(), i < c.count) << i;
  }
}

}  // namespace
}  // namespace kvelbor
