#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shared_program_folder.h"
#include "datafile/data_file_io.h"
#include "platform/io/safe_file.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

constexpr const char* kChanged =
    "“ byl od otevření změněn jiným oknem programu nebo jiným programem. Uložíte-li jej, tyto změny se ztratí. "
    "Přesto uložit?";
constexpr const char* kOpenElsewhere = "“ je již otevřen v jiném okně programu. Otevřít jej přesto?";

// Program windows on one document file, as a second program started on it
// or an open in a window of "Nový prázdný list" leaves them.
class OneFileTwoWindows : public kvelbor::testing::SharedProgramFolderTest {
 protected:
  const std::string path = folder / "pokladna.ucet";

  // A window that has saved `records` records of its own as `file`.
  std::unique_ptr<Program> windowWithFile(const std::string& file, int records) {
    auto p = startWindow();
    addRecords(*p->form->prehled, p->form->prehled2, records);
    p->desktop.answerFileDialog(file);
    p->form->commands.Ulozitjako->click();
    return p;
  }
  // A program started on a command line.
  std::unique_ptr<Program> startWindowOn(const std::string& file, MessageResult openAnswer) {
    ::setenv("KVELBOR_REGISTRY", registryFile().c_str(), 1);
    auto p = std::make_unique<Program>();
    ScriptedDesktop* d = &p->desktop;
    d->onModal<Tlogo>([d](Tlogo&) { d->advance(1800); });
    answerQuestion(*p, kOpenElsewhere, openAnswer);
    p->app = std::make_unique<Application>(p->desktop, exePath(), std::vector<std::string>{file});
    p->form = &p->app->createForm<TForm1>(*p->app, folder.path());
    p->form->show();
    // The first tick opens the command-line file.
    p->form->Timer6Timer();
    return p;
  }
  // Every question whose text holds `text` gets `answer`.
  static void answerQuestion(Program& p, const std::string& text, MessageResult answer) {
    p.desktop.answerMessagesWhere(
        [text](const MessageBoxRequest& box) { return box.text.find(text) != std::string::npos; }, answer);
  }
  // The questions holding `text` that the window asked, each checked as one
  // the question box shows about `file`.
  static int asked(const Program& p, const std::string& text, const std::string& file) {
    int count = 0;
    for (const auto& shown : p.desktop.messages()) {
      if (shown.text.find(text) == std::string::npos) continue;
      EXPECT_EQ(shown.text, "Soubor „" + file + text);
      EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
      ++count;
    }
    return count;
  }
  static void open(Program& p, const std::string& file) {
    p.desktop.answerFileDialog(file);
    p.form->commands.Otevrit->click();
  }
  static void addRecordsTo(Program& p, int count) { addRecords(*p.form->prehled, p.form->prehled2, count); }
  static int records(const Program& p) { return p.form->prehled->rowCount() - 1; }
  static bool emptyUnnamed(const Program& p) { return p.form->isUnnamedDocument() && records(p) == 0; }
  int storedRecords() const { return readDataFile(path).prehled.rowCount() - 1; }
  std::string companionIni() const { return TempFolder::read(folder / "pokladna.ini"); }
};

// Window A saved 2 records; window B opens the file too, adds 2 and saves.
// A adds 1 and saves, each way a save of the document's own file is asked
// for: "Ne" keeps B's file and its companion whole, leaves A modified (and
// open); "Ano" writes A's version; A's next own save asks nothing.
TEST_F(OneFileTwoWindows, ASaveOverAnotherWindowsSaveAsksFirst) {
  enum class Route { Save, SaveAsOwnName, CloseQuestion, NewQuestion };
  const struct {
    Route route;
    const char* name;
  } routes[] = {{Route::Save, "Ctrl+S"},
                {Route::SaveAsOwnName, "Uložit jako onto its own name"},
                {Route::CloseQuestion, "the close's save question"},
                {Route::NewQuestion, "the save question of Nový"}};
  for (const auto& r : routes) {
    SCOPED_TRACE(r.name);
    std::filesystem::remove(path);
    auto a = windowWithFile(path, 2);
    auto b = startWindow();
    answerQuestion(*b, kOpenElsewhere, MessageResult::Yes);
    open(*b, path);
    ASSERT_EQ(records(*b), 2);
    addRecordsTo(*b, 2);
    b->form->commands.Ulozit->click();
    ASSERT_EQ(storedRecords(), 4);
    const std::string bCompanion = companionIni();
    EXPECT_EQ(asked(*b, kChanged, path), 0);

    addRecordsTo(*a, 1);
    const auto save = [&] {
      if (r.route == Route::Save) {
        a->form->commands.Ulozit->click();
        return;
      }
      a->desktop.answerFileDialog(path);
      if (r.route == Route::SaveAsOwnName) {
        a->form->commands.Ulozitjako->click();
        return;
      }
      a->desktop.answerNextMessage(MessageResult::Yes);  // save the changes
      if (r.route == Route::CloseQuestion)
        a->form->commands.Konec->click();
      else
        a->form->commands.novystavnaucte->click();
    };

    answerQuestion(*a, kChanged, MessageResult::No);
    save();
    EXPECT_EQ(asked(*a, kChanged, path), 1);
    EXPECT_EQ(storedRecords(), 4);
    EXPECT_EQ(companionIni(), bCompanion);
    EXPECT_TRUE(a->form->documentModified());
    EXPECT_EQ(records(*a), 3);
    EXPECT_FALSE(a->app->terminated());

    answerQuestion(*a, kChanged, MessageResult::Yes);
    save();
    EXPECT_EQ(asked(*a, kChanged, path), 2);
    EXPECT_EQ(storedRecords(), 3);
    EXPECT_EQ(a->app->terminated(), r.route == Route::CloseQuestion);
    if (r.route == Route::CloseQuestion) continue;
    if (r.route == Route::NewQuestion) {
      EXPECT_TRUE(emptyUnnamed(*a));
      continue;
    }

    addRecordsTo(*a, 1);
    a->form->commands.Ulozit->click();
    EXPECT_EQ(asked(*a, kChanged, path), 2);
    EXPECT_EQ(storedRecords(), 4);
  }
}

// The automatic save never asks and never writes over another window's save:
// the document stays modified, and the question comes at the next save the
// user asks for.
TEST_F(OneFileTwoWindows, TheAutomaticSaveSkipsAFileAnotherWindowChanged) {
  auto a = windowWithFile(path, 2);
  a->form->SpinEdit2->setValue(1);
  a->form->startAutomaticSaving();
  auto b = startWindow();
  answerQuestion(*b, kOpenElsewhere, MessageResult::Yes);
  open(*b, path);
  addRecordsTo(*b, 2);
  b->form->commands.Ulozit->click();

  for (const bool modified : {false, true}) {
    SCOPED_TRACE(modified ? "modified" : "unmodified");
    if (modified) addRecordsTo(*a, 1);
    const std::size_t shown = a->desktop.messages().size();
    a->desktop.advance(61 * 1000);
    EXPECT_EQ(a->desktop.messages().size(), shown);
    EXPECT_EQ(storedRecords(), 4);
    EXPECT_EQ(a->form->documentModified(), modified);
    EXPECT_TRUE(a->form->Timer1->enabled());
  }
  answerQuestion(*a, kChanged, MessageResult::No);
  a->form->commands.Ulozit->click();
  EXPECT_EQ(asked(*a, kChanged, path), 1);
  EXPECT_EQ(storedRecords(), 4);
}

// A window's own saves, one after another and in every way, ask nothing,
// and neither does the first save of a file no other writer touched; a file
// that was removed meanwhile is written without a question. Only another
// writer's change brings the question.
TEST_F(OneFileTwoWindows, OwnSavesAndARemovedFileAskNothing) {
  {
    auto first = windowWithFile(path, 1);
  }
  auto a = startWindow();
  open(*a, path);
  a->form->SpinEdit2->setValue(1);
  a->form->startAutomaticSaving();
  const auto saves = {+[](Program& p, const std::string&) { p.form->commands.Ulozit->click(); },
                      +[](Program& p, const std::string&) { p.desktop.advance(61 * 1000); },
                      +[](Program& p, const std::string& file) {
                        p.desktop.answerFileDialog(file);
                        p.form->commands.Ulozitjako->click();
                      },
                      +[](Program& p, const std::string&) { p.form->commands.ulozit1->click(); }};
  int expected = 1;
  for (const bool removed : {false, true}) {
    for (const auto& save : saves) {
      if (removed) std::filesystem::remove(path);
      addRecordsTo(*a, 1);
      save(*a, path);
      EXPECT_EQ(storedRecords(), ++expected) << removed;
    }
  }
  EXPECT_TRUE(a->desktop.messages().empty());

  // Another program replaces the file: now the save asks, and "Ne" leaves
  // that program's bytes.
  writeFileReplacing(path, "cizí obsah");
  answerQuestion(*a, kChanged, MessageResult::No);
  a->form->commands.Ulozit->click();
  EXPECT_EQ(asked(*a, kChanged, path), 1);
  EXPECT_EQ(TempFolder::read(path), "cizí obsah");
}

// Opening a file another program window has open asks first, whichever way
// and by whichever name it is opened; "Ne" leaves the window as it was. The
// window's own file, and a file whose window has closed, open without it.
TEST_F(OneFileTwoWindows, ASecondOpenOfAnOpenDocumentAsks) {
  auto a = windowWithFile(path, 2);
  std::filesystem::create_symlink(path, folder / "odkaz.ucet");
  enum class Way { Dialog, Link, Recent, CommandLine };
  const struct {
    Way way;
    const char* name;
  } ways[] = {{Way::Dialog, "open dialog"},
              {Way::Link, "open dialog, a link"},
              {Way::Recent, "recent-file list"},
              {Way::CommandLine, "command line"}};
  for (const auto& w : ways) {
    for (const MessageResult answer : {MessageResult::No, MessageResult::Yes}) {
      SCOPED_TRACE(std::string(w.name) + (answer == MessageResult::Yes ? ", Ano" : ", Ne"));
      const std::string file = w.way == Way::Link ? folder / "odkaz.ucet" : path;
      std::unique_ptr<Program> b;
      std::string before = folder / "Nový.ucet";
      if (w.way == Way::CommandLine) {
        b = startWindowOn(file, answer);
      } else {
        before = folder / "jiný.ucet";
        std::filesystem::remove(before);
        b = windowWithFile(before, 1);
        answerQuestion(*b, kOpenElsewhere, answer);
        if (w.way == Way::Recent) {
          b->form->commands.posledni[0]->setHint(file);
          b->form->commands.posledni[0]->click();
        } else {
          open(*b, file);
        }
      }
      EXPECT_EQ(asked(*b, kOpenElsewhere, file), 1);
      EXPECT_FALSE(b->form->documentModified());
      if (answer == MessageResult::No) {
        EXPECT_EQ(b->form->ccesta->caption(), before);
        EXPECT_EQ(records(*b), w.way == Way::CommandLine ? 0 : 1);
      } else {
        EXPECT_EQ(b->form->ccesta->caption(), file);
        EXPECT_EQ(records(*b), 2);
      }
    }
  }

  open(*a, path);
  EXPECT_TRUE(a->desktop.messages().empty());
  a.reset();
  auto c = startWindow();
  open(*c, path);
  EXPECT_EQ(records(*c), 2);
  EXPECT_TRUE(c->desktop.messages().empty());
}

}  // namespace
}  // namespace kvelbor
