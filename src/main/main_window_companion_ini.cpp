// The companion INI of the open document: written after every save, read and
// applied after every open of a current-generation data file.
#include <string>

#include "datafile/companion_ini.h"
#include "journal/column_sets.h"
#include "journal/column_totals.h"
#include "journal/window_fields.h"
#include "journal/zero_fill.h"
#include "main/main_window.h"
#include "main/recent_file_lists.h"
#include "platform/errors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

void TForm1::WriteCompanionIni(const std::string& dataFile) {
  writeCompanionIni(*this, dataFile);
  showRecentFilesInMenu(commands, ListBox1->items(), ListBox2->items());
  ulozsouborlabel->setCaption("ANO");
}

void TForm1::ReadCompanionIni(const std::string& dataFile) {
  const std::string fontBefore = prehled->font().name();
  ulozsouborlabel->setCaption("ANO");
  // A data file that arrives without its companion keeps the view and the
  // plain, centred text that the reset before opening gave it; reading
  // every switch as on would turn the journals bold, italic, underlined and
  // aligned to the left.
  if (!readCompanionIni(*this, dataFile)) recomputeColumnTotals();
  if (uns->caption() == "1") runColourButtonClicks();

  // The journals take the stored font when it is installed; otherwise they
  // keep the one they have.
  ComboBox* fonts = commands.ComboBox1;
  const int font = fonts->items().indexOf(prehled->font().name());
  if (font >= 0) {
    fonts->setItemIndex(font);
    fire(fonts->onChange, fonts);
  } else {
    prehled->font().setName(fontBefore);
  }

  commands.standardni->setVisible(commands.standardni1->checked());
  commands.format->setVisible(commands.Format1->checked());
  phorni1->setHeight(commands.standardni->visible() ? 25 : 0);
  phorni2->setHeight(commands.format->visible() ? 25 : 0);
  commands.Informace1->setChecked(stavnaliste->caption() == "ANO");
  commands.Stavovyradek1->setChecked(dolnilista->visible());

  // The first alignment button down applies its alignment; every style
  // button down applies its style.
  for (ToolButton* alignment : {commands.doleva, commands.nastred, commands.doprava}) {
    if (alignment->down()) {
      alignment->click();
      break;
    }
  }
  for (ToolButton* style : {commands.tucnes, commands.kurzivas, commands.podtrzenes})
    if (style->down()) style->click();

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

void TForm1::recomputeColumnTotals() {
  for (const JournalInfo& journal : allJournals()) {
    ColumnSet set = journal.widestSet;
    if (journal.journal == Journal::NonPayerTaxBase)
      set = columnSetFor("1", 0, pocetp->caption()).value_or(ColumnSet::NonPayerTaxBase3);
    StringGrid& grid = *named<StringGrid>(std::string(journal.grid));
    // Empty amount cells count as 0, as the journal shows them.
    zeroFill(set, grid);
    try {
      storeWindowFields(*this, kvelbor::columnTotals(set, grid));
    } catch (const ConversionError&) {
      // A damaged amount cell: the journal's totals stay as they were.
    }
  }
}

}  // namespace kvelbor
