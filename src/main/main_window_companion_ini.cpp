// The companion INI of the open document: written after every save, read and
// applied after every open of a current-generation data file.
#include <optional>
#include <string>

#include "datafile/companion_ini.h"
#include "datafile/document_totals.h"
#include "journal/column_sets.h"
#include "journal/state_texts.h"
#include "journal/window_fields.h"
#include "main/journal_text_look.h"
#include "main/main_window.h"
#include "main/recent_file_lists.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

void TForm1::WriteCompanionIni(const std::string& dataFile) {
  writeCompanionIni(*this, dataFile);
  companionIniDone();
}

void TForm1::companionIniDone() {
  showRecentFilesInMenu(commands, ListBox1->items(), ListBox2->items());
  ulozsouborlabel->setCaption(state::kYes);
}

void TForm1::ReadCompanionIni(const std::string& dataFile) {
  ulozsouborlabel->setCaption(state::kYes);
  // A data file that arrives without its companion keeps the view and the
  // plain, centred text that the reset before opening gave it. One whose
  // companion has fewer items than the file holds (written by another
  // window, or left from before a save that ended between the two files)
  // keeps its items too.
  const int columnsRead = prehled->colCount();
  if (!readCompanionIni(*this, dataFile) || itemCountColumns(pocetp->caption()).value_or(0) < columnsRead)
    keepStoredItemCount(columnsRead);
  if (uns->caption() == "1") runColourButtonClicks();
  // The totals are the sums of the records the file holds.
  recomputeColumnTotals();

  showToolBarsAsTicked();
  applyStoredJournalTextLook(*this);

  ikonkyClick();
  ApplyToolbarHints();
  zakazClick();
  srsClick();
  nastavsirkusClick();
  titulekprogramuClick();
  danChange();

  // The next Save writes to the file just opened.
  SaveDialog1->setFileName(dataFile);
  placeTitlePanelBelowToolBars();
}

void TForm1::showToolBarsAsTicked() {
  commands.standardni->setVisible(commands.standardni1->checked());
  commands.format->setVisible(commands.Format1->checked());
  phorni1->setHeight(commands.standardni->visible() ? 25 : 0);
  phorni2->setHeight(commands.format->visible() ? 25 : 0);
  commands.Informace1->setChecked(stavnaliste->caption() == state::kYes);
  showStatusArea(commands.Stavovyradek1->checked());
}

// Without its companion a data file's item count would fall back to the
// default, and the columns of its last items would be cut off the journal;
// the count its non-payer tax-base journal was stored with is kept instead.
void TForm1::keepStoredItemCount(int columns) {
  for (char items = '3'; items <= '8'; ++items) {
    const std::string count(1, items);
    if (itemCountColumns(count) == columns) pocetp->setCaption(count);
  }
}

void TForm1::recomputeColumnTotals() {
  const ColumnSet taxBaseSet = columnSetFor("1", 0, pocetp->caption()).value_or(ColumnSet::NonPayerTaxBase3);
  auto grid = [this](Journal journal) -> StringGrid& { return *named<StringGrid>(std::string(journalInfo(journal).grid)); };
  const DocumentTotals sums = zeroFillAndSumJournalTotals(grid, taxBaseSet);
  storeWindowFields(*this, sums.totals);
  // A column with a cell that is no number keeps its total; the user hears
  // which cells they are.
  if (!sums.unreadable.empty())
    app_.messageBox(unreadableAmountsMessage(sums.unreadable, windowFieldReader(*this)), "Upozornění",
                    MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace kvelbor
