/*
 * Tests the nastavsirkus button, which applies column widths to the journal the switches choose
 * and lays the header panels, band panels and header area over those columns. chooseAndApply sets
 * the switches and clicks the button without calling danChange, so a set's header panels become
 * visible only where a test calls danChange itself. The ns values are the width settings the
 * button reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal_switches.h"
#include "main_window_fixture.h"

namespace kvelbor {
namespace {

using namespace platform;

class WindowColumnWidths : public kvelbor::testing::MainWindowTest {
 protected:
  void chooseAndApply(const char* payer, int danItem, const char* itemCount) {
    kvelbor::testing::setJournalSwitches(*form, payer, danItem, itemCount);
    form->nastavsirkus->click();
  }
};

struct Placement {
  const char* panel;
  int left;
  int width;
};

// The default widths laid out over each column set: the last header panel,
// the band panels and the header area.
TEST_F(WindowColumnWidths, EachColumnSetPlacesItsPanelsOverItsColumns) {
  // Each header panel is two wider than its column and starts one left of where the previous panel
  // ends. For example, Panel2 is 98 + 2 = 100 wide and Panel3 starts at 57 + 100 − 1 = 156.
  // panel1, over column 0, is 54 + 3 = 57 wide from left 1. The last visible panel is two wider
  // again: Panel9 is 93 + 4 = 97 with "3" but 95 with "8".
  const struct {
    const char* payer;
    int danItem;
    const char* itemCount;
    const char* grid;
    std::vector<int> gridWidths;  // from column 0
    std::vector<Placement> panels;
    int headerArea;
  } cases[] = {
      {"1", 0, "3", "prehled", {54, 98, 117, 311, 95, 88, 87, 103, 93},
       {{"panel1", 1, 57}, {"Panel2", 57, 100}, {"Panel3", 156, 119}, {"Panel4", 274, 313}, {"Panel5", 586, 97},
        {"Panel6", 682, 90}, {"Panel7", 771, 89}, {"Panel8", 859, 105}, {"Panel9", 963, 97},
        {"panelhl2", 585, 186}, {"panelhl3", 772, 287}, {"cara2", 0, 186}, {"cara3", 0, 287}},
       1102},
      {"1", 0, "8", "prehled", {54, 98, 117, 311, 95, 88, 87, 103, 93, 103, 103, 103, 103, 103},
       {{"Panel9", 963, 95}, {"Panel16", 1473, 107}, {"panelhl2", 585, 186}, {"panelhl3", 772, 807}}, 1627},
      {"1", 1, "8", "prehlednd", {54, 98, 117, 311, 103, 103, 103, 103},
       {{"Paneln1", 586, 105}, {"paneln4", 898, 107}, {"panelhl2", 585, 209}, {"panelhl3", 795, 209}}, 1041},
      {"0", 0, "8", "prehledpl", {54, 98, 117, 311, 95, 88, 87, 103, 93, 103, 103, 103, 103, 103, 103, 103},
       {{"Panel29", 1681, 107}, {"panelhl2", 585, 186}, {"panelhl4", 772, 284}, {"panelhl3", 1057, 729},
        {"cara4", 0, 284}},
       1837},
      {"0", 1, "8", "prehledpln", {54, 98, 117, 311, 95, 88, 87, 103, 103, 103, 103, 103, 103, 103, 103},
       {{"Panel28", 1587, 107}, {"panelhl2", 585, 377}, {"panelhl3", 963, 730}}, 1742},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.payer) + "/" + std::to_string(c.danItem) + "/" + c.itemCount);
    chooseAndApply(c.payer, c.danItem, c.itemCount);
    const auto& grid = dynamic_cast<const StringGrid&>(field(c.grid));
    for (std::size_t col = 0; col < c.gridWidths.size(); ++col)
      EXPECT_EQ(grid.colWidth(static_cast<int>(col)), c.gridWidths[col]) << "column " << col;
    for (const Placement& p : c.panels) {
      const auto& control = dynamic_cast<const Control&>(field(p.panel));
      EXPECT_EQ(control.left(), p.left) << p.panel;
      EXPECT_EQ(control.width(), p.width) << p.panel;
    }
    // Panel10 and Panel17 share the header area width, and panelhl[1] keeps a width of 55 in every
    // set.
    EXPECT_EQ(form->Panel10->width(), c.headerArea);
    EXPECT_EQ(form->Panel17->width(), c.headerArea);
    EXPECT_EQ(form->panelhl[1]->width(), 55);
  }
}

// A wider date column moves everything right of it by as much, in every set.
TEST_F(WindowColumnWidths, AWiderDateColumnMovesEverythingRightOfIt) {
  const struct {
    const char* payer;
    int danItem;
    const char* itemCount;
  } cases[] = {{"1", 0, "3"}, {"1", 0, "6"}, {"1", 1, "3"}, {"0", 0, "3"}, {"0", 1, "3"}};
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.payer) + "/" + std::to_string(c.danItem) + "/" + c.itemCount);
    // ns[2] starts at 98, the default width of column 1 in every case table, so the second click
    // below widens that column by exactly 10.
    form->ns[2]->setValue(98);
    chooseAndApply(c.payer, c.danItem, c.itemCount);
    form->danChange();  // the set's header panels show
    std::vector<Panel*> moving{form->Panel3, form->Panel4, form->panelhl[2], form->panelhl[3]};
    // Every visible header right of Panel3 is added, so each set's own amount headers are checked
    // without listing them per case.
    for (Panel* header : form->headerPanels())
      if (header->visible() && header->left() > form->Panel3->left()) moving.push_back(header);
    std::vector<int> before;
    for (Panel* p : moving) before.push_back(p->left());
    const int areaBefore = form->Panel10->width();

    form->ns[2]->setValue(108);
    form->nastavsirkus->click();

    for (std::size_t k = 0; k < moving.size(); ++k) EXPECT_EQ(moving[k]->left(), before[k] + 10) << moving[k]->name();
    // Panel2 follows the new width, 108 + 2 = 110, and the header area grows by the same 10.
    EXPECT_EQ(form->Panel2->width(), 110);
    EXPECT_EQ(form->Panel10->width(), areaBefore + 10);
  }
}

// A non-payer's widths are followed by the journal view; a payer's are not,
// and switches that choose no journal lay out nothing.
TEST_F(WindowColumnWidths, SettingTheWidthsShowsTheJournalOnlyForANonPayer) {
  start();
  form->prehled->setVisible(false);
  chooseAndApply("1", 1, "3");
  EXPECT_TRUE(form->prehlednd->visible());
  EXPECT_EQ(form->prehlednd->colWidth(4), 103);

  form->prehlednd->setVisible(false);
  chooseAndApply("0", 0, "3");
  EXPECT_EQ(form->prehledpl->colWidth(0), 54);
  EXPECT_TRUE(form->panelhl[4]->visible());
  for (StringGrid* journal : form->journals()) EXPECT_FALSE(journal->visible()) << journal->name();

  // ns[1] is changed just before switches that choose no journal, so prehledpl's column 0 keeping
  // 54 and panel1 keeping 57 show that nothing was laid out.
  form->ns[1]->setValue(80);
  chooseAndApply("2", 0, "3");
  EXPECT_EQ(form->prehledpl->colWidth(0), 54);
  EXPECT_EQ(form->panel1->width(), 57);
}

}  // namespace
}  // namespace kvelbor
