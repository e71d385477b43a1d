/*
 * Checks how the window opens data files that older generations (1.0, 1.1, 1.3) wrote. olderFile
 * builds the older cell layout from shared records, currentFile builds the same records through a
 * current document, and the OlderFiles fixture opens each file through the Otevrit command and
 * compares what the window shows. Each case writes a settings file beside the data file before
 * opening, because detectFileGeneration judges the content first and then the files that lie
 * beside it. The tests cover conversion on save, detection order, damaged bytes, a password
 * verifier, a file replaced during its open, the folder-wide settings file, and imported view
 * settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datafile/data_file_io.h"
#include "datafile/old_settings.h"
#include "datafile/older_generations.h"
#include "datafile/password_dialogs.h"
#include "datafile/password_verifier.h"
#include "datafile/program_settings_file.h"
#include "documents_fixture.h"
#include "platform/io/ini_file.h"
#include "platform/io/safe_file.h"
#include "platform/io/value_stream.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;

// A record as an older version wrote it: the journal cells 1..8, the
// companion's cash and bank income and expense and the two running balances.
struct OldRecord {
  // Must hold exactly 8 entries: currentFile indexes them as c - 1 for c = 1..8, while olderFile
  // copies as many as there are into cells 1 onward.
  std::vector<std::string> journal;  // columns 1 .. 8
  // Exactly four entries in this order: olderFile puts them in cells 14, 15, 17 and 18, and
  // currentFile puts them in prehled2 columns 0, 1, 3 and 4, where an empty entry becomes "0".
  std::vector<std::string> cashBank;  // cash in, cash out, bank in, bank out
  // Written to cells 21 and 22 of the older row and to prehled2 columns 5 and 6.
  std::string cashBalance, bankBalance;
};

// The third record leaves some cells empty, which the older file keeps empty while currentFile
// writes "0" there, so an older open must show the same zeros. The cash balance runs 1500, then
// 1500 − 250,5 = 1249,5; the bank balance reaches −300 at the third record.
const std::vector<OldRecord> kRecords = {
    {{"02.01.2003", "P1", "Tržba za řízky", "1500", "0", "0", "0", "0"}, {"1500", "0", "0", "0"}, "1500", "0"},
    {{"05.01.2003", "V1", "Nákup žampionů", "0", "250,5", "250,5", "0", "0"}, {"0", "250,5", "0", "0"}, "1249,5", "0"},
    {{"09.01.2003", "V2", "Pojištění", "0", "300", "", "300", ""}, {"", "", "0", "300"}, "1249,5", "-300"},
};

// The bytes of an older data file: 27 columns, one row per record (row 0
// also holding the cash and bank totals and, from 1.3 on, the verifier),
// and, when asked, the empty spare row the older versions wrote.
std::string olderFile(const std::vector<OldRecord>& records, bool spareRow, const std::string& verifier = "") {
  constexpr int kColumns = 27;
  std::vector<std::vector<std::string>> rows;
  for (std::size_t r = 0; r < records.size(); ++r) {
    std::vector<std::string> row(kColumns);
    // Column 0 holds the 1-based row number, so record 0 gets "1".
    row[0] = std::to_string(r + 1);
    for (std::size_t c = 0; c < records[r].journal.size(); ++c) row[1 + c] = records[r].journal[c];
    const int cashBankColumns[] = {14, 15, 17, 18};
    for (std::size_t c = 0; c < 4; ++c) row[static_cast<std::size_t>(cashBankColumns[c])] = records[r].cashBank[c];
    row[21] = records[r].cashBalance;
    row[22] = records[r].bankBalance;
    rows.push_back(row);
  }
  // The spare row has only its number and "0" in cells 4..8, the same as the last row currentFile
  // adds.
  if (spareRow) {
    std::vector<std::string> row(kColumns);
    row[0] = std::to_string(records.size() + 1);
    for (int c = 4; c <= 8; ++c) row[static_cast<std::size_t>(c)] = "0";
    rows.push_back(row);
  }
  // zustatek1, zustatek2, p1, v1, p2 (v2 left empty: it reads as "0").
  const std::pair<int, const char*> totals[] = {{19, "1249,5"}, {20, "-300"}, {23, "1500"}, {24, "250,5"}, {25, "0"}};
  // The totals go only into row 0, after every row exists; rows.front() needs at least one row,
  // which every call here has.
  for (const auto& [cell, text] : totals) rows.front()[static_cast<std::size_t>(cell)] = text;
  // Cell 16 of row 0 is otherwise unset, so only the verifier fills it.
  rows.front()[16] = verifier;

  // The layout is the column count, the row count, then every cell row by row as a string. For
  // kRecords with the spare row that is 27, 4, then 108 strings; the damaged-file test builds its
  // headers the same way.
  ValueWriter out;
  out.writeInteger(kColumns);
  out.writeInteger(static_cast<std::int32_t>(rows.size()));
  for (const auto& row : rows)
    for (const std::string& cell : row) out.writeStr(cell);
  return out.takeBytes();
}

// The data file of the same records as a current document holds them.
std::string currentFile(const std::vector<OldRecord>& records) {
  kvelbor::testing::TestDocument document(3);
  // One row more than the records: the last row is the spare row, so kRecords gives the 4 rows
  // that the first test asserts.
  const int rows = static_cast<int>(records.size()) + 1;
  document.prehled.setRowCount(rows);
  document.prehled2.setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    document.prehled.setCell(0, r, std::to_string(r + 1));
    if (r == rows - 1) {
      for (int c = 4; c <= 8; ++c) document.prehled.setCell(c, r, "0");
      continue;
    }
    const OldRecord& record = records[static_cast<std::size_t>(r)];
    for (int c = 1; c <= 8; ++c) {
      const std::string& text = record.journal[static_cast<std::size_t>(c - 1)];
      // Empty journal cells from column 4 on become "0", while text columns 1..3 stay as given.
      document.prehled.setCell(c, r, c >= 4 && text.empty() ? "0" : text);
    }
    const int companion[] = {0, 1, 3, 4};
    for (int c = 0; c < 4; ++c) {
      const std::string& text = record.cashBank[static_cast<std::size_t>(c)];
      document.prehled2.setCell(companion[c], r, text.empty() ? "0" : text);
    }
    document.prehled2.setCell(5, r, record.cashBalance);
    document.prehled2.setCell(6, r, record.bankBalance);
  }
  // These are the totals olderFile writes into row 0. p2 is "0" there and unset here, yet both
  // files must show alike.
  document.fields["zustatek1"] = "1249,5";
  document.fields["zustatek2"] = "-300";
  document.fields["p1"] = "1500";
  document.fields["v1"] = "250,5";
  // The bytes come from the current encoder, so content alone marks this file as current.
  return std::string(encodeDataFile(document.view()).view());
}

// One older generation: the settings file that marks it and the captions, in order, of the message
// boxes its open shows.
struct GenerationCase {
  FileGeneration generation;
  std::string settingsName;  // beside konto.ucet
  std::vector<std::string> messageCaptions;
};

// Opening a 1.0 or 1.1 file shows two messages and a 1.3 file shows one. The 1.0 settings file is
// folder-wide; the others carry the data file's name.
const GenerationCase kGenerations[] = {
    {FileGeneration::V1_0, "Kvelbor.ini", {"Informace", "Upozornění"}},
    {FileGeneration::V1_1, "konto.ucet-Kvelbor.ini", {"Informace", "Upozornění"}},
    {FileGeneration::V1_3, "konto.ucet-Kvelbor( Tarvex ).ini", {"Informace"}},
};

class OlderFiles : public kvelbor::testing::DocumentsTest {
 protected:
  void SetUp() override {
    desktop.setFontFamilies({"Arial", "DejaVu Sans"});
    start();
    // Every message box is answered Ok, so the notes that an older open shows do not stop the
    // test.
    desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
  }
  void open(const std::string& path) {
    // The path is queued for the next file dialog before Otevrit is clicked, which takes it from
    // that dialog.
    desktop.answerFileDialog(path);
    form->commands.Otevrit->click();
  }
  // What the window shows of a document: the grids' sizes and cells, the
  // totals and the journal variant.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (StringGrid* grid : {form->prehled, form->prehled2, form->prehlednd, form->prehledpl, form->prehled3,
                             form->prehledpln}) {
      out.push_back(grid->name() + " " + std::to_string(grid->colCount()) + "x" + std::to_string(grid->rowCount()));
      for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->colCount(); ++c) out.emplace_back(grid->cell(c, r));
    }
    for (const char* field : {"zustatek1", "zustatek2", "p1", "v1", "p2", "v2", "zustatek3", "zustatek4", "Penize1",
                              "penize2", "penize3", "penize4", "penize5"})
      out.push_back(std::string(field) + "=" + dynamic_cast<Edit&>(this->field(field)).text());
    out.push_back("ndph=" + form->ndph->caption() + " pocetp=" + form->pocetp->caption() +
                  " dan=" + std::to_string(form->commands.dan->itemIndex()));
    return out;
  }
  std::string readBytes(const std::string& path) const {
    std::string bytes;
    // A failed read counts as a test failure, and the comparison that follows then fails as well.
    EXPECT_TRUE(readFileBytes(path, bytes));
    return bytes;
  }
};

TEST_F(OlderFiles, EachGenerationOpensAsItsCurrentEquivalentAndSavesAsTheCurrentWriterWrites) {
  const std::string current = folder / "současný.ucet";
  writeFileReplacing(current, currentFile(kRecords));
  open(current);
  // The baseline every older generation must match exactly: what the window shows for the current
  // file.
  const std::vector<std::string> expected = shown();
  ASSERT_EQ(form->prehled->rowCount(), 4);
  // What the current writer makes of the document the window shows.
  form->commands.Ulozit->click();
  // The current writer's bytes for that document, the reference each converted save is compared
  // against.
  const std::string expectedBytes = readBytes(current);

  for (const GenerationCase& g : kGenerations) {
    // Without the spare row the file has 3 rows and the window must still end with 4, so the open
    // adds a spare row only when one is missing.
    for (bool spareRow : {false, true}) {
      SCOPED_TRACE(std::string(generationText(g.generation)) + (spareRow ? " with its spare row" : ""));
      const std::string path = folder / "konto.ucet";
      const std::string settings = folder / g.settingsName;
      writeFileReplacing(path, olderFile(kRecords, spareRow));
      // The empty settings file with the generation's name is what marks the data file as that
      // generation.
      writeFileReplacing(settings, "");
      // Only messages shown after this point belong to this open.
      const std::size_t messagesBefore = desktop.messages().size();

      open(path);
      std::vector<std::string> captions;
      for (std::size_t m = messagesBefore; m < desktop.messages().size(); ++m)
        captions.push_back(desktop.messages()[m].caption);
      EXPECT_EQ(captions, g.messageCaptions);
      EXPECT_EQ(form->verze->caption(), generationText(g.generation));
      EXPECT_EQ(shown(), expected);
      EXPECT_EQ(form->ccesta->caption(), path);
      // The open with its conversion leaves the document unmodified, so nothing would ask to save
      // it.
      EXPECT_FALSE(form->documentModified());

      // Save writes the current generation over the opened file, with its
      // companion, and retires the old settings file.
      form->commands.Ulozit->click();
      EXPECT_TRUE(readBytes(path) == expectedBytes);
      EXPECT_TRUE(fileExists(folder / "konto.ini"));
      EXPECT_FALSE(fileExists(settings));
      // Removed so that each pass starts with only that generation's settings file beside the data
      // file.
      deleteFileIfExists(folder / "konto.ini");
    }
  }
}

TEST_F(OlderFiles, ALastRowThatHoldsAnythingStaysARecord) {
  std::vector<OldRecord> records = kRecords;
  // Only a text in the last row, and no spare row after it.
  records.push_back({{"", "", "Poznámka", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0"}, "1249,5", "-300"});
  const std::string path = folder / "konto.ucet";
  writeFileReplacing(path, olderFile(records, false));
  writeFileReplacing(folder / "konto.ucet-Kvelbor.ini", "");
  open(path);
  // The text row is kept as a record and a spare row is added after it: 4 records plus 1.
  ASSERT_EQ(form->prehled->rowCount(), 5);
  EXPECT_EQ(form->prehled->cell(3, 3), "Poznámka");
  EXPECT_EQ(form->prehled->cell(3, 4), "");
  // The added spare row is hidden with zero height, while the kept record has the ordinary height.
  EXPECT_EQ(form->prehled->rowHeight(4), 0);
  EXPECT_EQ(form->prehled->rowHeight(3), form->prehled->rowHeight(2));
}

TEST_F(OlderFiles, GenerationIsToldByContentFirstThenByTheFilesBeside) {
  const std::string path = folder / "konto.ucet";
  const std::string older = olderFile(kRecords, true);
  std::string current;
  {
    // An empty TestDocument saved by the current writer gives content that no file beside it can
    // turn into an older generation.
    kvelbor::testing::TestDocument document;
    writeDataFile(folder / "c.ucet", document.view());
    current = readBytes(folder / "c.ucet");
  }
  const struct {
    const char* what;
    const std::string* content;
    std::vector<std::string> beside;
    FileGeneration generation;
    std::string settings;
  } cases[] = {
      {"folder-wide 1.0 file", &older, {"Kvelbor.ini", "konto.ini"}, FileGeneration::V1_0, folder / "Kvelbor.ini"},
      {"1.1 file", &older, {"konto.ucet-Kvelbor.ini"}, FileGeneration::V1_1, folder / "konto.ucet-Kvelbor.ini"},
      {"1.3 file", &older, {"konto.ucet-Kvelbor( Tarvex ).ini"}, FileGeneration::V1_3,
       folder / "konto.ucet-Kvelbor( Tarvex ).ini"},
      {"companion only", &older, {"konto.ini"}, FileGeneration::V1_4, ""},
      {"nothing beside", &older, {}, FileGeneration::V1_4, ""},
      {"current content beside a 1.0 file", &current, {"Kvelbor.ini"}, FileGeneration::V1_4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Answers true only for the names the case lists beside the data file, so detection never
    // looks at the real folder.
    const auto exists = [&](const std::string& file) {
      for (const std::string& name : c.beside)
        if (file == folder / name) return true;
      return false;
    };
    // Content goes first. Current content gives V1_4 even beside Kvelbor.ini, and older content
    // with only the companion, or nothing, beside it also gives V1_4 with no old settings file.
    // The 1.0 case gives V1_0 even with konto.ini beside Kvelbor.ini.
    const DetectedGeneration detected = detectFileGeneration(path, *c.content, exists);
    EXPECT_EQ(detected.generation, c.generation);
    EXPECT_EQ(detected.oldSettingsFile, c.settings);
  }
}

TEST_F(OlderFiles, ADamagedOlderFileGivesTheReadErrorAndTheUnnamedDocument) {
  const std::string good = olderFile(kRecords, true);
  // Writes just the column and row counts, so each case tests a single bad count.
  auto header = [](std::int32_t columns, std::int32_t rows) {
    ValueWriter out;
    out.writeInteger(columns);
    out.writeInteger(rows);
    return out.takeBytes();
  };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut in the cells", good.substr(0, good.size() / 2)},
      {"a wrong integer tag", std::string("\x06\x01x", 3) + good.substr(2)},
      {"no columns", header(0, 1)},
      {"256 columns", header(256, 1)},
      {"no rows", header(27, 0)},
      {"more rows than the bytes hold", header(27, 100000) + good.substr(4)},
  };
  // Each damage is tried under each generation's settings file, so every older reader must give
  // the same read error.
  for (const GenerationCase& g : kGenerations) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(generationText(g.generation)) + ": " + c.what);
      const std::string path = folder / "konto.ucet";
      writeFileReplacing(path, c.bytes);
      writeFileReplacing(folder / g.settingsName, "");
      const std::size_t messagesBefore = desktop.messages().size();
      open(path);
      ASSERT_GT(desktop.messages().size(), messagesBefore);
      EXPECT_EQ(desktop.messages().back().text, std::string(kDataFileOpenErrorText));
      EXPECT_EQ(desktop.messages().back().caption, "Chyba");
      // After the error the window falls back to the empty unnamed document and keeps nothing
      // partly read.
      EXPECT_TRUE(emptyUnnamedDocument());
      deleteFileIfExists(folder / g.settingsName);
    }
  }
}

TEST_F(OlderFiles, AProtected13FileAsksForItsPasswordBeforeLoading) {
  const std::string path = folder / "konto.ucet";
  // The verifier goes into cell 16 of row 0, and the 1.3 settings file beside it marks the file as
  // 1.3.
  writeFileReplacing(path, olderFile(kRecords, true, fileVerifier("Řízek")));
  writeFileReplacing(folder / "konto.ucet-Kvelbor( Tarvex ).ini", "");

  // The first prompt is dismissed with Button1 and no password, so the open is abandoned and the
  // window stays empty.
  desktop.onModal<TPasswordPrompt>([](TPasswordPrompt& prompt) { prompt.Button1->click(); });
  open(path);
  EXPECT_TRUE(emptyUnnamedDocument());

  desktop.onModal<TPasswordPrompt>([](TPasswordPrompt& prompt) {
    prompt.Password->setText("Řízek");
    prompt.OK->click();
  });
  open(path);
  EXPECT_EQ(form->prehled->rowCount(), 4);
  // The verifier read from the file reaches heslosouboru unchanged.
  EXPECT_EQ(form->heslosouboru->text(), fileVerifier("Řízek"));
}

// The window knows an older file as it read it: one that another writer
// puts in place while the open still shows its notes is that writer's, and
// the save that would convert the document over it asks first.
TEST_F(OlderFiles, AFileReplacedWhileItsOpenShowsItsNotesIsAnotherWritersFile) {
  const std::string path = folder / "konto.ucet";
  for (const GenerationCase& g : kGenerations) {
    SCOPED_TRACE(generationText(g.generation));
    writeFileReplacing(path, olderFile(kRecords, true));
    writeFileReplacing(folder / g.settingsName, "");
    bool replaced = false;
    desktop.answerMessagesWhere(
        [&](const MessageBoxRequest& box) {
          if (replaced || box.caption != "Informace") return false;
          writeFileReplacing(path, "cizí obsah");
          return replaced = true;
        },
        MessageResult::Ok);
    open(path);
    ASSERT_TRUE(replaced);
    ASSERT_EQ(form->prehled->rowCount(), 4);

    const auto changed = [](const std::string& text) { return text.find("byl od otevření změněn") != std::string::npos; };
    // The question about a file changed since opening is answered No, so the save must write
    // nothing.
    desktop.answerMessagesWhere([&](const MessageBoxRequest& box) { return changed(box.text); }, MessageResult::No);
    const std::size_t before = desktop.messages().size();
    form->commands.Ulozit->click();
    const auto& shown = desktop.messages();
    // Each save asks exactly one such question, counted only among the messages shown after the
    // click.
    EXPECT_EQ(std::count_if(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end(),
                            [&](const auto& m) { return changed(m.text); }),
              1);
    EXPECT_TRUE(readBytes(path) == "cizí obsah") << "the other writer's file was written over";
    deleteFileIfExists(folder / g.settingsName);
  }
}

TEST_F(OlderFiles, TheFolderWideSettingsFileStaysWhileAnotherOlderFileNeedsIt) {
  writeFileReplacing(folder / "Kvelbor.ini", "");
  for (const char* name : {"a.ucet", "b.ucet"}) writeFileReplacing(folder / name, olderFile(kRecords, true));

  open(folder / "a.ucet");
  // Saving a.ucet converts it, yet Kvelbor.ini stays because b.ucet in the same folder is still an
  // older file.
  form->commands.Ulozit->click();
  EXPECT_TRUE(fileExists(folder / "Kvelbor.ini"));
  // a.ucet is current now; b.ucet was the last file that needed it.
  open(folder / "b.ucet");
  // b.ucet still reads as 1.0 because Kvelbor.ini was kept.
  EXPECT_EQ(form->verze->caption(), "1.0");
  form->commands.Ulozit->click();
  EXPECT_FALSE(fileExists(folder / "Kvelbor.ini"));
  // Without Kvelbor.ini, a.ucet opens as 1.4, and its four rows show that the converted save kept
  // the records.
  open(folder / "a.ucet");
  EXPECT_EQ(form->verze->caption(), "1.4");
  EXPECT_EQ(form->prehled->rowCount(), 4);
}

// ---------------------------------------------------------------- settings import

void writeIni(const std::string& path, const std::vector<std::array<std::string, 3>>& values) {
  IniFile ini(path, IniFile::Start::Fresh);
  // Each triple is a section, a key and a value, and they reach the file at commit().
  for (const auto& [section, key, value] : values) ini.writeString(section, key, value);
  ini.commit();
}

// An older file's settings show or hide the status area and tick "Stavový
// řádek" in the View menu with it, whatever the view before the open (the
// program's settings file says the opposite); one click then switches both.
TEST_F(OlderFiles, TheStatusLineTickFollowsTheOldSettingsFile) {
  const std::string path = folder / "konto.ucet";
  writeFileReplacing(path, olderFile(kRecords, true));
  for (const GenerationCase& generation : kGenerations) {
    for (const bool shown : {true, false}) {
      SCOPED_TRACE(generation.settingsName + (shown ? ": shown" : ": hidden"));
      // The program's own settings file says the opposite of the old one, so the checks below show
      // that the old settings file decides on open.
      writeIni(folder / kProgramSettingsFile, {{"Zobrazení", "Stavový řádek", shown ? "0" : "1"}});
      writeIni(folder / generation.settingsName, {{"Zobrazení", "Stavový řádek", shown ? "1" : "0"}});
      open(path);
      ASSERT_EQ(form->verze->caption(), generationText(generation.generation));
      EXPECT_EQ(form->dolnilista->visible(), shown);
      EXPECT_EQ(form->commands.Stavovyradek1->checked(), shown);
      // A single click switches both the status area and the tick, so the two stay in step.
      form->commands.Stavovyradek1->click();
      EXPECT_EQ(form->dolnilista->visible(), !shown);
      EXPECT_EQ(form->commands.Stavovyradek1->checked(), !shown);
      deleteFileIfExists(folder / generation.settingsName);
    }
  }
}

TEST_F(OlderFiles, TheOldSettingsFileGivesTheViewFontStyleAlignmentAndColours) {
  const std::string path = folder / "konto.ucet";
  writeFileReplacing(path, olderFile(kRecords, true));

  // 1.1-1.2: the left flag off gives the right alignment (its order is left,
  // right, centre); its colours go to every journal.
  writeIni(folder / "konto.ucet-Kvelbor.ini", {{"Zobrazení", "Toolbar ( Formát )", "0"},
                                               {"Zobrazení", "Stavový řádek", "0"},
                                               {"Nastavení programu", "Zarovnání vlevo", "0"},
                                               {"Nastavení programu", "Písmo", "Arial"},
                                               {"Nastavení programu", "Tučné", "1"},
                                               {"Nastavení programu", "Kurzíva", "0"},
                                               {"Nastavení programu", "podtržené", "0"},
                                               {"Nastavení programu", "Barva označeného řádku", "255"},
                                               {"Nastavení programu", "Barva písma", "65280"},
                                               {"Údaje", "Příjmy", "999"}});
  open(path);
  EXPECT_TRUE(form->commands.standardni->visible());
  EXPECT_FALSE(form->commands.format->visible());
  EXPECT_FALSE(form->dolnilista->visible());
  EXPECT_FALSE(form->commands.Stavovyradek1->checked());
  // A left flag of 0 gives right alignment under 1.1, and the doprava tool button shows as pressed
  // to match it.
  EXPECT_EQ(form->prehled->alignment(), Alignment::Right);
  EXPECT_TRUE(form->commands.doprava->down());
  EXPECT_EQ(form->prehlednd->font().name(), "Arial");
  EXPECT_EQ(form->prehlednd->font().style(), fsBold);
  EXPECT_EQ(form->prehlednd->selectedColor(), 255);
  EXPECT_EQ(form->prehledpl->font().color(), 65280);
  EXPECT_EQ(form->commands.barvaor->activeColor(), 255);
  EXPECT_EQ(form->stav->color(), 0);
  // The totals are the records' sums, never the old file's.
  EXPECT_EQ(form->Penize1->text(), "1500");

  // 1.0: all flags on give the left alignment; the colours are the fixed ones.
  writeFileReplacing(folder / "Kvelbor.ini", "");
  // With Kvelbor.ini beside it the file opens as 1.0, even though the 1.1 settings file is still
  // there until the deletion below.
  open(path);
  EXPECT_EQ(form->verze->caption(), "1.0");
  EXPECT_TRUE(form->commands.format->visible());
  EXPECT_TRUE(form->dolnilista->visible());
  EXPECT_EQ(form->prehled->alignment(), Alignment::Left);
  // An empty 1.0 settings file gives bold, italic and underline together.
  EXPECT_EQ(form->prehled->font().style(), fsBold | fsItalic | fsUnderline);
  EXPECT_EQ(form->prehledpln->selectedColor(), clHighlight);
  EXPECT_EQ(form->stav2->color(), clBtnFace);
  EXPECT_EQ(form->prehled->font().color(), clBlack);
  deleteFileIfExists(folder / "Kvelbor.ini");

  deleteFileIfExists(folder / "konto.ucet-Kvelbor.ini");
  // 1.3: its colours reach the first journal and the status bars only; its
  // item count gives way to the older files' three items.
  writeIni(folder / "konto.ucet-Kvelbor( Tarvex ).ini", {{"Položky", "Počet", "6"},
                                                          {"Nastavení programu", "Zarovnání vlevo", "0"},
                                                          {"Nastavení programu", "Barva označeného řádku", "255"},
                                                          {"Nastavení programu", "Barva stavového řádku", "111"},
                                                          {"Nastavení programu", "Barva stavového řádku2", "222"}});
  open(path);
  EXPECT_EQ(form->verze->caption(), "1.3");
  // Počet 6 in the 1.3 settings gives way: pocetp shows 3.
  EXPECT_EQ(form->pocetp->caption(), "3");
  // Under 1.3 the same left flag of 0 gives centre alignment, where 1.1 gave right.
  EXPECT_EQ(form->prehled->alignment(), Alignment::Center);
  EXPECT_EQ(form->prehled->selectedColor(), 255);
  // Only the first journal takes the selected-row colour; prehlednd keeps a different one.
  EXPECT_NE(form->prehlednd->selectedColor(), 255);
  EXPECT_EQ(form->stav->color(), 111);
  EXPECT_EQ(form->stav2->color(), 222);
  EXPECT_EQ(form->commands.barvasr->activeColor(), 111);
  EXPECT_EQ(form->ulozsouborlabel->caption(), "ANO");
}

}  // namespace
}  // namespace kvelbor
