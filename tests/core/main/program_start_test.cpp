/*
 * Tests how the program starts and how its window closes, on the MainWindowTest fixture with a
 * scripted desktop. Time passes only through desktop.advance. Answers to message boxes, modal-form
 * handlers and file-dialog cancels are queued before the action that shows them. setMainLoopScript
 * runs code inside the running message loop, which then closes the window. The tests cover the
 * splash and first window, runCashBook with and without a file read ahead from the command line,
 * and the one-shot Timer6 step. They also cover the close query across document states and upsu
 * values, Esc, and the buttons that start a second process.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/datafile/test_document.h"
#include "datafile/data_file_io.h"
#include "datafile/data_file_read_ahead.h"
#include "main/main_window.h"
#include "main/program.h"
#include "main/splash_window.h"
#include "main_window_fixture.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;

using ProgramStart = kvelbor::testing::MainWindowTest;

TEST_F(ProgramStart, FirstStartShowsTheSplashAndTheUnnamedDocument) {
  start();
  EXPECT_EQ(splashesShown, 1);
  EXPECT_EQ(form->caption(), "Kvelbor [ Neplátci DPH ] - Nový.ucet");
  EXPECT_EQ(app->title(), "Kvelbor 1.4");
  // An unnamed document lives in the program folder under the name Nový.ucet.
  EXPECT_EQ(form->ccesta->caption(), folder.path() + "Nový.ucet");
  EXPECT_TRUE(form->isUnnamedDocument());
  EXPECT_FALSE(form->documentModified());
  EXPECT_TRUE(form->prehled->visible());
  EXPECT_EQ(form->commands.ComboBox1->text(), "MS Sans Serif");
  EXPECT_TRUE(form->commands.ComboBox1->ownerDraw());
  EXPECT_EQ(form->commands.ComboBox1->dropDownCount(), 16);
  EXPECT_TRUE(form->commands.dan->ownerDraw());
  EXPECT_EQ(desktop.modalForms().size(), 1u);
}

TEST_F(ProgramStart, MainRoutineRunsTheWindowUntilItCloses) {
  Application program(desktop, exePath());
  // 1800 ms is the XP-family splash time in the splash test below, so the splash closes on its own
  // and start-up goes on.
  desktop.onModal<Tlogo>([this](Tlogo&) { desktop.advance(1800); });
  std::string titleWhileRunning;
  // The script runs once the main loop is up. It reads the caption there and then closes the
  // window, so runCashBook can return 0.
  desktop.setMainLoopScript([&] {
    titleWhileRunning = program.mainForm()->caption();
    desktop.closeBox(*program.mainForm());
  });
  EXPECT_EQ(runCashBook(program), 0);
  EXPECT_EQ(titleWhileRunning, "Kvelbor [ Neplátci DPH ] - Nový.ucet");
}

// The file named on the command line is read while the program starts; the
// window opens what the file holds when the deferred step runs, also when it
// was saved anew in between.
class CommandLineReadAhead : public ProgramStart, public ::testing::WithParamInterface<bool> {};

TEST_P(CommandLineReadAhead, TheWindowOpensTheFileAsItIsNow) {
  // false: the file is read ahead as it stays on disk. true: it is written again after the read
  // ahead began and before the window opens it.
  const bool savedAgain = GetParam();
  const std::string path = folder / "firma.ucet";
  kvelbor::testing::TestDocument document(3);
  document.fill(5, 0, 0, 0);
  writeDataFile(path, document.view());
  Application program(desktop, exePath(), {path});
  // The read ahead is created before the second write. The check on rows below then shows that the
  // window uses what is on disk when the deferred step runs.
  DataFileReadAhead readAhead(path);
  if (savedAgain) {
    document.fill(7, 0, 0, 0);
    writeDataFile(path, document.view());
  }
  desktop.onModal<Tlogo>([this](Tlogo&) { desktop.advance(1800); });
  // The test document's amount cells are texts, which the open reports.
  desktop.answerNextMessage(MessageResult::Ok);
  int rows = -1;
  std::string title;
  desktop.setMainLoopScript([&] {
    // 20 ms lets the deferred step fire, and that step opens the file.
    desktop.advance(20);
    auto& window = static_cast<TForm1&>(*program.mainForm());
    rows = window.prehled->rowCount();
    title = window.caption();
    desktop.closeBox(window);
  });
  EXPECT_EQ(runCashBook(program, std::move(readAhead)), 0);
  // After a second fill this is the row count of the new content, not the one read first.
  EXPECT_EQ(rows, document.prehled.rowCount());
  EXPECT_EQ(title, "Kvelbor [ Neplátci DPH ] - firma.ucet");
}

// Runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(ProgramStart, CommandLineReadAhead, ::testing::Bool());

TEST_F(ProgramStart, SplashAdvancesEvery16MsAndClosesOnItsOwnTime) {
  const struct {
    const char* family;
    int steps;
    int closesAfter;
  } cases[] = {{"XP", 70, 1800}, {"9X", 58, 4400}};
  app = std::make_unique<Application>(desktop, exePath());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    // A fresh splash is made for each family and destroyed at the end of the case, so no state
    // carries over.
    Tlogo& splash = app->make<Tlogo>(c.family);
    int progressEarly = -1;
    int progressBeforeClose = -1;
    bool openUntilItsTime = false;
    desktop.onModal<Tlogo>(std::vector<std::function<void(Tlogo&)>>{
        [&](Tlogo& s) {
          // Ten 16 ms steps give a position of 10. The handler then stops 1 ms before closesAfter,
          // so the splash must still be open at that point.
          desktop.advance(16 * 10);
          progressEarly = s.ProgressBar1->position();
          desktop.advance(c.closesAfter - 16 * 10 - 1);
          progressBeforeClose = s.ProgressBar1->position();
        },
        [&](Tlogo& s) {
          // Marks that the splash was still open after the first handler. The final millisecond
          // then reaches closesAfter, after which the splash no longer shows.
          openUntilItsTime = true;
          desktop.advance(1);
          (void)s;
        }});
    splash.showModal();
    EXPECT_EQ(progressEarly, 10);
    EXPECT_EQ(progressBeforeClose, c.steps);
    EXPECT_EQ(splash.ProgressBar1->max(), c.steps);
    EXPECT_TRUE(openUntilItsTime);
    EXPECT_FALSE(splash.showing());
    splash.destroy();
  }
}

TEST_F(ProgramStart, DeferredStepScrollsToTheLeftEdgeOnce) {
  start();
  // Timer6 carries the deferred step and is armed by start.
  EXPECT_TRUE(form->Timer6->enabled());
  form->setHorzScrollPosition(700);
  desktop.setMainLoopScript([&] {
    desktop.advance(20);
    EXPECT_EQ(form->horzScrollPosition(), 0);
    // The timer switches itself off, so the scroll reset happens once and later ticks leave the
    // position alone.
    EXPECT_FALSE(form->Timer6->enabled());
    desktop.closeBox(*form);
  });
  app->run();
}

TEST_F(ProgramStart, CommandLineFileResetsTheDocumentBeforeItIsRead) {
  // The ".." in the path is resolved before the open dialog gets the name.
  start({"/data/../data/ucty/firma.ucet"});
  form->prehled->setRowCount(3);
  form->prehled->setCell(1, 0, "01.02.2004");
  form->prehled2->setRowCount(3);
  // Row 16 of prehledcelek survives the reset while row 3 is cleared. hesloakce is then filled
  // from that kept cell.
  form->prehledcelek->setCell(16, 0, "ověřovatel");
  form->prehledcelek->setCell(3, 0, "zbytek");
  form->Penize1->setText("250");
  form->zcesta->setCaption("jiny.ucet");
  // The file does not exist: its reader reports it.
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.setMainLoopScript([&] {
    desktop.advance(20);
    EXPECT_EQ(form->OpenDialog1->fileName(), "/data/ucty/firma.ucet");
    EXPECT_EQ(form->OpenDialog1->title(), "Otevřít");
    EXPECT_EQ(form->kontrolao->caption(), "2");
    EXPECT_EQ(form->prehled->rowCount(), 1);
    EXPECT_EQ(form->prehled->cell(1, 0), "");
    EXPECT_EQ(form->prehled2->rowCount(), 1);
    EXPECT_EQ(form->prehledcelek->cell(16, 0), "ověřovatel");
    EXPECT_EQ(form->prehledcelek->cell(3, 0), "");
    EXPECT_EQ(form->hesloakce->items().text(), "ověřovatel\r\n");
    EXPECT_EQ(form->Penize1->text(), "0");
    EXPECT_EQ(form->zcesta->caption(), "Nový.ucet");
    EXPECT_EQ(form->konecse->caption(), "konecse");
    EXPECT_FALSE(form->documentModified());
    // Later ticks open nothing more.
    desktop.advance(100);
    desktop.closeBox(*form);
  });
  app->run();
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages().front().text,
            "Při otevírání souboru nastala chyba.\rZkontrolujte, zda v názvu souboru není chyba.");
}

// How the close query answers a document in a given state.
TEST_F(ProgramStart, CloseQueryAsksOnlyForChangesThatCouldBeLost) {
  // Rows adds rows to prehlednd, and Edit sets the konecse marker. Either one makes the document
  // count as modified.
  enum class Change { None, Rows, Edit };
  const struct {
    const char* description;
    Change change;
    const char* upsu;
    const char* zcesta;
    const char* ccestaFolder;  // null: the program folder
    std::optional<MessageResult> answer;  // the question is asked exactly when there is an answer
    bool closes;
    const char* konecprogramu;
    bool saveFails = false;  // a save is tried and its file cannot be created
  } cases[] = {
      {"unchanged", Change::None, "0", "Nový.ucet", nullptr, std::nullopt, true, "NE"},
      {"changed, No", Change::Edit, "0", "Nový.ucet", nullptr, MessageResult::No, true, "NE"},
      {"new rows, Cancel", Change::Rows, "0", "Nový.ucet", nullptr, MessageResult::Cancel, false, "ANO"},
      {"changed, Yes but nothing saved", Change::Edit, "0", "Nový.ucet", nullptr, MessageResult::Yes, false, "ANO"},
      {"named, asked as upsu 0", Change::Rows, "0", "firma.ucet", "/data/", MessageResult::No, true, "NE"},
      {"unnamed with upsu 1 still asks", Change::Edit, "1", "Nový.ucet", nullptr, MessageResult::No, true, "NE"},
      {"named, saved silently but nothing saved", Change::Edit, "1", "firma.ucet", "/data/", std::nullopt, false, "NE",
       true},
      {"Nový.ucet elsewhere is named", Change::Rows, "1", "Nový.ucet", "/data/", std::nullopt, false, "NE", true},
      {"other upsu closes without asking", Change::Edit, "2", "Nový.ucet", nullptr, std::nullopt, true, "NE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    // Clears the handlers queued by the previous case, so an unused answer cannot reach this case.
    desktop.clearModalScripts();
    start();
    form->upsu->setCaption(c.upsu);
    form->zcesta->setCaption(c.zcesta);
    // A null folder stands for the program folder, which makes a Nový.ucet document the unnamed
    // one.
    form->ccesta->setCaption(std::string(c.ccestaFolder ? c.ccestaFolder : folder.path().c_str()) + c.zcesta);
    if (c.change == Change::Rows) form->prehlednd->setRowCount(2);
    if (c.change == Change::Edit) form->konecse->setCaption("BYLA EDITACE");
    const std::size_t messagesBefore = desktop.messages().size();
    if (c.answer) desktop.answerNextMessage(*c.answer);
    // For the unnamed document Yes leads to a save dialog. Cancelling it means nothing is saved
    // and the close is refused.
    if (c.answer == MessageResult::Yes) desktop.cancelFileDialog();
    // A failed save is told, then the close asks whether to end without
    // saving: Ne.
    if (c.saveFails) desktop.answerNextMessage(MessageResult::Ok);
    if (c.saveFails) desktop.answerNextMessage(MessageResult::No);

    form->commands.Konec->click();

    const auto& messages = desktop.messages();
    // One message for the question, plus the failure message and the question whether to end
    // without saving.
    ASSERT_EQ(messages.size() - messagesBefore, (c.answer ? 1u : 0u) + (c.saveFails ? 2u : 0u));
    if (c.saveFails) {
      EXPECT_EQ(messages[messagesBefore].text, "Při ukládání souboru nastala chyba.\rSložka „/data“ neexistuje.");
      EXPECT_EQ(messages.back().caption, "Ukončení programu");
    } else if (c.answer) {
      EXPECT_EQ(messages.back().text, "Obsah účtu byl změněn.\r\rMají se provedené změny uložit ???");
      EXPECT_EQ(messages.back().caption, "Ukončení programu");
      EXPECT_EQ(messages.back().icon, MessageIcon::Warning);
      EXPECT_EQ(messages.back().buttons, MessageButtons::YesNoCancel);
    }
    EXPECT_EQ(app->terminated(), c.closes);
    EXPECT_EQ(form->konecprogramu->caption(), c.konecprogramu);
    // A refused close leaves the document as it was.
    if (!c.closes) {
      EXPECT_TRUE(form->documentModified());
    }
  }
}

TEST_F(ProgramStart, AnsweringNoForgetsTheNewRowsForTheNextQuestion) {
  start();
  // Added rows mark the document as modified, so the close asks.
  form->prehled->setRowCount(3);
  desktop.answerNextMessage(MessageResult::Cancel);
  form->close();
  ASSERT_FALSE(app->terminated());
  // After Cancel the rows still count, so the second close asks again. Answering No closes and
  // clears the modified state.
  desktop.answerNextMessage(MessageResult::No);
  form->close();
  EXPECT_TRUE(app->terminated());
  EXPECT_FALSE(form->IsModified());
}

TEST_F(ProgramStart, EscClosesTheWindowOnlyWhileItIsSwitchedOn) {
  const struct {
    const char* esclabel;
    bool closes;
  } cases[] = {{"Aktivováno", true}, {"Zrušeno", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.esclabel);
    start();
    form->esclabel->setCaption(c.esclabel);
    form->show();
    // Escape closes only when esclabel reads "Aktivováno". The window is shown first so it can
    // take the key.
    desktop.pressKey(*form, vk::Escape);
    EXPECT_EQ(app->terminated(), c.closes);
  }
}

TEST_F(ProgramStart, ToolButtonsCloseAndStartASecondWindowAsTheirMenuItems) {
  start();
  form->konecse->setCaption("BYLA EDITACE");
  // The tool button and its menu item each start the program again with no arguments besides its
  // own path.
  form->commands.novylist1->click();
  form->commands.Novylist->click();
  ASSERT_EQ(desktop.processStarts().size(), 2u);
  for (const auto& argv : desktop.processStarts()) EXPECT_EQ(argv, std::vector<std::string>{exePath()});
  // The running window keeps its document.
  EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
  EXPECT_FALSE(app->terminated());

  // The konecse marker still makes the document modified, so closing asks and No lets it end.
  desktop.answerNextMessage(MessageResult::No);
  form->commands.Konec1->click();
  EXPECT_TRUE(app->terminated());
}

}  // namespace
}  // namespace kvelbor
