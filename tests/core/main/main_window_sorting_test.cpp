#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "filled_journals.h"
#include "main/date_order_chooser.h"
#include "main_window_fixture.h"
#include "platform/ui/combo_box.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::journalGrid;
using Column = std::vector<std::string>;
using Rows = std::vector<Column>;

constexpr Journal kJournals[] = {Journal::NonPayerTaxBase, Journal::NonPayerNonTax, Journal::PayerTaxBase,
                                 Journal::PayerNonTax};

constexpr const char* kSortedBy = "Seřazeno podle sloupce: ";

class JournalSorting : public kvelbor::testing::MainWindowTest {
 protected:
  void SetUp() override {
    start();
    form->show();
  }

  Label& label(std::string_view name) const { return dynamic_cast<Label&>(field(std::string(name))); }
  Panel& panel(std::string_view name) const { return dynamic_cast<Panel&>(field(std::string(name))); }
  StringGrid& grid(Journal journal) const { return journalGrid(*form, journal); }
  StringGrid* companion(Journal journal) const {
    const JournalInfo& info = journalInfo(journal);
    return info.companion ? &dynamic_cast<StringGrid&>(field(std::string(info.companion->grid))) : nullptr;
  }

  // Makes the journal the active one and gives it one record per key, the
  // key in `column`; every other cell tells the record apart ("r<n>c<col>"),
  // amount cells are numbers. The companion rows are tagged the same way.
  // The spare row is hidden; the info strip is refreshed, which enables the
  // header panels.
  void fill(Journal journal, int column, const Column& keys) {
    const JournalInfo& info = journalInfo(journal);
    form->ndph->setCaption(std::string(info.ndph));
    form->commands.dan->setItemIndex(info.danItem);
    StringGrid& g = grid(journal);
    const int records = static_cast<int>(keys.size());
    g.setRowCount(records + 1);
    for (int r = 0; r <= records; ++r) {
      g.setCell(0, r, std::to_string(r + 1));
      g.setCell(1, r, "0" + std::to_string(r % 9 + 1) + ".01.2024");
      g.setCell(2, r, "D" + std::to_string(r));
      g.setCell(3, r, "Text " + std::to_string(r));
      for (int c = 4; c < g.colCount(); ++c) g.setCell(c, r, std::to_string(100 * r + c));
      if (r < records) g.setCell(column, r, keys[static_cast<std::size_t>(r)]);
    }
    g.setRowHeight(records, 0);
    if (StringGrid* side = companion(journal)) {
      side->setRowCount(records + 1);
      for (int r = 0; r <= records; ++r)
        for (int c = 0; c < side->colCount(); ++c)
          side->setCell(c, r, "r" + std::to_string(r) + "c" + std::to_string(c));
    }
    form->refreshInfoStrip(journal);
  }

  static Rows rowsOf(const StringGrid& g) {
    Rows rows;
    for (int r = 0; r < g.rowCount(); ++r) rows.push_back(g.rowTexts(r));
    return rows;
  }

  // The rows of `before` in the given order of records, renumbered, the
  // spare row last with the next number.
  static Rows reordered(const Rows& before, const std::vector<int>& order) {
    Rows rows;
    for (int from : order) rows.push_back(before[static_cast<std::size_t>(from)]);
    rows.push_back(before.back());
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r][0] = std::to_string(r + 1);
    return rows;
  }
  static Rows reorderedCompanion(const Rows& before, const std::vector<int>& order) {
    Rows rows;
    for (int from : order) rows.push_back(before[static_cast<std::size_t>(from)]);
    rows.push_back(before.back());
    return rows;
  }

  // Checks that the journal holds its records in the given order, with the
  // companion rows alongside and the spare row last and hidden.
  void expectOrder(Journal journal, const Rows& before, const Rows& companionBefore, const std::vector<int>& order) {
    EXPECT_EQ(rowsOf(grid(journal)), reordered(before, order));
    if (StringGrid* side = companion(journal)) {
      EXPECT_EQ(rowsOf(*side), reorderedCompanion(companionBefore, order));
    }
    EXPECT_EQ(grid(journal).rowHeight(grid(journal).rowCount() - 1), 0);
  }

  Rows companionRows(Journal journal) const {
    StringGrid* side = companion(journal);
    return side ? rowsOf(*side) : Rows{};
  }

  std::vector<std::string> shownMessages() const {
    std::vector<std::string> texts;
    for (const auto& m : desktop.messages()) texts.push_back(m.text);
    return texts;
  }
};

// Every header panel sorts its own journal ascending by its column, stores
// its code and names the column in the info strip; the date direction and the
// other journals' stored sorts stay.
TEST_F(JournalSorting, AHeaderPanelSortsItsColumn) {
  const struct {
    Journal journal;
    const char* panel;
    int column;
    Column keys;
    std::vector<int> order;
    const char* code;
    const char* shown;  // after "Seřazeno podle sloupce: "; null: the panel's caption
  } cases[] = {
      {Journal::NonPayerTaxBase, "Panel5", 4, {"100", "0", "50"}, {1, 2, 0}, "3", nullptr},
      {Journal::NonPayerTaxBase, "Panel3", 2, {"9", "10", "A2", "a1"}, {1, 0, 3, 2}, "1", "Číslo dokladu"},
      {Journal::NonPayerTaxBase, "Panel9", 8, {"-1", "-1,5", "2"}, {1, 0, 2}, "7", nullptr},
      {Journal::NonPayerNonTax, "Panel4", 3, {"nájem", "Zboží", "Nájem", "auto"}, {3, 0, 2, 1}, "2", "Text"},
      {Journal::NonPayerNonTax, "Paneln1", 4, {"3", "1", "2"}, {1, 2, 0}, "13", nullptr},
      {Journal::NonPayerNonTax, "paneln4", 7, {"0,5", "0,25", "1"}, {1, 0, 2}, "16", nullptr},
      {Journal::PayerTaxBase, "Panel6", 5, {"20", "10", "30"}, {1, 0, 2}, "4", nullptr},
      {Journal::PayerTaxBase, "Panel28", 14, {"7", "5", "6"}, {1, 2, 0}, "17", nullptr},
      {Journal::PayerTaxBase, "Panel29", 15, {"1E3", "999", "1000,5"}, {1, 0, 2}, "18", nullptr},
      {Journal::PayerNonTax, "Panel16", 13, {"2", "1"}, {1, 0}, "12", nullptr},
      {Journal::PayerNonTax, "Panel28", 14, {"0,01", "0,001", "0,1"}, {1, 0, 2}, "17", nullptr},
  };
  for (const auto& c : cases) {
    const JournalInfo& info = journalInfo(c.journal);
    SCOPED_TRACE(std::string(info.grid) + " by " + c.panel);
    for (const JournalInfo& j : allJournals()) label(j.sortCodeField).setCaption("0");
    label(info.dateDirectionField).setCaption("1");
    fill(c.journal, c.column, c.keys);
    const Rows before = rowsOf(grid(c.journal));
    const Rows companionBefore = companionRows(c.journal);

    panel(c.panel).click();

    expectOrder(c.journal, before, companionBefore, c.order);
    EXPECT_EQ(label(info.sortCodeField).caption(), c.code);
    EXPECT_EQ(label(info.dateDirectionField).caption(), "1") << "a header click keeps the date direction";
    for (const JournalInfo& j : allJournals()) {
      if (j.journal != c.journal) {
        EXPECT_EQ(label(j.sortCodeField).caption(), "0") << j.grid;
      }
    }
    const std::string shown = c.shown ? c.shown : panel(c.panel).caption();
    EXPECT_EQ(form->serazenopodleinformace->caption(), kSortedBy + shown);
  }
}

// md1Click sorts the active journal oldest first, md2Click newest first.
TEST_F(JournalSorting, DateSortInBothDirections) {
  const Column dates = {"15.03.2024", "02.01.2025", "31.12.2023"};
  const struct {
    bool newestFirst;
    std::vector<int> order;
    const char* direction;
    const char* shown;
  } directions[] = {
      {false, {2, 0, 1}, "0", "Datum ( Rok, měsíc, den )"},
      {true, {1, 0, 2}, "1", "Datum ( Nejnovější > nejstarší )"},
  };
  for (Journal journal : kJournals) {
    for (const auto& d : directions) {
      const JournalInfo& info = journalInfo(journal);
      SCOPED_TRACE(std::string(info.grid) + (d.newestFirst ? " newest first" : " oldest first"));
      label(info.sortCodeField).setCaption("2");
      label(info.dateDirectionField).setCaption(d.newestFirst ? "0" : "1");
      form->cm->setCaption("9");
      fill(journal, 1, dates);
      const Rows before = rowsOf(grid(journal));
      const Rows companionBefore = companionRows(journal);

      if (d.newestFirst)
        form->md2->click();
      else
        form->md1->click();

      expectOrder(journal, before, companionBefore, d.order);
      EXPECT_EQ(label(info.sortCodeField).caption(), "0");
      EXPECT_EQ(label(info.dateDirectionField).caption(), d.direction);
      EXPECT_EQ(form->cm->caption(), info.dateSortNumber);
      EXPECT_EQ(form->serazenopodleinformace->caption(), kSortedBy + std::string(d.shown));
      // Once over, the sort holds no copy of the records.
      EXPECT_EQ(form->razeni->rowCount(), 1);
      EXPECT_EQ(form->razeni->cells().textBytes(), 0u);
    }
  }
}

// The date panel opens "Možnosti seřazení"; its buttons sort and close it,
// "Zavřít" and Esc close it without sorting. The window is freed afterwards.
TEST_F(JournalSorting, TheDateOrderChooser) {
  const Column dates = {"15.03.2024", "02.01.2025", "31.12.2023"};
  const struct {
    const char* what;
    std::function<void(Tmoznostidatumu&)> step;
    std::vector<int> order;
    const char* code;
    const char* direction;
  } cases[] = {
      {"Rok, měsíc, den", [this](Tmoznostidatumu& w) { desktop.click(*w.Button3); }, {2, 0, 1}, "0", "0"},
      {"Nejnovější > nejstarší", [this](Tmoznostidatumu& w) { desktop.click(*w.Button7); }, {1, 0, 2}, "0", "1"},
      {"Zavřít", [this](Tmoznostidatumu& w) { desktop.click(*w.Button1); }, {0, 1, 2}, "2", "x"},
      {"Esc", [this](Tmoznostidatumu& w) { desktop.pressKey(w, vk::Escape); }, {0, 1, 2}, "2", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form->serazenopodle->setCaption("2");
    form->dr3->setCaption("x");
    fill(Journal::NonPayerTaxBase, 1, dates);
    const Rows before = rowsOf(*form->prehled);
    const Rows companionBefore = companionRows(Journal::NonPayerTaxBase);
    std::string caption;
    desktop.onModal<Tmoznostidatumu>([&](Tmoznostidatumu& w) {
      caption = w.caption();
      EXPECT_EQ(w.Button3->hint(), "Kliknutím seřadíte záznamy podle posloupnosti datumu");
      EXPECT_EQ(w.Button7->hint(), "Kliknutím seřadíte záznamy od nejnovějšího k nejstaršímu datumu");
      c.step(w);
    });

    desktop.click(*form->Panel2);

    EXPECT_EQ(caption, "Možnosti seřazení");
    EXPECT_EQ(form->findComponent("moznostidatumu"), nullptr) << "freed when closed";
    expectOrder(Journal::NonPayerTaxBase, before, companionBefore, c.order);
    EXPECT_EQ(form->serazenopodle->caption(), c.code);
    EXPECT_EQ(form->dr3->caption(), c.direction);
  }
}

// A key that does not convert shows the error report and leaves the records,
// the stored sort and the info strip as they were.
TEST_F(JournalSorting, AFailedSortChangesNothing) {
  const struct {
    const char* what;
    Journal journal;
    int column;
    Column keys;
    const char* storedCode;
    std::function<void()> sort;
  } cases[] = {
      {"a blank amount", Journal::NonPayerTaxBase, 4, {"2", " ", "1"}, "2", [this] { desktop.click(*form->Panel5); }},
      {"an empty amount", Journal::PayerTaxBase, 15, {"2", "1", ""}, "2",
       [this] {
         form->Panel29->setVisible(true);
         desktop.click(*form->Panel29);
       }},
      {"an empty date oldest first", Journal::NonPayerNonTax, 1, {"01.01.2024", ""}, "2",
       [this] {
         desktop.onModal<Tmoznostidatumu>([this](Tmoznostidatumu& w) { desktop.click(*w.Button3); });
         desktop.click(*form->Panel2);
       }},
      {"a date that is no date newest first", Journal::PayerNonTax, 1, {"01.01.2024", "leden"}, "2",
       [this] {
         desktop.onModal<Tmoznostidatumu>([this](Tmoznostidatumu& w) { desktop.click(*w.Button7); });
         desktop.click(*form->Panel2);
       }},
      // As an entry form runs it when it closes, inside the error report.
      {"the stored sort again", Journal::PayerTaxBase, 4, {"2", "x"}, "3",
       [this] { app->dispatch([this] { form->kr->click(); }); }},
  };
  desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const JournalInfo& info = journalInfo(c.journal);
    for (StringGrid* journal : form->journals()) journal->setVisible(journal == &grid(c.journal));
    label(info.sortCodeField).setCaption(c.storedCode);
    label(info.dateDirectionField).setCaption("0");
    fill(c.journal, c.column, c.keys);
    const Rows before = rowsOf(grid(c.journal));
    const Rows companionBefore = companionRows(c.journal);
    const std::string stripBefore = form->serazenopodleinformace->caption();
    const std::size_t messagesBefore = desktop.messages().size();

    c.sort();

    ASSERT_EQ(desktop.messages().size(), messagesBefore + 1);
    EXPECT_EQ(desktop.messages().back().text, "Při řazení záznamů nastala chyba");
    EXPECT_EQ(desktop.messages().back().icon, MessageIcon::Error);
    EXPECT_EQ(rowsOf(grid(c.journal)), before);
    EXPECT_EQ(companionRows(c.journal), companionBefore);
    EXPECT_EQ(label(info.sortCodeField).caption(), c.storedCode);
    EXPECT_EQ(label(info.dateDirectionField).caption(), "0");
    EXPECT_EQ(form->serazenopodleinformace->caption(), stripBefore);
    EXPECT_EQ(form->findComponent("moznostidatumu"), nullptr);
  }
}

// After a record is added, krClick sorts the active journal by its stored
// sort again, the new record included, and scrolls to the left edge.
TEST_F(JournalSorting, KrClickAppliesTheStoredSortAgain) {
  const struct {
    Journal journal;
    std::function<void()> sort;
    int column;
    Column keys;      // the new record's key last
    std::vector<int> order;
  } cases[] = {
      {Journal::NonPayerTaxBase, [this] { form->Panel4->click(); }, 3, {"b", "c", "a"}, {2, 0, 1}},
      {Journal::NonPayerTaxBase, [this] { form->md2Click(); }, 1, {"01.01.2024", "03.01.2024", "02.01.2024"},
       {1, 2, 0}},
      {Journal::NonPayerNonTax, [this] { form->paneln3->click(); }, 6, {"5", "1", "3"}, {1, 2, 0}},
      {Journal::PayerTaxBase, [this] { form->Panel28->click(); }, 14, {"20", "30", "10"}, {2, 0, 1}},
      {Journal::PayerTaxBase, [this] { form->md1Click(); }, 1, {"02.01.2024", "03.01.2024", "01.01.2024"},
       {2, 0, 1}},
      {Journal::PayerNonTax, [this] { form->Panel3->click(); }, 2, {"B", "C", "a"}, {2, 0, 1}},
  };
  for (const auto& c : cases) {
    const JournalInfo& info = journalInfo(c.journal);
    SCOPED_TRACE(info.grid);
    Column existing(c.keys.begin(), c.keys.end() - 1);
    fill(c.journal, c.column, existing);
    c.sort();
    const std::string code = label(info.sortCodeField).caption();
    const std::string direction = label(info.dateDirectionField).caption();

    // A new record as an entry form stores it: into the spare row, which
    // then grows by one.
    fill(c.journal, c.column, c.keys);
    const Rows before = rowsOf(grid(c.journal));
    const Rows companionBefore = companionRows(c.journal);
    form->setHorzScrollPosition(500);

    form->kr->click();

    expectOrder(c.journal, before, companionBefore, c.order);
    EXPECT_EQ(label(info.sortCodeField).caption(), code);
    EXPECT_EQ(label(info.dateDirectionField).caption(), direction);
    EXPECT_EQ(form->horzScrollPosition(), 0);
  }
}

// Each journal keeps its own stored sort: a1Click .. a4Click sort their own
// journal by it, and only the journal in view shows it in the info strip.
TEST_F(JournalSorting, EachJournalKeepsItsOwnStoredSort) {
  const struct {
    Journal journal;
    Button* TForm1::*button;
    const char* code;
    int column;
  } journals[] = {
      {Journal::NonPayerTaxBase, &TForm1::a1, "2", 3},
      {Journal::NonPayerNonTax, &TForm1::a2, "15", 6},
      {Journal::PayerTaxBase, &TForm1::a3, "18", 15},
      {Journal::PayerNonTax, &TForm1::a4, "1", 2},
  };
  for (const auto& j : journals) {
    fill(j.journal, j.column, {"3", "1", "2"});
    label(journalInfo(j.journal).sortCodeField).setCaption(j.code);
  }
  fill(Journal::NonPayerTaxBase, 3, {"3", "1", "2"});
  const std::string strip = form->serazenopodleinformace->caption();
  for (const auto& j : journals) {
    SCOPED_TRACE(journalInfo(j.journal).grid);
    const Rows before = rowsOf(grid(j.journal));
    const Rows companionBefore = companionRows(j.journal);
    (form->*j.button)->click();
    expectOrder(j.journal, before, companionBefore, {1, 2, 0});
    EXPECT_EQ(label(journalInfo(j.journal).sortCodeField).caption(), j.code);
    EXPECT_EQ(form->serazenopodleinformace->caption(), strip) << "prehled stays in view";
  }
}

// A stored code that names no column of the journal sorts nothing.
TEST_F(JournalSorting, AStoredCodeOfAnotherJournalSortsNothing) {
  const struct {
    Journal journal;
    const char* code;
  } cases[] = {
      {Journal::NonPayerTaxBase, "13"}, {Journal::NonPayerTaxBase, "17"}, {Journal::NonPayerNonTax, "3"},
      {Journal::PayerNonTax, "18"},     {Journal::PayerTaxBase, "x"},
      // The item column of code 12 is absent while prehled has three items.
      {Journal::NonPayerTaxBase, "12"},
  };
  for (const auto& c : cases) {
    const JournalInfo& info = journalInfo(c.journal);
    SCOPED_TRACE(std::string(info.grid) + " code " + c.code);
    fill(c.journal, 4, {"3", "1", "2"});
    label(info.sortCodeField).setCaption(c.code);
    const Rows before = rowsOf(grid(c.journal));
    form->kr->click();
    EXPECT_EQ(rowsOf(grid(c.journal)), before);
    EXPECT_EQ(label(info.sortCodeField).caption(), c.code);
  }
}

// krClick leaves an empty non-payer tax-base journal alone; the other
// journals are sorted (and renumbered) even without records.
TEST_F(JournalSorting, KrClickOnEmptyJournals) {
  for (Journal journal : kJournals) {
    SCOPED_TRACE(journalInfo(journal).grid);
    fill(journal, 4, {});
    // A stale number in another journal shows whether the journals were renumbered.
    StringGrid& other = grid(journal == Journal::PayerNonTax ? Journal::PayerTaxBase : Journal::PayerNonTax);
    other.setRowCount(2);
    other.setCell(0, 0, "stale");
    form->kr->click();
    EXPECT_EQ(grid(journal).rowCount(), 1);
    EXPECT_EQ(other.cell(0, 0), journal == Journal::NonPayerTaxBase ? "stale" : "1");
  }
}

// A main window whose journals are blocked, as the program lock blocks them.
class LockedWindow : public TForm1 {
 public:
  using TForm1::TForm1;
  bool journalInputBlocked() const override { return true; }
};

class JournalSortingLocked : public kvelbor::testing::MainWindowTest {};

// While the program is locked, no header panel sorts, not even Panel28 and
// the non-tax panels, which the whole-window disable leaves enabled.
TEST_F(JournalSortingLocked, HeaderPanelsSortNothing) {
  start<LockedWindow>();
  form->show();
  form->ndph->setCaption("0");
  form->commands.dan->setItemIndex(0);
  StringGrid& journal = kvelbor::testing::fillJournal(*form, Journal::PayerTaxBase, 2);
  journal.setCell(14, 0, "2");
  journal.setCell(14, 1, "1");
  form->refreshInfoStrip(Journal::PayerTaxBase);
  form->Panel28->setVisible(true);
  const std::size_t shownBefore = desktop.modalForms().size();

  desktop.click(*form->Panel28);
  desktop.click(*form->Panel2);

  EXPECT_EQ(journal.cell(14, 0), "2");
  EXPECT_EQ(form->serazenopodlepl->caption(), "0");
  EXPECT_EQ(desktop.modalForms().size(), shownBefore) << "no date order chooser";
}

TEST_F(JournalSorting, HeaderPanelsWithACommandShowTheHandCursor) {
  for (Panel* header : form->headerPanels())
    EXPECT_EQ(header->cursor(), header == form->panel1 ? Cursor::Default : Cursor::Hand) << header->name();
}

}  // namespace
}  // namespace kvelbor
