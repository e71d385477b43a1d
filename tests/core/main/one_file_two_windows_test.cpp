#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "shared_program_folder.h"
#include "datafile/data_file_io.h"
#include "datafile/password_dialogs.h"
#include "datafile/password_verifier.h"
#include "main/document_write_turn.h"
#include "platform/io/file_write_turn.h"
#include "platform/io/other_user.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/safe_file.h"
#include "platform/text/cp1250.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::PermissionsHold;
using platform::testing::TempFolder;

constexpr const char* kChanged =
    "“ byl od otevření změněn jiným oknem programu nebo jiným programem. Uložíte-li jej, tyto změny se ztratí. "
    "Přesto uložit?";
// What the question adds at close, where it has three answers.
constexpr const char* kAtClose = "\r\rNe zavře okno bez uložení změn provedených v tomto okně, Storno okno ponechá otevřené.";
constexpr const char* kOpenElsewhere = "“ je již otevřen v jiném okně programu. Otevřít jej přesto?";
// How every question before a write over another writer's file ends.
constexpr const char* kWriteOver = "Přesto uložit?";

// What the question says after the document's name where the name now leads
// to `now`, another file than `own`, the file the window read or wrote.
std::string movedTo(const std::string& now, const std::string& own) {
  return "“ nyní vede k jinému souboru než při otevření nebo posledním uložení v tomto okně: k souboru „" + now +
         "“ místo „" + own + "“. Ano nahradí soubor „" + now +
         "“ dokumentem z tohoto okna a jeho dosavadní obsah se ztratí. Přesto uložit?";
}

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
  // the question box shows about `file`: with two answers, or at close
  // with three and what "Ne" and "Storno" do.
  static int asked(const Program& p, const std::string& text, const std::string& file, bool atClose = false) {
    int count = 0;
    for (const auto& shown : p.desktop.messages()) {
      if (shown.text.find(text) == std::string::npos) continue;
      EXPECT_EQ(shown.text, "Soubor „" + file + text + (atClose ? kAtClose : ""));
      EXPECT_EQ(shown.buttons, atClose ? MessageButtons::YesNoCancel : MessageButtons::YesNo);
      // A bare Enter writes nothing over the other writer's file, and at
      // close gives nothing up either.
      if (text.ends_with(kWriteOver)) {
        EXPECT_EQ(shown.focused, atClose ? MessageResult::Cancel : MessageResult::No);
      }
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
  static int recordsIn(const std::string& file) { return readDataFile(file).prehled.rowCount() - 1; }
  // The folder's own path, its links followed.
  std::string realFolder() const { return std::filesystem::canonical(folder.path()).string() + "/"; }
  static bool emptyUnnamed(const Program& p) { return p.form->isUnnamedDocument() && records(p) == 0; }
  int storedRecords() const { return readDataFile(path).prehled.rowCount() - 1; }
  std::string companionIni() const { return TempFolder::read(folder / "pokladna.ini"); }
  // A window's save on a thread of its own, as a program of its own would
  // save, started while the test holds another window's save.
  class SaveOnThread {
   public:
    // The save `command` gives (Ctrl+S unless told).
    explicit SaveOnThread(Program& p, MenuItem* command = nullptr)
        : p_(p), command_(command ? command : p.form->commands.Ulozit) {
      p_.desktop.onStillWaiting([this] { waiting_ = true; });
    }
    // Starts the save, and returns once it waits for another window's turn
    // (true) or, wrongly, has ended (false).
    bool startAndSeeItWait() {
      thread_.emplace([this] {
        command_->click();
        ended_ = true;
      });
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (!waiting_ && !ended_ && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return waiting_ && !ended_;
    }
    // Waits for the save's end; whether it ended.
    bool join() {
      thread_.reset();
      return ended_;
    }

   private:
    Program& p_;
    MenuItem* command_;
    std::atomic<bool> waiting_ = false;
    std::atomic<bool> ended_ = false;
    std::optional<std::jthread> thread_;
  };

  struct TwoWindows {
    std::unique_ptr<Program> a;
    std::unique_ptr<Program> b;
  };
  // Window A saved 2 records and added 1; window B opened the file too and
  // added 2.
  TwoWindows bothAdding() {
    TwoWindows w{windowWithFile(path, 2), startWindow()};
    answerQuestion(*w.b, kOpenElsewhere, MessageResult::Yes);
    open(*w.b, path);
    addRecordsTo(*w.a, 1);
    addRecordsTo(*w.b, 2);
    return w;
  }
  // Window A saved 2 records; window B opened the file too, added 2 and
  // saved; A then added 1 of its own.
  using StaleWindow = TwoWindows;
  StaleWindow staleWindow() {
    StaleWindow w{windowWithFile(path, 2), startWindow()};
    answerQuestion(*w.b, kOpenElsewhere, MessageResult::Yes);
    open(*w.b, path);
    addRecordsTo(*w.b, 2);
    w.b->form->commands.Ulozit->click();
    EXPECT_EQ(storedRecords(), 4);
    addRecordsTo(*w.a, 1);
    return w;
  }
  // The book "jina.ucet", saved by another window, is renamed onto the
  // document's name as the next save of window `p` begins its write;
  // `whileDisplaced` runs once, right after that save's swap, while the book
  // waits beside the name to be looked at. The book's bytes.
  std::string bookRenamedOntoTheNameAtTheNextSave(Program& p, const std::function<void()>& whileDisplaced) {
    const std::string otherBook = folder / "jina.ucet";
    windowWithFile(otherBook, 1).reset();
    const std::string name = path;
    auto renamed = std::make_shared<bool>(false);
    auto displaced = std::make_shared<bool>(false);
    p.form->setDocumentWritePauses({.beforeInPlace =
                                        [=] {
                                          if (!std::exchange(*renamed, true)) std::filesystem::rename(otherBook, name);
                                        },
                                    .afterInPlace = {},
                                    .beforeCompanion = {},
                                    .afterSwap =
                                        [=] {
                                          if (!std::exchange(*displaced, true)) whileDisplaced();
                                        }});
    return TempFolder::read(otherBook);
  }
};

// XDG_RUNTIME_DIR set to another value for the span of a test.
class RuntimeFolder {
 public:
  explicit RuntimeFolder(const std::string& value) {
    if (const char* was = std::getenv("XDG_RUNTIME_DIR")) previous_ = was;
    ::setenv("XDG_RUNTIME_DIR", value.c_str(), 1);
  }
  ~RuntimeFolder() {
    if (previous_)
      ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
  }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

 private:
  std::optional<std::string> previous_;
};

// Window A saved 2 records; window B opens the file too, adds 2 and saves.
// A adds 1 and saves, each way a save of the document's own file is asked
// for: "Ne" (at close "Storno") keeps B's file and its companion whole,
// leaves A modified (and open); "Ano" writes A's version; A's next own save
// asks nothing.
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

    // At close "Storno" keeps the window as "Ne" keeps it elsewhere.
    const bool atClose = r.route == Route::CloseQuestion;
    answerQuestion(*a, kChanged, atClose ? MessageResult::Cancel : MessageResult::No);
    save();
    EXPECT_EQ(asked(*a, kChanged, path, atClose), 1);
    EXPECT_EQ(storedRecords(), 4);
    EXPECT_EQ(companionIni(), bCompanion);
    EXPECT_TRUE(a->form->documentModified());
    EXPECT_EQ(records(*a), 3);
    EXPECT_FALSE(a->app->terminated());

    answerQuestion(*a, kChanged, MessageResult::Yes);
    save();
    EXPECT_EQ(asked(*a, kChanged, path, atClose), 2);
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

// Two windows save at one moment: A's save is held between its check and
// the moment its file goes in while B saves. B waits for A's turn to end,
// showing that it waits, and writes nothing meanwhile; then it finds A's
// file and asks. "Ne" keeps A's records; only "Ano" writes B's over them,
// and then A's next save asks in turn. No record is lost without a question.
TEST_F(OneFileTwoWindows, TwoSavesAtOneMomentLoseNothingWithoutAQuestion) {
  auto [a, b] = bothAdding();
  answerQuestion(*b, kChanged, MessageResult::No);
  const std::string before = TempFolder::read(path);

  SaveOnThread bSaves(*b);
  bool held = false;
  const auto holdA = [&] {
    if (std::exchange(held, true)) return;
    // B waits for A's turn, which A holds until this returns.
    EXPECT_TRUE(bSaves.startAndSeeItWait()) << "B saved while A's save was under way";
    EXPECT_EQ(TempFolder::read(path), before);
  };
  a->form->setDocumentWritePauses({.beforeInPlace = holdA, .afterInPlace = {}});
  a->form->commands.Ulozit->click();
  ASSERT_TRUE(held);
  EXPECT_TRUE(bSaves.join());

  EXPECT_EQ(b->desktop.waits(), std::vector<std::string>{kDocumentWaitText});
  EXPECT_FALSE(b->desktop.waiting());
  EXPECT_EQ(asked(*a, kChanged, path), 0);
  EXPECT_EQ(asked(*b, kChanged, path), 1);
  EXPECT_EQ(storedRecords(), 3);
  EXPECT_FALSE(a->form->documentModified());
  EXPECT_TRUE(b->form->documentModified());
  EXPECT_EQ(records(*b), 4);

  answerQuestion(*b, kChanged, MessageResult::Yes);
  b->form->commands.Ulozit->click();
  EXPECT_EQ(asked(*b, kChanged, path), 2);
  EXPECT_EQ(storedRecords(), 4);
  answerQuestion(*a, kChanged, MessageResult::No);
  addRecordsTo(*a, 1);
  a->form->commands.Ulozit->click();
  EXPECT_EQ(asked(*a, kChanged, path), 1);
  EXPECT_EQ(storedRecords(), 4);
}

// Two windows open one file at one moment: the one that looks later is
// asked, also while the other's open is still under way (here at the file's
// password). A "Ne" leaves no mark behind: once the windows that opened the
// file are gone, nobody is asked.
TEST_F(OneFileTwoWindows, TwoOpensAtOneMomentDoNotMissEachOther) {
  {
    auto writer = startWindow();
    addRecordsTo(*writer, 2);
    writer->form->heslosouboru->setText(fileVerifier("Šťovík"));
    writer->desktop.answerFileDialog(path);
    writer->form->commands.Ulozitjako->click();
  }
  const auto typePassword = [](TPasswordPrompt& prompt) {
    prompt.Password->setText("Šťovík");
    prompt.OK->click();
  };
  auto a = startWindow();
  auto b = startWindow();
  auto c = startWindow();
  answerQuestion(*b, kOpenElsewhere, MessageResult::Yes);
  answerQuestion(*c, kOpenElsewhere, MessageResult::No);
  b->desktop.onModal<TPasswordPrompt>(typePassword);
  a->desktop.onModal<TPasswordPrompt>([&](TPasswordPrompt& prompt) {
    // B and C open while A's open waits for the password.
    open(*b, path);
    open(*c, path);
    typePassword(prompt);
  });
  open(*a, path);
  EXPECT_EQ(asked(*a, kOpenElsewhere, path), 0);
  EXPECT_EQ(asked(*b, kOpenElsewhere, path), 1);
  EXPECT_EQ(asked(*c, kOpenElsewhere, path), 1);
  EXPECT_EQ(records(*a), 2);
  EXPECT_EQ(records(*b), 2);
  EXPECT_TRUE(emptyUnnamed(*c));

  a.reset();
  b.reset();
  auto d = startWindow();
  d->desktop.onModal<TPasswordPrompt>(typePassword);
  open(*d, path);
  EXPECT_EQ(asked(*d, kOpenElsewhere, path), 0);
  EXPECT_EQ(records(*d), 2);
}

// A save's companion INI belongs to its data file: where another writer
// replaced the data file between a window's data file and its companion,
// the window leaves the companion there as it is, and its next write of the
// file asks.
TEST_F(OneFileTwoWindows, ACompanionGoesOnlyBesideTheWindowsOwnDataFile) {
  auto a = windowWithFile(path, 2);
  const std::string companion = companionIni();
  addRecordsTo(*a, 1);
  a->form->commands.tucnes->setDown(true);
  bool held = false;
  a->form->setDocumentWritePauses({.beforeInPlace = {}, .afterInPlace = {}, .beforeCompanion = [&] {
                                     if (std::exchange(held, true)) return;
                                     writeFileReplacing(path, "cizí obsah");
                                   }});
  answerQuestion(*a, kChanged, MessageResult::No);
  a->form->commands.Ulozit->click();
  ASSERT_TRUE(held);
  EXPECT_EQ(companionIni(), companion);
  EXPECT_EQ(asked(*a, kChanged, path), 1);
  EXPECT_TRUE(TempFolder::read(path) == "cizí obsah") << "the other writer's file was written over";
}

// A save writes the data file twice, each time with its companion; for
// another window that is one step: a save there that comes meanwhile waits
// for the whole of it, and asks once.
TEST_F(OneFileTwoWindows, ASaveIsOneStepForAnotherWindow) {
  for (const bool saveAs : {false, true}) {
    SCOPED_TRACE(saveAs ? "Uložit jako" : "Uložit");
    std::filesystem::remove(path);
    auto [a, b] = bothAdding();
    answerQuestion(*a, kChanged, MessageResult::No);
    answerQuestion(*b, kChanged, MessageResult::Yes);
    SaveOnThread bSaves(*b);
    bool held = false;
    // A is held between its first data file and its companion.
    a->form->setDocumentWritePauses({.beforeInPlace = {}, .afterInPlace = {}, .beforeCompanion = [&] {
                                       if (std::exchange(held, true)) return;
                                       EXPECT_TRUE(bSaves.startAndSeeItWait()) << "B saved while A's save was under way";
                                     }});
    if (saveAs) {
      a->desktop.answerFileDialog(path);
      a->form->commands.Ulozitjako->click();
    } else {
      a->form->commands.Ulozit->click();
    }
    ASSERT_TRUE(held);
    EXPECT_TRUE(bSaves.join());
    EXPECT_EQ(asked(*a, kChanged, path), 0);
    EXPECT_EQ(asked(*b, kChanged, path), 1);
    EXPECT_FALSE(a->form->documentModified());
    EXPECT_FALSE(b->form->documentModified());
    EXPECT_EQ(storedRecords(), 4);
  }
}

// A save finds another window's save under way: it waits, showing that it
// waits, and saves once that one ends; once its patience is out the note
// also says that the other window does not answer and offers to give the
// save up, which writes nothing and leaves the document modified. The
// automatic save never waits: it leaves the file as it leaves a changed one.
TEST_F(OneFileTwoWindows, ASaveWaitsForAnotherWindowsSaveOrIsGivenUp) {
  enum class End { LetGo, LetGoLate, GivenUp, Automatic };
  const struct {
    End end;
    const char* name;
  } cases[] = {{End::LetGo, "let go"},
               {End::LetGoLate, "let go after the patience"},
               {End::GivenUp, "given up"},
               {End::Automatic, "automatic save"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    auto a = windowWithFile(path, 2);
    addRecordsTo(*a, 1);
    if (c.end != End::LetGo) a->form->setDocumentWritePatience(std::chrono::milliseconds(0));
    const std::string before = TempFolder::read(path);
    // Another window's save of the file (by another of its names) under way.
    std::filesystem::remove(folder / "odkaz.ucet");
    std::filesystem::create_symlink(path, folder / "odkaz.ucet");
    std::optional<FileWriteTurn> other(std::in_place, openFileMarkFolder(folder.path()),
                                       resolvedPath(folder / "odkaz.ucet"),
                                       [](std::chrono::milliseconds) { return false; });
    ASSERT_TRUE(other->mayWrite());
    std::string offered;
    a->desktop.onStillWaiting([&] {
      offered = a->desktop.giveUpOffered();
      if (c.end == End::GivenUp)
        a->desktop.giveUp();
      else
        other.reset();
    });
    if (c.end == End::Automatic) {
      a->form->SpinEdit2->setValue(1);
      a->form->startAutomaticSaving();
      a->desktop.advance(61 * 1000);
      EXPECT_TRUE(a->form->Timer1->enabled());
    } else {
      a->form->commands.Ulozit->click();
    }
    const bool saved = c.end == End::LetGo || c.end == End::LetGoLate;
    EXPECT_EQ(TempFolder::read(path) != before, saved);
    EXPECT_EQ(a->form->documentModified(), !saved);
    EXPECT_FALSE(a->desktop.waiting());
    EXPECT_TRUE(a->desktop.messages().empty());
    switch (c.end) {
      case End::LetGo:
        EXPECT_EQ(a->desktop.waits(), std::vector<std::string>{kDocumentWaitText});
        EXPECT_EQ(offered, "");
        break;
      case End::LetGoLate:
      case End::GivenUp:
        EXPECT_EQ(a->desktop.waits(), (std::vector<std::string>{kDocumentWaitText, kDocumentNoAnswerText}));
        EXPECT_EQ(offered, "Neukládat");
        break;
      case End::Automatic:
        EXPECT_TRUE(a->desktop.waits().empty());
        break;
    }
  }
}

// The window knows its file as the one it read or wrote itself: a file that
// another writer puts in place while the window's open is still under way
// (at the file's password), or right after the window's own save went in,
// is another writer's, and the next save asks before it writes over it.
TEST_F(OneFileTwoWindows, TheFileReadOrWrittenIsTheOneTheWindowKnows) {
  {
    SCOPED_TRACE("read");
    auto b = startWindow();
    addRecordsTo(*b, 2);
    b->form->heslosouboru->setText(fileVerifier("Šťovík"));
    b->desktop.answerFileDialog(path);
    b->form->commands.Ulozitjako->click();
    ASSERT_EQ(storedRecords(), 2);

    auto a = startWindow();
    answerQuestion(*a, kOpenElsewhere, MessageResult::Yes);
    a->desktop.onModal<TPasswordPrompt>([&](TPasswordPrompt& prompt) {
      // B saves while A's open waits for the password.
      addRecordsTo(*b, 1);
      b->form->commands.Ulozit->click();
      prompt.Password->setText("Šťovík");
      prompt.OK->click();
    });
    open(*a, path);
    ASSERT_EQ(records(*a), 2);
    ASSERT_EQ(storedRecords(), 3);
    addRecordsTo(*a, 1);
    answerQuestion(*a, kChanged, MessageResult::No);
    a->form->commands.Ulozit->click();
    EXPECT_EQ(asked(*a, kChanged, path), 1);
    EXPECT_EQ(storedRecords(), 3);
  }
  {
    SCOPED_TRACE("written");
    std::filesystem::remove(path);
    auto a = windowWithFile(path, 2);
    addRecordsTo(*a, 1);
    // Ctrl+S writes the file twice: the second write finds the other's.
    a->form->setDocumentWritePauses(
        {.beforeInPlace = {}, .afterInPlace = [&] { writeFileReplacing(path, "cizí obsah"); }});
    answerQuestion(*a, kChanged, MessageResult::No);
    a->form->commands.Ulozit->click();
    EXPECT_EQ(asked(*a, kChanged, path), 1);
    EXPECT_EQ(TempFolder::read(path), "cizí obsah");
  }
}

// A window closing over a file another window saved meanwhile asks with
// three answers, whichever way the close saves: "Ne" ends the window and
// writes nothing, so the file and its companion keep the other window's
// save. (ASaveOverAnotherWindowsSaveAsksFirst covers "Ano" and "Storno".)
TEST_F(OneFileTwoWindows, ClosingOverAnotherWindowsSaveWithNeWritesNothing) {
  const struct {
    const char* mode;
    const char* name;
  } closes[] = {{"1", "Ukládat soubory: saved at close"}, {"0", "the close's question, Ano"}};
  for (const auto& c : closes) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    const StaleWindow w = staleWindow();
    Program* a = w.a.get();
    const std::string bFile = TempFolder::read(path);
    const std::string bCompanion = companionIni();
    a->form->upsu->setCaption(c.mode);
    if (std::string(c.mode) == "0") {
      a->desktop.answerNextMessage(MessageResult::Yes);  // save the changes
      a->desktop.answerFileDialog(path);
    }
    answerQuestion(*a, kChanged, MessageResult::No);
    a->form->commands.Konec->click();
    EXPECT_EQ(asked(*a, kChanged, path, true), 1);
    EXPECT_TRUE(a->app->terminated());
    EXPECT_EQ(TempFolder::read(path), bFile);
    EXPECT_EQ(companionIni(), bCompanion);
  }
}

// A diskette copy onto the document's own file is written as every save of
// it is: over another window's save only after a question, and what it
// writes is the window's own, so that the next save asks nothing.
TEST_F(OneFileTwoWindows, ADisketteCopyOntoTheOwnFileIsTheWindowsOwnSave) {
  ::setenv("KVELBOR_DISKETTE", folder.path().c_str(), 1);
  const StaleWindow w = staleWindow();
  Program* a = w.a.get();
  a->desktop.onModalCaption("Odeslání na disketu", [](Form& dialog) {
    namedComponent<Edit>(dialog, "Edit1").setText("pokladna");
    namedComponent<Button>(dialog, "Button1").click();
  });
  // "již existuje": written over.
  a->desktop.answerMessagesWhere([](const MessageBoxRequest& box) { return box.caption == "Otázka"; },
                                 MessageResult::Yes);
  answerQuestion(*a, kChanged, MessageResult::No);
  a->form->commands.DisketaA1->click();
  EXPECT_EQ(asked(*a, kChanged, path), 1);
  EXPECT_EQ(storedRecords(), 4);

  answerQuestion(*a, kChanged, MessageResult::Yes);
  a->form->commands.DisketaA1->click();
  EXPECT_EQ(asked(*a, kChanged, path), 2);
  EXPECT_EQ(storedRecords(), 3);
  EXPECT_TRUE(a->form->documentModified());

  // The next save asks nothing.
  const std::size_t shown = a->desktop.messages().size();
  addRecordsTo(*a, 1);
  a->form->commands.Ulozit->click();
  EXPECT_EQ(a->desktop.messages().size(), shown);
  EXPECT_EQ(storedRecords(), 4);

  // What another writer puts in place right after a copy is that writer's:
  // the next save asks.
  a->form->setDocumentWritePauses(
      {.beforeInPlace = {}, .afterInPlace = [&] { writeFileReplacing(path, "cizí obsah"); }});
  a->form->commands.DisketaA1->click();
  EXPECT_EQ(asked(*a, kChanged, path), 2);
  a->form->setDocumentWritePauses({});
  answerQuestion(*a, kChanged, MessageResult::No);
  a->form->commands.Ulozit->click();
  EXPECT_EQ(asked(*a, kChanged, path), 3);
  EXPECT_TRUE(TempFolder::read(path) == "cizí obsah") << "the other writer's file was written over";
  ::unsetenv("KVELBOR_DISKETTE");
}

// Two windows have the document open when its name comes to lead to another
// book: the name moved to it by a symbolic link, as a "current book" link is
// moved, or the other book renamed onto the name. Every writer of either
// window asks before it writes there, "Ne" (at close "Storno") leaving the
// other book as it was; the automatic save skips it without a question.
// Only "Ano" writes over it.
TEST_F(OneFileTwoWindows, ANameThatNowLeadsToAnotherBookAsksBeforeEveryWriteOverIt) {
  ::setenv("KVELBOR_DISKETTE", folder.path().c_str(), 1);
  const std::string otherBook = folder / "jina.ucet";
  const std::string oldBook = folder / "stara.ucet";
  enum class Move { Link, Rename };
  for (const Move move : {Move::Link, Move::Rename}) {
    SCOPED_TRACE(move == Move::Link ? "a symbolic link moved" : "another book renamed onto the name");
    for (const std::string& file : {path, otherBook, oldBook}) std::filesystem::remove(file);
    { auto c = windowWithFile(otherBook, 1); }
    const std::string other = TempFolder::read(otherBook);
    auto [a, b] = bothAdding();
    if (move == Move::Link) {
      std::filesystem::rename(path, oldBook);
      std::filesystem::create_symlink("jina.ucet", path);
    } else {
      std::filesystem::rename(otherBook, path);
    }
    ASSERT_EQ(TempFolder::read(path), other);
    // Moved by a link, the name leads to another file, which the question
    // names beside the window's own; renamed onto, it is changed.
    const std::string question =
        move == Move::Link ? movedTo(realFolder() + "jina.ucet", realFolder() + "pokladna.ucet") : kChanged;

    a->form->SpinEdit2->setValue(1);
    a->form->startAutomaticSaving();
    a->desktop.advance(61 * 1000);
    EXPECT_TRUE(a->desktop.messages().empty());
    EXPECT_TRUE(a->form->documentModified());

    answerQuestion(*a, kWriteOver, MessageResult::No);
    a->form->commands.Ulozit->click();
    a->desktop.answerFileDialog(path);
    a->form->commands.Ulozitjako->click();
    a->desktop.onModalCaption("Odeslání na disketu", [](Form& dialog) {
      namedComponent<Edit>(dialog, "Edit1").setText("pokladna");
      namedComponent<Button>(dialog, "Button1").click();
    });
    a->desktop.answerMessagesWhere([](const MessageBoxRequest& box) { return box.caption == "Otázka"; },
                                   MessageResult::Yes);  // "již existuje": written over
    a->form->commands.DisketaA1->click();
    EXPECT_EQ(asked(*a, question, path), 3);

    answerQuestion(*b, kWriteOver, MessageResult::Cancel);
    b->desktop.answerNextMessage(MessageResult::Yes);  // save the changes
    b->form->commands.Konec->click();
    EXPECT_EQ(asked(*b, question, path, true), 1);
    EXPECT_FALSE(b->app->terminated());

    EXPECT_TRUE(TempFolder::read(path) == other) << "the other book was written over";
    if (move == Move::Link) {
      EXPECT_EQ(readDataFile(oldBook).prehled.rowCount() - 1, 2);
    }

    answerQuestion(*a, kWriteOver, MessageResult::Yes);
    a->form->commands.Ulozit->click();
    EXPECT_EQ(asked(*a, question, path), 4);
    EXPECT_EQ(storedRecords(), 3);
  }
  ::unsetenv("KVELBOR_DISKETTE");
}

// The year's book behind a link: "aktualni.ucet" leads to "2026.ucet",
// which window A opened by the link and changed. The link moves to
// "2027.ucet" while A's save stands between its check and its write: the
// write goes into the file the name led to as it began, A's own, and
// "2027.ucet" is left as it was; the save's next write finds the name
// leading to "2027.ucet" and asks, naming both files. Only "Ano" puts A's
// book there, which is then A's file: its next save asks nothing.
TEST_F(OneFileTwoWindows, ALinkMovedDuringASaveLeavesTheOtherBookUnwritten) {
  const std::string link = folder / "aktualni.ucet";
  const std::string book2026 = folder / "2026.ucet";
  const std::string book2027 = folder / "2027.ucet";
  windowWithFile(book2026, 2).reset();
  windowWithFile(book2027, 1).reset();
  const std::string other = TempFolder::read(book2027);
  std::filesystem::create_symlink("2026.ucet", link);
  auto a = startWindow();
  open(*a, link);
  ASSERT_EQ(records(*a), 2);
  addRecordsTo(*a, 1);
  bool moved = false;
  a->form->setDocumentWritePauses({.beforeInPlace =
                                       [&] {
                                         if (std::exchange(moved, true)) return;
                                         std::filesystem::remove(link);
                                         std::filesystem::create_symlink("2027.ucet", link);
                                       },
                                   .afterInPlace = {}});
  answerQuestion(*a, kWriteOver, MessageResult::No);
  a->form->commands.Ulozit->click();
  ASSERT_TRUE(moved);
  EXPECT_TRUE(TempFolder::read(book2027) == other) << "the other book was written over";
  EXPECT_EQ(recordsIn(book2026), 3);
  const std::string question = movedTo(realFolder() + "2027.ucet", realFolder() + "2026.ucet");
  EXPECT_EQ(asked(*a, question, link), 1);

  answerQuestion(*a, kWriteOver, MessageResult::Yes);
  a->form->commands.Ulozit->click();
  EXPECT_EQ(asked(*a, question, link), 2);
  EXPECT_EQ(recordsIn(book2027), 3);
  addRecordsTo(*a, 1);
  const std::size_t shown = a->desktop.messages().size();
  a->form->commands.Ulozit->click();
  EXPECT_EQ(a->desktop.messages().size(), shown);
  EXPECT_EQ(recordsIn(book2027), 4);
  EXPECT_EQ(recordsIn(book2026), 3);
}

// Whether the file system of `folder` can swap two files in one step.
bool canSwapFiles(const std::string& folder) {
  const std::string first = folder + "swap-a";
  const std::string second = folder + "swap-b";
  TempFolder::write(first, "a");
  TempFolder::write(second, "b");
  const bool swapped = ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
  std::filesystem::remove(first);
  std::filesystem::remove(second);
  return swapped;
}

// Another book renamed onto the document's name while a save stands between
// its check and its write: the save's new file goes in by a swap that shows
// what it displaced, so the other book goes back at once, whole, and the
// user is asked about it as about any file changed meanwhile. "Ne" writes
// nothing; "Ano" writes over it.
TEST_F(OneFileTwoWindows, AnotherBookRenamedOntoTheNameDuringASaveIsPutBackAndAskedAbout) {
  if (!canSwapFiles(folder.path())) GTEST_SKIP() << "the file system cannot swap files";
  const std::string otherBook = folder / "jina.ucet";
  windowWithFile(otherBook, 1).reset();
  const std::string other = TempFolder::read(otherBook);
  auto a = windowWithFile(path, 2);
  addRecordsTo(*a, 1);
  bool renamed = false;
  a->form->setDocumentWritePauses({.beforeInPlace =
                                       [&] {
                                         if (std::exchange(renamed, true)) return;
                                         std::filesystem::rename(otherBook, path);
                                       },
                                   .afterInPlace = {}});
  answerQuestion(*a, kWriteOver, MessageResult::No);
  a->form->commands.Ulozit->click();
  ASSERT_TRUE(renamed);
  EXPECT_EQ(asked(*a, kChanged, path), 1);
  EXPECT_TRUE(TempFolder::read(path) == other) << "the other book was written over";
  EXPECT_TRUE(a->form->documentModified());
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();

  answerQuestion(*a, kWriteOver, MessageResult::Yes);
  a->form->commands.Ulozit->click();
  EXPECT_EQ(asked(*a, kChanged, path), 2);
  EXPECT_EQ(storedRecords(), 3);
  EXPECT_FALSE(a->form->documentModified());
}

// Window A has the document open and changed, window B another book in the
// same folder. A third book is renamed onto A's name just as A's save swaps
// its new file in; while the displaced book waits beside the name to be
// looked at, B saves, and B's write cleans what killed writers left in the
// folder. The book goes back whole and A asks about it; "Ne" leaves it.
// Nothing is left in the folder.
TEST_F(OneFileTwoWindows, ABookASaveDisplacedSurvivesAnotherWindowsSaveInTheFolder) {
  if (!canSwapFiles(folder.path())) GTEST_SKIP() << "the file system cannot swap files";
  const std::string secondBook = folder / "druha.ucet";
  auto a = windowWithFile(path, 2);
  addRecordsTo(*a, 1);
  auto b = windowWithFile(secondBook, 1);
  addRecordsTo(*b, 1);
  bool bSaved = false;
  const std::string other = bookRenamedOntoTheNameAtTheNextSave(*a, [&] {
    bSaved = true;
    b->form->commands.Ulozit->click();
  });
  std::set<std::string> expected = folder.entries();
  expected.erase("jina.ucet");
  answerQuestion(*a, kWriteOver, MessageResult::No);
  a->form->commands.Ulozit->click();
  ASSERT_TRUE(bSaved);
  EXPECT_EQ(asked(*a, kChanged, path), 1);
  EXPECT_TRUE(TempFolder::read(path) == other) << "the other book was lost";
  EXPECT_TRUE(a->form->documentModified());
  EXPECT_EQ(recordsIn(secondBook), 2);
  EXPECT_TRUE(b->desktop.messages().empty());
  EXPECT_EQ(folder.entries(), expected);
}

// The same, where the displaced book cannot go back (the folder may not be
// written at that moment): the save tells that it failed and where the other
// book is kept, in the same folder; the question that follows says that the
// name holds this window's document now. "Ano" saves it there, and the other
// book stays where the message named it.
TEST_F(OneFileTwoWindows, ABookThatCannotGoBackIsKeptInTheFolderAndNamed) {
  const PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  if (!canSwapFiles(folder.path())) GTEST_SKIP() << "the file system cannot swap files";
  auto a = windowWithFile(path, 2);
  addRecordsTo(*a, 1);
  bool locked = false;
  const std::string other = bookRenamedOntoTheNameAtTheNextSave(*a, [&] {
    locked = true;
    ::chmod(folder.path().c_str(), 0555);
  });
  const std::set<std::string> before = folder.entries();
  const std::string failed = "Při ukládání souboru nastala chyba.\r";
  a->desktop.answerMessagesWhere(
      [&](const MessageBoxRequest& box) {
        // The folder may be written again once the failure is told.
        if (box.text.starts_with(failed)) ::chmod(folder.path().c_str(), 0700);
        return box.text.starts_with(failed);
      },
      MessageResult::Ok);
  answerQuestion(*a, kWriteOver, MessageResult::Yes);
  a->form->commands.Ulozit->click();
  ::chmod(folder.path().c_str(), 0700);
  ASSERT_TRUE(locked);

  std::set<std::string> added = folder.entries();
  for (const std::string& name : before) added.erase(name);
  ASSERT_EQ(added.size(), 1u);
  const std::string kept = realFolder() + *added.begin();
  EXPECT_TRUE(TempFolder::read(kept) == other) << "the other book was lost";
  std::vector<std::string> shown;
  for (const auto& box : a->desktop.messages()) shown.push_back(box.text);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], failed + "Soubor, který na místo „" + path +
                          "“ mezitím uložilo jiné okno programu nebo jiný program, nelze vrátit zpět. Je uložen jako „" +
                          kept + "“.");
  EXPECT_EQ(shown[1], "Na místě souboru „" + path +
                          "“ je nyní dokument z tohoto okna, jak jej zapsalo toto uložení. Soubor, který tam předtím "
                          "uložilo jiné okno programu nebo jiný program, je uložen jako „" + kept + "“. Přesto uložit?");
  EXPECT_EQ(storedRecords(), 3);
  EXPECT_FALSE(a->form->documentModified());
}

// A bare Enter at the question before a save over another window's save
// writes nothing, and at the close's question keeps the window open: the
// file stays as the other window saved it.
TEST_F(OneFileTwoWindows, EnterAtTheChangedFileQuestionsKeepsTheOtherWindowsSave) {
  for (const bool atClose : {false, true}) {
    SCOPED_TRACE(atClose ? "F12" : "Ctrl+S");
    std::filesystem::remove(path);
    const StaleWindow w = staleWindow();
    Program& a = *w.a;
    const std::string bFile = TempFolder::read(path);
    const std::string bCompanion = companionIni();
    a.desktop.pressEnterAtMessagesWhere(
        [](const MessageBoxRequest& box) { return box.text.find(kChanged) != std::string::npos; });
    if (atClose) {
      a.desktop.answerNextMessage(MessageResult::Yes);  // save the changes
      a.form->commands.Konec->click();
    } else {
      a.form->commands.Ulozit->click();
    }
    EXPECT_EQ(asked(a, kChanged, path, atClose), 1);
    EXPECT_FALSE(a.app->terminated());
    EXPECT_TRUE(a.form->documentModified());
    EXPECT_EQ(records(a), 3);
    EXPECT_EQ(TempFolder::read(path), bFile);
    EXPECT_EQ(companionIni(), bCompanion);
  }
}

// A runtime folder that cannot hold the marks (missing, or one this user
// may not write, as after su or sudo that kept another user's) leaves them
// to the program folder: a second open of a document still asks.
TEST_F(OneFileTwoWindows, AnUnusableRuntimeFolderStillMarksOpenDocuments) {
  PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  std::filesystem::create_directory(folder / "cizí");
  ::chmod((folder / "cizí").c_str(), 0500);
  for (const std::string& runtime : {folder / "chybí", folder / "cizí"}) {
    SCOPED_TRACE(runtime);
    const RuntimeFolder unusable(runtime);
    std::filesystem::remove(path);
    auto a = windowWithFile(path, 2);
    auto b = startWindow();
    answerQuestion(*b, kOpenElsewhere, MessageResult::No);
    open(*b, path);
    EXPECT_EQ(asked(*b, kOpenElsewhere, path), 1);
    EXPECT_EQ(records(*b), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "chybí"));
  }
}


// Windows that keep their marks in different runtime folders (one started
// from a shell that has XDG_RUNTIME_DIR, one from a place that has none, or
// after su) still see each other's open and take turns on the file itself:
// B's save waits for A's held save, then asks.
TEST_F(OneFileTwoWindows, WindowsWithDifferentRuntimeFoldersTakeTurnsAndAsk) {
  std::filesystem::create_directory(folder / "běh-a");
  std::filesystem::create_directory(folder / "běh-b");
  std::unique_ptr<Program> a;
  std::unique_ptr<Program> b;
  {
    const RuntimeFolder run(folder / "běh-a");
    a = windowWithFile(path, 2);
  }
  {
    const RuntimeFolder run(folder / "běh-b");
    b = startWindow();
  }
  answerQuestion(*b, kOpenElsewhere, MessageResult::Yes);
  answerQuestion(*b, kChanged, MessageResult::No);
  open(*b, path);
  EXPECT_EQ(asked(*b, kOpenElsewhere, path), 1);
  addRecordsTo(*a, 1);
  addRecordsTo(*b, 2);
  const std::string before = TempFolder::read(path);

  SaveOnThread bSaves(*b);
  bool held = false;
  a->form->setDocumentWritePauses({.beforeInPlace =
                                       [&] {
                                         if (std::exchange(held, true)) return;
                                         EXPECT_TRUE(bSaves.startAndSeeItWait())
                                             << "B saved while A's save was under way";
                                         EXPECT_EQ(TempFolder::read(path), before);
                                       },
                                   .afterInPlace = {}});
  a->form->commands.Ulozit->click();
  ASSERT_TRUE(held);
  EXPECT_TRUE(bSaves.join());
  EXPECT_EQ(asked(*b, kChanged, path), 1);
  EXPECT_EQ(storedRecords(), 3);
  EXPECT_TRUE(b->form->documentModified());
}

// Of two windows opening one file at one moment, the later to look sees the
// other however their steps interleave: an open marks the file before it
// looks, so B, opening while A's open stands between its mark and its look,
// is asked (and so is A, looking after B's mark).
TEST_F(OneFileTwoWindows, AnOpenMarksTheFileBeforeItLooks) {
  windowWithFile(path, 2).reset();
  auto a = startWindow();
  auto b = startWindow();
  answerQuestion(*a, kOpenElsewhere, MessageResult::Yes);
  answerQuestion(*b, kOpenElsewhere, MessageResult::Yes);
  bool paused = false;
  a->form->setOpenMarkPause([&] {
    if (std::exchange(paused, true)) return;
    open(*b, path);
    EXPECT_EQ(asked(*b, kOpenElsewhere, path), 1) << "B missed A's open under way";
  });
  open(*a, path);
  ASSERT_TRUE(paused);
  EXPECT_EQ(asked(*a, kOpenElsewhere, path), 1);
  EXPECT_EQ(records(*a), 2);
  EXPECT_EQ(records(*b), 2);
}

// A's book's folder is renamed away and made anew (mv D/sub D/sub-old;
// mkdir D/sub) while A has it open and changed. A's save writes the book at
// its name in the new folder without a question, as no file is there; the
// mark goes with it: a second window opening the name there is asked, and
// one opening the book left in the old folder is not. So with each way of
// saving.
TEST_F(OneFileTwoWindows, ASaveIntoANewFolderAtTheOldNameMarksTheFileThere) {
  const std::filesystem::path sub = folder / "sub";
  const std::filesystem::path old = folder / "sub-old";
  const std::string book = sub / "kniha.ucet";
  const std::string oldBook = old / "kniha.ucet";
  enum class Save { Ctrl_S, SaveAs, Automatic };
  for (const Save save : {Save::Ctrl_S, Save::SaveAs, Save::Automatic}) {
    SCOPED_TRACE(static_cast<int>(save));
    std::filesystem::remove_all(sub);
    std::filesystem::remove_all(old);
    std::filesystem::create_directory(sub);
    auto a = windowWithFile(book, 2);
    addRecordsTo(*a, 1);
    std::filesystem::rename(sub, old);
    std::filesystem::create_directory(sub);
    switch (save) {
      case Save::Ctrl_S:
        a->form->commands.Ulozit->click();
        break;
      case Save::SaveAs:
        a->desktop.answerFileDialog(book);
        a->form->commands.Ulozitjako->click();
        break;
      case Save::Automatic:
        a->form->SpinEdit2->setValue(1);
        a->form->startAutomaticSaving();
        a->desktop.advance(61 * 1000);
        break;
    }
    EXPECT_TRUE(a->desktop.messages().empty());
    EXPECT_EQ(readDataFile(book).prehled.rowCount() - 1, 3);

    auto b = startWindow();
    answerQuestion(*b, kOpenElsewhere, MessageResult::No);
    open(*b, book);
    EXPECT_EQ(asked(*b, kOpenElsewhere, book), 1) << "B was not told that A has the book open";
    auto c = startWindow();
    open(*c, oldBook);
    EXPECT_TRUE(c->desktop.messages().empty());
    EXPECT_EQ(records(*c), 2);
  }
}

// The automatic save of the unnamed document writes it three times, each
// with its companion: another window's save of that file waits for all of
// them, also while the automatic save stands between a data file and its
// companion.
TEST_F(OneFileTwoWindows, TheUnnamedDocumentsAutomaticSaveKeepsItsTurnAcrossItsWrites) {
  const std::string unnamed = folder / "Nový.ucet";
  auto a = startWindow();
  addRecordsTo(*a, 2);
  a->form->SpinEdit2->setValue(1);
  a->form->startAutomaticSaving();
  auto b = startWindow();
  addRecordsTo(*b, 1);
  b->desktop.answerFileDialog(unnamed);
  SaveOnThread bSaves(*b, b->form->commands.Ulozitjako);
  int companions = 0;
  a->form->setDocumentWritePauses({.beforeInPlace = {}, .afterInPlace = {}, .beforeCompanion = [&] {
                                     if (++companions != 1) return;
                                     EXPECT_TRUE(bSaves.startAndSeeItWait())
                                         << "B saved between the automatic save's writes";
                                   }});
  a->desktop.advance(61 * 1000);
  EXPECT_EQ(companions, 3);
  EXPECT_TRUE(bSaves.join());
  EXPECT_EQ(readDataFile(unnamed).prehled.rowCount() - 1, 1);
}

// Where the window can mark the document as open neither in its folder (one
// it may not read) nor in a folder of its own (one it cannot make in the
// program folder, or a file stands at that name), it says so once as it
// opens the document, naming the cause each place met; the open and the
// saves go on.
TEST_F(OneFileTwoWindows, AWindowThatCannotMarkItsDocumentSaysWhy) {
  PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  std::filesystem::create_directory(folder / "zavřená");
  const std::string hidden = folder / "zavřená/pokladna.ucet";
  windowWithFile(hidden, 2).reset();
  const RuntimeFolder none(folder / "chybí");
  const std::string program = folder.path().substr(0, folder.path().size() - 1);
  const struct {
    const char* what;
    mode_t programMode;
    bool fileAtMarks;
    std::string why;
  } cases[] = {
      {"a file stands at .otevřené", 0755, true, "na místě složky „" + (folder / ".otevřené") + "“ je soubor"},
      {"the program folder may not be written", 0555, false, "do složky „" + program + "“ nelze zapisovat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.fileAtMarks) TempFolder::write(folder / ".otevřené", "");
    auto a = startWindow();
    answerQuestion(*a, "“ není v tomto okně chráněn", MessageResult::Ok);
    const std::size_t shown = a->desktop.messages().size();
    ::chmod((folder / "zavřená").c_str(), 0311);
    ::chmod(program.c_str(), c.programMode);
    open(*a, hidden);
    ::chmod(program.c_str(), 0755);
    ::chmod((folder / "zavřená").c_str(), 0755);
    std::filesystem::remove(folder / ".otevřené");
    EXPECT_EQ(records(*a), 2);
    ASSERT_EQ(a->desktop.messages().size(), shown + 1);
    const auto& notice = a->desktop.messages().back();
    EXPECT_EQ(notice.text, "Soubor „" + hidden +
                               "“ není v tomto okně chráněn před souběžnou prací jiných oken programu.\r\r"
                               "Jiná okna programu nezjistí, že je soubor otevřen v tomto okně: složku „" +
                               std::string(folder / "zavřená") + "“ nelze číst a " + c.why + ".");
    EXPECT_EQ(notice.caption, "Otevřít");
    EXPECT_EQ(notice.buttons, MessageButtons::Ok);
  }
}


// The folders from `folder` up to the root made passable for every user
// (o+x) for the span of a test, as a shared folder's path is; their modes
// are put back at the end.
class PassableFolders {
 public:
  explicit PassableFolders(std::filesystem::path folder) {
    for (; folder.has_relative_path(); folder = folder.parent_path()) {
      struct stat st {};
      if (folder.filename().empty() || ::stat(folder.c_str(), &st) != 0) continue;
      modes_.emplace_back(folder.string(), st.st_mode & 07777);
      ::chmod(folder.c_str(), (st.st_mode & 07777) | S_IXOTH);
    }
  }
  ~PassableFolders() {
    for (const auto& [folder, mode] : modes_) ::chmod(folder.c_str(), mode);
  }
  PassableFolders(const PassableFolders&) = delete;
  PassableFolders& operator=(const PassableFolders&) = delete;

 private:
  std::vector<std::pair<std::string, mode_t>> modes_;
};

// Waits at most 10 s for one byte from `fd`; 0 when none came.
char byteWithin10s(int fd) {
  pollfd ready{fd, POLLIN, 0};
  char byte = 0;
  if (::poll(&ready, 1, 10'000) != 1 || ::read(fd, &byte, 1) != 1) return 0;
  return byte;
}

// Two users on one document in a shared folder, each window with a runtime
// folder of its own: the other user's window A, opening the document B has
// open, is asked first; A's save held between its check and its rename keeps
// B's save waiting, and B, once A's save is done, asks before it writes.
TEST_F(OneFileTwoWindows, AnotherUsersWindowTakesTurnsAndIsSeen) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can run a window as another user";
  const std::string shared = folder / "sdílená";
  std::filesystem::create_directory(shared);
  ::chmod(shared.c_str(), 0777);
  const PassableFolders passable(shared);
  const std::string document = shared + "/pokladna.ucet";
  auto b = windowWithFile(document, 2);
  ::chmod(document.c_str(), 0666);
  ::chmod((shared + "/pokladna.ini").c_str(), 0666);
  addRecordsTo(*b, 1);

  // Window A, in a child process as the user kWriter with a runtime folder
  // of its own, keeping nothing of the test's open files but the pipes `in`
  // and `out`: it opens the document, says whether it was asked about B's
  // open ('O'), adds 2 records and saves, holding its save between its check
  // and its rename ('H') until it hears from B ('G', at most 10 s); then it
  // says how its save ended ('S' saved).
  const auto otherUsersWindowSaves = [&](int in, int out) {
    const auto tell = [out](char byte) { return ::write(out, &byte, 1) == 1; };
    if (::close_range(static_cast<unsigned>(std::max(in, out)) + 1, ~0U, 0) != 0 || ::setgroups(0, nullptr) != 0 ||
        ::setresgid(platform::testing::kWriter, platform::testing::kWriter, platform::testing::kWriter) != 0 ||
        ::setresuid(platform::testing::kWriter, platform::testing::kWriter, platform::testing::kWriter) != 0)
      return;
    const std::string own = shared + "/a";
    ::mkdir(own.c_str(), 0700);
    ::mkdir((own + "/běh").c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", (own + "/běh").c_str(), 1);
    ::setenv("KVELBOR_REGISTRY", (own + "/registry.ini").c_str(), 1);
    Program a;
    a.desktop.onModal<Tlogo>([&](Tlogo&) { a.desktop.advance(1800); });
    a.desktop.answerMessagesWhere(
        [](const MessageBoxRequest& box) { return box.text.find(kOpenElsewhere) != std::string::npos; },
        MessageResult::Yes);
    a.app = std::make_unique<Application>(a.desktop, own + "/kvelbor");
    a.form = &a.app->createForm<TForm1>(*a.app, own + "/");
    a.form->show();
    a.desktop.answerFileDialog(document);
    a.form->commands.Otevrit->click();
    const bool asked = !a.desktop.messages().empty() &&
                       a.desktop.messages().back().text.find(kOpenElsewhere) != std::string::npos;
    if (!tell(asked ? 'O' : 'o')) return;
    addRecords(*a.form->prehled, a.form->prehled2, 2);
    bool held = false;
    a.form->setDocumentWritePauses({.beforeInPlace =
                                        [&] {
                                          if (std::exchange(held, true)) return;
                                          tell('H');
                                          byteWithin10s(in);
                                        },
                                    .afterInPlace = {}});
    a.form->commands.Ulozit->click();
    tell(a.form->documentModified() ? 'm' : 'S');
  };

  // A child that ended early makes a write to its pipe fail, not end the test.
  const struct IgnoredBrokenPipe {
    IgnoredBrokenPipe() : was(std::signal(SIGPIPE, SIG_IGN)) {}
    ~IgnoredBrokenPipe() { std::signal(SIGPIPE, was); }
    void (*was)(int);
  } ignoredBrokenPipe;
  int toA[2];
  int fromA[2];
  ASSERT_EQ(::pipe(toA), 0);
  ASSERT_EQ(::pipe(fromA), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    // Whatever happens, the child ends here and runs no other test.
    try {
      if (::dup2(toA[0], 3) == 3 && ::dup2(fromA[1], 4) == 4) otherUsersWindowSaves(3, 4);
    } catch (...) {
    }
    ::_exit(0);
  }
  ::close(toA[0]);
  ::close(fromA[1]);
  ASSERT_GT(child, 0);
  EXPECT_EQ(byteWithin10s(fromA[0]), 'O') << "the other user's window was not asked about B's open";
  EXPECT_EQ(byteWithin10s(fromA[0]), 'H') << "the other user's window did not reach its save";

  bool waited = false;
  b->desktop.onStillWaiting([&] {
    if (std::exchange(waited, true)) return;
    const char go = 'G';
    EXPECT_EQ(::write(toA[1], &go, 1), 1);
  });
  answerQuestion(*b, kChanged, MessageResult::No);
  b->form->commands.Ulozit->click();
  EXPECT_TRUE(waited) << "B saved while the other user's save was under way";
  if (!waited) {
    const char go = 'G';
    EXPECT_EQ(::write(toA[1], &go, 1), 1);
  }
  EXPECT_EQ(byteWithin10s(fromA[0]), 'S');
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  ::close(toA[1]);
  ::close(fromA[0]);
  EXPECT_EQ(asked(*b, kChanged, document), 1);
  EXPECT_EQ(readDataFile(document).prehled.rowCount() - 1, 4) << "A's records were written over";
  EXPECT_TRUE(b->form->documentModified());
}

}  // namespace
}  // namespace kvelbor
