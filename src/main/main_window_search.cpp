// The search and listing commands of the main window.
#include <optional>

#include "journal/window_fields.h"
#include "main/main_window.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/modal_run.h"
#include "reports/journal_search.h"
#include "reports/listing_chooser.h"
#include "journal/record_listings.h"
#include "reports/search_window.h"

namespace kvelbor {

using namespace platform;

void TForm1::Hledatbutton1Click(Component*) {
  const std::optional<ColumnSet> set = activeColumnSet();
  if (!set) return;
  // The journal grid is found by the name from the set's info.
  const StringGrid& journal = *named<StringGrid>(std::string(columnSetInfo(*set).grid));
  runOwnedModal<SearchWindow>(
      *this,
      [&](SearchWindow& search) {
        // The titles the header panels show now, and the record count.
        storeWindowFields(search, searchTitleFields(*set, windowFieldReader(*this)));
        // The limit is one below the grid's row count: a grid of 11 rows lets the spin edit reach
        // 10.
        search.SpinEdit1->setMaxValue(journal.rowCount() - 1);
        // This runs only after the titles and the limit have been stored.
        search.nazvyClick();
      },
      *this, *set);
}

void TForm1::vypismenuClick(Component*) {
  // The chooser's Button1 follows klikbutton's enabled state, and the journal it lists comes from
  // ndph's caption.
  runOwnedModal<ListingChooser>(
      *this, [this](ListingChooser& chooser) { chooser.Button1->setEnabled(klikbutton->enabled()); }, *this,
      listingJournal(ndph->caption()));
}

void TForm1::connectSearchAndListings() {
  commands.Hledatbutton1->onClick = [this](Component* sender) { Hledatbutton1Click(sender); };
  commands.vypismenu->onClick = [this](Component* sender) { vypismenuClick(sender); };
}

}  // namespace kvelbor
