// The journal view: which journal grid shows, the header and band panels
// over it, the status area under it with the status line, and the view
// commands of the View menu and of the tool bar pop-up menu.

#include "main/column_widths.h"
#include "journal/journal_rows.h"
#include "journal/state_texts.h"
#include "main/main_window.h"
#include "main/status_area.h"
#include "journal/status_line.h"
#include "journal/window_fields.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kToolBarHolderHeight = 25;
constexpr int kHeaderAreaHeight = 41;

// Where the header area stands and how high the strip under it is, by the
// number of tool bars shown (0, 1, 2). The two menus place it differently.
struct HeaderPlacement {
  int tops[3];
  int stripHeights[3];
  int hiddenHolderHeight;  // a hidden tool bar's holder panel
};
constexpr HeaderPlacement kByViewMenu = {{0, 25, 50}, {38, 38, 38}, 0};
constexpr HeaderPlacement kByPopupMenu = {{0, 27, 50}, {36, 39, 38}, 1};

// One or two status bars, with the info strip under them while `stavnaliste`
// says so. The status area keeps its bottom edge at the window's, and the
// journal area reaches down to it (to the window's bottom edge while the
// status area is hidden).
void layoutStatusArea(TForm1& w, int barCount) {
  const StatusAreaLayout layout = statusAreaLayout(barCount, w.stavnaliste->caption() == state::kYes);
  w.dolnilista->setHeight(layout.areaHeight);
  w.bar->setVisible(true);
  w.bar2->setVisible(layout.lowerBarVisible);
  w.pomocnypanel->setHeight(layout.helperPanelHeight);
  w.ukladaninaliste->setVisible(layout.infoStripVisible);
  if (layout.infoStripVisible) w.ukladaninaliste->setHeight(layout.infoStripHeight);
}

// The status area and status line of a column set. Every total is converted
// before anything changes: a total that is not a number stops the step with
// the layout and the texts as they were.
void showStatusLine(TForm1& w, ColumnSet set) {
  const StringGrid& journal = namedComponent<StringGrid>(w, columnSetInfo(set).grid);
  const StatusLineTexts texts = statusLineTexts(set, hasRecords(journal), windowFieldReader(w));
  layoutStatusArea(w, texts.barCount);
  for (int k = 0; k < kUpperStatusPanels; ++k) w.stav->panel(k).setText(texts.upper[static_cast<std::size_t>(k)]);
  if (texts.barCount < 2) return;
  for (int k = 0; k < kLowerStatusPanels; ++k) w.stav2->panel(k).setText(texts.lower[static_cast<std::size_t>(k)]);
}

// The header panels over the set's columns show; the other amount header
// panels hide.
void showHeaderPanels(TForm1& w, const ColumnSetInfo& set) {
  for (std::string_view name : amountHeaderPanels()) namedComponent<Panel>(w, name).setVisible(false);
  for (std::string_view name : set.headerPanels) namedComponent<Panel>(w, name).setVisible(true);
}

// The Standard or the Format tool bar switched on or off: the View menu item
// and the pop-up item ticked alike, the holder panel sized, the header area
// placed as the menu that switched it places it.
void switchToolBar(TForm1& w, bool standard, const HeaderPlacement& placement) {
  MainWindowCommands& c = w.commands;
  MenuItem& viewItem = standard ? *c.standardni1 : *c.Format1;
  MenuItem& popupItem = standard ? *c.standardt : *c.formatt;
  Panel& holder = standard ? *w.phorni1 : *w.phorni2;
  const bool shown = !viewItem.checked();
  viewItem.setChecked(shown);
  popupItem.setChecked(shown);
  (standard ? c.standardni : c.format)->setVisible(shown);
  holder.setHeight(shown ? kToolBarHolderHeight : placement.hiddenHolderHeight);

  const int count = (c.standardni1->checked() ? 1 : 0) + (c.Format1->checked() ? 1 : 0);
  w.Panel17->setTop(placement.tops[count]);
  w.Panel17->setHeight(kHeaderAreaHeight);
  w.odcara->setHeight(placement.stripHeights[count]);
}

}  // namespace

void TForm1::wireJournalView() {
  // In tab order the tool bars come first, then the hidden fields, then the
  // journal area: the control after `testovacibox`, where a click on the tax
  // base switch sends the focus, is the journal shown.
  phorni1->setTabOrder(-1);
  phorni2->setTabOrder(-1);
  commands.dan->onClick = [this](Component* sender) { danClick(sender); };
  commands.dan->onChange = [this](Component* sender) { danChange(sender); };
  commands.standardni1->onClick = [this](Component* sender) { standardni1Click(sender); };
  commands.Format1->onClick = [this](Component* sender) { Format1Click(sender); };
  commands.Stavovyradek1->onClick = [this](Component* sender) { Stavovyradek1Click(sender); };
  commands.Informace1->onClick = [this](Component* sender) { Informace1Click(sender); };
  commands.standardt->onClick = [this](Component* sender) { standardtClick(sender); };
  commands.formatt->onClick = [this](Component* sender) { formattClick(sender); };
}

std::optional<Journal> TForm1::activeJournal() const {
  return journalFor(ndph->caption(), commands.dan->itemIndex());
}

std::optional<ColumnSet> TForm1::activeColumnSet() const {
  return columnSetFor(ndph->caption(), commands.dan->itemIndex(), pocetp->caption());
}

// ---------------------------------------------------------------- the view

void TForm1::danChange(Component*) {
  const std::array<StringGrid*, 4> grids = journals();
  const bool journalFocused = std::find(grids.begin(), grids.end(), activeControl()) != grids.end();
  for (StringGrid* journal : grids) journal->setVisible(false);
  panelhl[1]->setWidth(orderBandWidth(windowSpinReader(*this)));
  cara[1]->setWidth(panelhl[1]->width());

  if (const std::optional<Journal> journal = activeJournal()) {
    const JournalInfo& info = journalInfo(*journal);
    const ColumnSetInfo& widest = columnSetInfo(info.widestSet);
    // The non-payer tax-base journal has no set for an item count outside 3..8.
    const std::optional<ColumnSet> set = activeColumnSet();

    namedComponent<StringGrid>(*this, info.grid).setVisible(true);
    for (const AmountColumn& column : widest.amountColumns)
      namedComponent<Panel>(*this, column.headerPanel)
          .setCaption(namedComponent<Panel>(*this, column.titleField).caption());
    for (const BandPanel& band : widest.bandPanels)
      namedComponent<Panel>(*this, band.name).setCaption(std::string(band.caption));
    panelhl[4]->setVisible(widest.showsIncomeBand);

    if (*journal == Journal::NonPayerTaxBase)
      ShowStatusLineTotals(pocetp->caption());
    else
      showStatusLine(*this, *set);
    if (set) {
      showHeaderPanels(*this, columnSetInfo(*set));
      ApplyColumnWidths(*set);
    }

    // The info strip; the non-payer tax-base journal sizes its status panels
    // before the commands are enabled, the others after.
    namedComponent<Button>(*this, info.infoRefreshButton).click();
    if (*journal == Journal::NonPayerTaxBase) {
      srsClick();
      zakazClick();
    } else {
      zakazClick();
      srsClick();
    }
  }

  FillEmptyAmountCells();
  // A journal that had the focus (the tax base switch's click sends it to the
  // journal area) hands it to the journal shown now.
  if (journalFocused) selectNext(testovacibox, true, true);
  scrollToLeftEdge();
}

void TForm1::ShowStatusLineTotals(const std::string& itemCount) {
  const JournalInfo& journal = journalInfo(Journal::NonPayerTaxBase);
  const std::optional<ColumnSet> set = columnSetFor(journal.ndph, journal.danItem, itemCount);
  if (!set) return;
  const ColumnSetInfo& info = columnSetInfo(*set);
  const int before = prehled->colCount();
  prehled->setColCount(info.columnCount);
  for (const AmountColumn& column : columnSetInfo(journal.widestSet).amountColumns) {
    namedComponent<Panel>(*this, column.headerPanel).setVisible(findAmountColumn(info, column.column) != nullptr);
    // A column the journal gives up goes with its amounts: its total is none.
    if (column.column >= info.columnCount && column.column < before)
      namedComponent<Edit>(*this, column.totalField).setText("0");
  }
  showStatusLine(*this, *set);
}

void TForm1::srsClick(Component*) {
  if (const std::optional<ColumnSet> set = activeColumnSet()) {
    for (const StatusPanelFormat& format : statusPanelFormats(*set, windowSpinReader(*this))) {
      StatusBar& statusBar = format.bar == StatusLineBar::Upper ? *stav : *stav2;
      StatusPanel& panel = statusBar.panel(format.panel);
      if (format.width) panel.setWidth(*format.width);
      if (format.frame) panel.setBevel(*format.frame);
    }
  }
  scrollToLeftEdge();
}

void TForm1::danClick(Component*) {
  selectNext(testovacibox, true, true);
  testovacibox->setItemIndex(0);
  scrollToLeftEdge();
}

// ---------------------------------------------------------------- view commands

void TForm1::standardni1Click(Component*) { switchToolBar(*this, true, kByViewMenu); }
void TForm1::Format1Click(Component*) { switchToolBar(*this, false, kByViewMenu); }
void TForm1::standardtClick(Component*) { switchToolBar(*this, true, kByPopupMenu); }
void TForm1::formattClick(Component*) { switchToolBar(*this, false, kByPopupMenu); }

void TForm1::Stavovyradek1Click(Component*) { showStatusArea(!commands.Stavovyradek1->checked()); }

void TForm1::showStatusArea(bool shown) {
  commands.Stavovyradek1->setChecked(shown);
  dolnilista->setVisible(shown && !programLocked_);
}

void TForm1::Informace1Click(Component*) {
  commands.Informace1->setChecked(!commands.Informace1->checked());
  stavnaliste->setCaption(commands.Informace1->checked() ? state::kYes : state::kNo);
  const std::optional<Journal> journal = activeJournal();
  if (!journal) return;
  if (*journal == Journal::NonPayerTaxBase)
    ShowStatusLineTotals(pocetp->caption());
  else if (const std::optional<ColumnSet> set = activeColumnSet())
    showStatusLine(*this, *set);
}

}  // namespace kvelbor
