/*
 * Tests how the main window shows a journal once the switches choose one. It checks which grid is
 * visible, which header panels and band captions appear, what the two status bars say, how tall
 * the status area is, and what the commands that toggle the info strip, the status area and the
 * tool bars do. JournalView's choose sets the switches the way other windows do and then calls
 * danChange. Its helpers read back the visible names joined by spaces and the texts of the status
 * bar panels. Panel texts and totals are preset to marker values, so each expectation shows what
 * choosing a journal overwrote.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "journal_switches.h"
#include "main_window_fixture.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"

namespace kvelbor {
namespace {

using namespace platform;

class JournalView : public kvelbor::testing::MainWindowTest {
 protected:
  // Chooses a journal as the windows that change the switches do, then shows it.
  void choose(const char* payer, int danItem, const char* itemCount = "3") {
    kvelbor::testing::setJournalSwitches(*form, payer, danItem, itemCount);
    form->danChange();
  }

  // Names are joined in headerPanels() order with single spaces, so the result is empty when no
  // panel is visible and a whole layout compares as one string.
  std::string visibleHeaderPanels() const {
    std::string names;
    for (Panel* panel : form->headerPanels())
      if (panel->visible()) names += (names.empty() ? "" : " ") + panel->name();
    return names;
  }

  std::string visibleJournals() const {
    std::string names;
    for (StringGrid* journal : form->journals())
      if (journal->visible()) names += (names.empty() ? "" : " ") + journal->name();
    return names;
  }

  std::array<std::string, 8> upperTexts() const {
    std::array<std::string, 8> texts;
    for (int k = 0; k < 8; ++k) texts[k] = form->stav->panel(k).text();
    return texts;
  }
  std::array<std::string, 7> lowerTexts() const {
    std::array<std::string, 7> texts;
    for (int k = 0; k < 7; ++k) texts[k] = form->stav2->panel(k).text();
    return texts;
  }
};

// These four panels are visible over every journal; each case's own headers are appended after
// them.
constexpr const char* kFixed = "panel1 Panel2 Panel3 Panel4";

// Each column set in turn, each switch coming from the set before it (the
// payer tax-base journal is followed by a non-payer one).
TEST_F(JournalView, EachColumnSetShowsItsJournalHeadersBandsAndStatusArea) {
  // The cases run in order on one window, so each choice starts from the switches the previous one
  // left. prehled always has its item count plus six columns (3 gives 9, 8 gives 14), even while
  // another journal is shown. prehledpl stays at 16 columns. The status area is 55 high with only
  // the upper bar and 80 with the lower bar as well.
  const struct {
    const char* payer;
    int danItem;
    const char* itemCount;
    const char* journal;
    std::string headers;  // amount header panels after panel1..Panel4
    const char* moneyBand;
    bool incomeBand;
    bool lowerBar;
    int statusAreaHeight;
    int prehledColumns;  // the non-payer tax-base journal follows its item count alone
  } cases[] = {
      {"1", 0, "3", "prehled", "Panel5 Panel6 Panel7 Panel8 Panel9", "- Peněžní prostředky -", false, false, 55, 9},
      {"1", 0, "4", "prehled", "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12", "- Peněžní prostředky -", false,
       true, 80, 10},
      {"1", 1, "4", "prehlednd", "Paneln1 paneln2 paneln3 paneln4", "- Příjmy -", false, false, 55, 10},
      {"0", 0, "4", "prehledpl",
       "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16 Panel28 Panel29",
       "- Peněžní prostředky -", true, true, 80, 10},
      {"1", 0, "5", "prehled", "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13", "- Peněžní prostředky -",
       false, true, 80, 11},
      {"1", 0, "6", "prehled", "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14",
       "- Peněžní prostředky -", false, true, 80, 12},
      {"0", 1, "6", "prehledpln",
       "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16 Panel28",
       "- Peněžní prostředky -", false, true, 80, 12},
      {"1", 0, "7", "prehled", "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15",
       "- Peněžní prostředky -", false, true, 80, 13},
      {"1", 0, "8", "prehled", "Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16",
       "- Peněžní prostředky -", false, true, 80, 14},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.payer) + "/" + std::to_string(c.danItem) + "/" + c.itemCount);
    // The scroll position is moved away from 0, so the check below shows that choosing a journal
    // scrolls back to the left.
    form->setHorzScrollPosition(400);
    choose(c.payer, c.danItem, c.itemCount);

    EXPECT_EQ(visibleJournals(), c.journal);
    EXPECT_EQ(visibleHeaderPanels(), std::string(kFixed) + " " + c.headers);
    // Band 2 reads "- Příjmy -" only over prehlednd. Band 3 has the same caption everywhere, and
    // band 4 shows only over prehledpl.
    EXPECT_EQ(form->panelhl[2]->caption(), c.moneyBand);
    EXPECT_EQ(form->panelhl[3]->caption(), "- Výdaje -");
    EXPECT_EQ(form->panelhl[4]->visible(), c.incomeBand);
    EXPECT_TRUE(form->bar->visible());
    EXPECT_EQ(form->bar2->visible(), c.lowerBar);
    EXPECT_EQ(form->dolnilista->height(), c.statusAreaHeight);
    EXPECT_EQ(form->pomocnypanel->height(), 33);
    EXPECT_TRUE(form->ukladaninaliste->visible());
    EXPECT_EQ(form->horzScrollPosition(), 0);
    EXPECT_EQ(form->prehled->colCount(), c.prehledColumns);
    EXPECT_EQ(form->prehledpl->colCount(), 16);
  }
}

// A payer of "2", an item of -1 and an item of 2 each select no journal, and every journal grid
// ends hidden.
TEST_F(JournalView, SwitchesThatChooseNoJournalHideThemAll) {
  start();
  const struct {
    const char* payer;
    int danItem;
  } cases[] = {{"2", 0}, {"1", -1}, {"0", 2}};
  for (const auto& c : cases) {
    choose(c.payer, c.danItem);
    EXPECT_EQ(visibleJournals(), "") << c.payer << "/" << c.danItem;
  }
}

// Titles set on the labels become the captions of the header panels over the matching columns. The
// last case shows that prehledpln keeps its own caption on Panel5 instead of label7's title.
TEST_F(JournalView, HeaderPanelsTakeTheColumnTitles) {
  start();
  form->label7->setCaption("Tržby");
  form->label20->setCaption("Nájem");
  form->labeln[3]->setCaption("Domácnost");
  form->labelp[12]->setCaption("Režie");
  form->labelp[23]->setCaption("Cenné papíry");
  const struct {
    const char* payer;
    int danItem;
    Panel* panel;
    const char* caption;
  } cases[] = {
      {"1", 0, form->Panel5, "Tržby"},     {"1", 0, form->Panel16, "Nájem"},
      {"1", 1, form->paneln3, "Domácnost"}, {"0", 0, form->Panel29, "Režie"},
      {"0", 1, form->Panel28, "Cenné papíry"}, {"0", 1, form->Panel5, "Peněžní vklady"},
  };
  for (const auto& c : cases) {
    choose(c.payer, c.danItem);
    EXPECT_EQ(c.panel->caption(), c.caption) << c.payer << "/" << c.danItem << " " << c.panel->name();
  }
}

TEST_F(JournalView, StatusLinePairsEachHeaderWithItsTotalAndEndsInTheBalance) {
  using Upper = std::array<std::string, 8>;
  using Lower = std::array<std::string, 7>;
  const Lower untouched = {"x", "x", "x", "x", "x", "x", "x"};
  // 1500,50 − 200 gives the balance 1300,5, with the trailing zero dropped. With item count "4", a
  // further item appears and the balance moves to stav2 after it. prehlednd sums income and
  // expense separately: 100 + 0,5 = 100,5 and 20 + 30 = 50. prehledpl gives 1000 − 400 = 600, and
  // prehledpln gives 10 + 3 = 13 and 5 + 1 = 6. untouched marks cases whose lower bar is not
  // written.
  const struct {
    const char* payer;
    int danItem;
    const char* itemCount;
    std::vector<std::pair<const char*, const char*>> totals;
    Upper upper;
    Lower lower;
    const char* recordCount;  // the info strip of the journal shown
  } cases[] = {
      {"1", 0, "3", {{"Penize1", "1500,50"}, {"penize2", "200"}},
       {"Příjmy: 1500,5", "Výdaje: 200", "Materiál: 0", "S. + Z. pojištění: 0", "Provozní režie: 0",
        "Celkem: 1300,5", "", ""},
       untouched, "Počet záznamů: 2"},
      {"1", 0, "4", {{"Penize1", "1500,50"}, {"penize2", "200"}, {"penizep1", "12,30"}},
       {"Příjmy: 1500,5", "Výdaje: 200", "Materiál: 0", "S. + Z. pojištění: 0", "Provozní režie: 0", "", "", ""},
       {"Položka 1: 12,3", "Celkem: 1300,5", "", "", "", "", ""}, "Počet záznamů: 2"},
      {"1", 1, "3", {{"penizen1", "100"}, {"penizen2", "0,5"}, {"penizen3", "20"}, {"penizen4", "30"}},
       {"Peněžní vklady: 100", "Ostatní: 0,5", "Osobní spotřeba: 20", "Ostatní: 30", "Celkem - Příjmy: 100,5",
        "Celkem - Výdaje: 50", "", ""},
       untouched, "Počet záznamů: 3"},
      {"0", 0, "3", {{"penize1p", "1000"}, {"penize2p", "400"}, {"penizep3p", "7"}, {"penizep7p", "9"}},
       {"Příjmy: 1000", "Výdaje: 400", "Prodej zboží: 0", "Výrobky, služby: 0", "Ostatní: 0", "Materiál: 0",
        "Zboží: 0", ""},
       {"Mzdy: 7", "Srážky z mezd: 0", "S. + Z. pojištění: 0", "S. + Z. p. p.: 0", "Provozní režie: 9",
        "Celkem: 600", ""}, "Počet záznamů: 4"},
      // The totals of this journal are not numbered in column order.
      {"0", 1, "3", {{"penizeppn1", "10"}, {"penizeppn3", "3"}, {"penizeppn2", "5"}, {"penizeppn11", "1"}},
       {"Peněžní vklady: 10", "Úvěry, půjčky: 3", "DPH: 0", "Peněžní dary: 0", "Osobní spotřeba: 5",
        "Daň z příjmu: 0", "Úvěry, půjčky: 0", ""},
       {"DPH: 0", "Peněžní dary: 0", "Nákup majetku: 0", "Nákup finan. m.: 1", "Celkem - Příjmy: 13",
        "Celkem - Výdaje: 6", ""}, "Počet záznamů: 5"},
  };
  start();
  // Two, three, four and five records.
  for (int k = 0; k < 4; ++k) form->journals()[k]->setRowCount(3 + k);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.payer) + "/" + std::to_string(c.danItem) + "/" + c.itemCount);
    // Every column total is reset to "0" first, so values from the previous case never reach the
    // status line; only the totals named by the case carry amounts.
    for (Edit* total : form->columnTotals()) total->setText("0");
    for (const auto& [name, text] : c.totals) dynamic_cast<Edit&>(field(name)).setText(text);
    // Every panel is preset to "x". Upper panels past the last one used are expected empty, so
    // choosing a journal clears them, while a lower bar that is out of use keeps its markers.
    for (int k = 0; k < 8; ++k) form->stav->panel(k).setText("x");
    for (int k = 0; k < 7; ++k) form->stav2->panel(k).setText("x");

    choose(c.payer, c.danItem, c.itemCount);

    EXPECT_EQ(upperTexts(), c.upper);
    EXPECT_EQ(lowerTexts(), c.lower);
    EXPECT_EQ(form->pocetz->caption(), c.recordCount);
  }
}

// Every column total reads "25", yet the status line stays empty because the journal shown is
// empty. The headers are still laid out, and prehledpl gets its full set even with the default
// item count "3".
TEST_F(JournalView, EmptyJournalShowsItsHeadersOverAnEmptyStatusLine) {
  start();
  for (Edit* total : form->columnTotals()) total->setText("25");
  for (int k = 0; k < 8; ++k) form->stav->panel(k).setText("x");
  for (int k = 0; k < 7; ++k) form->stav2->panel(k).setText("x");
  choose("0", 0);
  EXPECT_EQ(visibleHeaderPanels(),
            std::string(kFixed) +
                " Panel5 Panel6 Panel7 Panel8 Panel9 Panel12 Panel13 Panel14 Panel15 Panel16 Panel28 Panel29");
  EXPECT_EQ(upperTexts(), (std::array<std::string, 8>{}));
  EXPECT_EQ(lowerTexts(), (std::array<std::string, 7>{}));
}

// prehlednd is shown first; picking item 0 on the dan box then switches to prehled, whose total
// Penize1 holds "abc". Exactly one error message naming the bad text is expected, and the status
// line and the status area height must stay as they were before the pick.
TEST_F(JournalView, ATotalThatIsNotANumberReachesTheErrorReportAndLeavesTheStatusLine) {
  start();
  form->show();
  choose("1", 1);
  form->prehled->setRowCount(2);
  form->Penize1->setText("abc");
  const auto upperBefore = upperTexts();
  const int heightBefore = form->dolnilista->height();

  desktop.answerNextMessage(MessageResult::Ok);
  // Delivers the pick as user input on the dan combo box instead of calling danChange directly.
  desktop.input(*form->commands.dan, [&] { form->commands.dan->userPick(0); });

  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_NE(desktop.messages()[0].text.find("abc"), std::string::npos) << desktop.messages()[0].text;
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Error);
  EXPECT_EQ(upperTexts(), upperBefore);
  EXPECT_EQ(form->dolnilista->height(), heightBefore);
}

// The info strip under one or two status bars, switched by "panel ( Informace )".
TEST_F(JournalView, InfoStripSwitchResizesTheStatusAreaOfTheJournalShown) {
  // Hiding the strip takes the status area from 55 to 25 with one status bar and from 80 to 51
  // with two. It also shrinks pomocnypanel from 33 to 2 and hides ukladaninaliste, and showing the
  // strip restores all of them.
  const struct {
    const char* payer;
    int danItem;
    const char* itemCount;
    int shownHeight;
    int hiddenHeight;
  } cases[] = {{"1", 0, "3", 55, 25}, {"1", 0, "4", 80, 51}, {"1", 1, "3", 55, 25}, {"0", 1, "3", 80, 51}};
  start();
  form->show();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.payer) + "/" + std::to_string(c.danItem) + "/" + c.itemCount);
    choose(c.payer, c.danItem, c.itemCount);
    // Each case toggles the strip twice, so it starts and ends shown and the next case begins from
    // the same state.
    ASSERT_TRUE(form->commands.Informace1->checked());

    desktop.pick(*form->commands.Informace1);
    EXPECT_FALSE(form->commands.Informace1->checked());
    EXPECT_EQ(form->stavnaliste->caption(), "NE");
    EXPECT_EQ(form->dolnilista->height(), c.hiddenHeight);
    EXPECT_EQ(form->pomocnypanel->height(), 2);
    EXPECT_FALSE(form->ukladaninaliste->visible());

    desktop.pick(*form->commands.Informace1);
    EXPECT_EQ(form->stavnaliste->caption(), "ANO");
    EXPECT_EQ(form->dolnilista->height(), c.shownHeight);
    EXPECT_EQ(form->pomocnypanel->height(), 33);
    EXPECT_TRUE(form->ukladaninaliste->visible());
    EXPECT_EQ(form->ukladaninaliste->height(), 31);
  }
}

TEST_F(JournalView, StatusLineCommandHidesTheWholeStatusArea) {
  start();
  form->show();
  // The journal height is read while the status area shows. dolnilista keeps its height while
  // hidden, so hiding the area must add exactly that height to prehled, and showing it again must
  // take it back.
  const int journalHeight = form->prehled->height();
  desktop.pick(*form->commands.Stavovyradek1);
  EXPECT_FALSE(form->commands.Stavovyradek1->checked());
  EXPECT_FALSE(form->dolnilista->visible());
  // The journal takes the room of the status area.
  EXPECT_EQ(form->prehled->height(), journalHeight + form->dolnilista->height());
  desktop.pick(*form->commands.Stavovyradek1);
  EXPECT_TRUE(form->commands.Stavovyradek1->checked());
  EXPECT_TRUE(form->dolnilista->visible());
  EXPECT_EQ(form->prehled->height(), journalHeight);
}

// Tool bars hidden and shown through the View menu and the tool bar pop-up
// menu, one command after the other.
TEST_F(JournalView, ToolBarCommandsPlaceTheHeaderArea) {
  start();
  form->show();
  MainWindowCommands& c = form->commands;
  // The steps run in order on one window, each starting from the state the previous step left.
  // Each bar has two command items, and whichever one is picked, both checks must follow the bar's
  // visibility. Panel17 keeps its height of 41 while its top moves.
  const struct {
    MenuItem* item;
    bool standard, format;
    int standardHolder, formatHolder;
    int headerTop, stripHeight;
  } steps[] = {
      {c.standardni1, false, true, 0, 25, 25, 38}, {c.Format1, false, false, 0, 0, 0, 38},
      {c.formatt, false, true, 0, 25, 27, 39},     {c.standardt, true, true, 25, 25, 50, 38},
      {c.standardt, false, true, 1, 25, 27, 39},   {c.formatt, false, false, 1, 1, 0, 36},
      {c.standardni1, true, false, 25, 1, 25, 38}, {c.Format1, true, true, 25, 25, 50, 38},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.item->name() + " to " + std::to_string(s.standard) + std::to_string(s.format));
    desktop.pick(*s.item);
    EXPECT_EQ(c.standardni->visible(), s.standard);
    EXPECT_EQ(c.standardni1->checked(), s.standard);
    EXPECT_EQ(c.standardt->checked(), s.standard);
    EXPECT_EQ(c.format->visible(), s.format);
    EXPECT_EQ(c.Format1->checked(), s.format);
    EXPECT_EQ(c.formatt->checked(), s.format);
    EXPECT_EQ(form->phorni1->height(), s.standardHolder);
    EXPECT_EQ(form->phorni2->height(), s.formatHolder);
    EXPECT_EQ(form->Panel17->top(), s.headerTop);
    EXPECT_EQ(form->Panel17->height(), 41);
    EXPECT_EQ(form->odcara->height(), s.stripHeight);
  }
}

// Picking item 1 of the dan box shows prehlednd and makes that grid both the active and the
// focused control. testovacibox goes from no selection (-1) to item 0, and the scroll position
// goes from 300 back to 0.
TEST_F(JournalView, PickingTheTaxBaseSwitchMovesTheFocusOnAndShowsTheJournal) {
  start();
  form->show();
  ComboBox& dan = *form->commands.dan;
  form->testovacibox->setItemIndex(-1);
  form->setHorzScrollPosition(300);

  desktop.input(dan, [&] { dan.userPick(1); });

  EXPECT_EQ(visibleJournals(), "prehlednd");
  // The focus went on to the journal area and is on the journal shown now,
  // so keys move its highlighted record.
  EXPECT_EQ(form->activeControl(), form->findComponent("prehlednd"));
  EXPECT_EQ(form->focusedControl(), form->findComponent("prehlednd"));
  EXPECT_EQ(form->testovacibox->itemIndex(), 0);
  EXPECT_EQ(form->horzScrollPosition(), 0);
}

// The values in pn[53] and pn[70] become the widths of stav panel 1 over prehlednd and of stav2
// panel 5 over prehledpl. Panels a journal does not use get Bevel::None, as stav panel 6 does with
// item count "3".
TEST_F(JournalView, StatusPanelsTakeTheWidthsAndFramesOfTheJournalShown) {
  start();
  form->pn[53]->setValue(222);
  form->pn[70]->setValue(111);
  const struct {
    const char* payer;
    int danItem;
    const char* itemCount;
    StatusBar* bar;
    int panel;
    int width;
    Bevel frame;
  } cases[] = {
      {"1", 0, "3", form->stav, 0, 130, Bevel::Lowered}, {"1", 0, "3", form->stav, 6, 50, Bevel::None},
      {"1", 0, "4", form->stav2, 1, 330, Bevel::Lowered}, {"1", 0, "4", form->stav2, 2, 200, Bevel::None},
      {"1", 0, "8", form->stav2, 5, 150, Bevel::Lowered}, {"1", 1, "8", form->stav, 1, 222, Bevel::Lowered},
      {"1", 1, "8", form->stav, 5, 156, Bevel::Lowered},  {"0", 0, "8", form->stav, 6, 105, Bevel::Lowered},
      {"0", 0, "8", form->stav2, 5, 111, Bevel::Lowered}, {"0", 1, "8", form->stav2, 6, 50, Bevel::None},
  };
  for (const auto& c : cases) {
    choose(c.payer, c.danItem, c.itemCount);
    SCOPED_TRACE(std::string(c.payer) + "/" + std::to_string(c.danItem) + "/" + c.itemCount + " " +
                 c.bar->name() + " " + std::to_string(c.panel));
    EXPECT_EQ(c.bar->panel(c.panel).width(), c.width);
    EXPECT_EQ(c.bar->panel(c.panel).bevel(), c.frame);
  }
}

}  // namespace
}  // namespace kvelbor
