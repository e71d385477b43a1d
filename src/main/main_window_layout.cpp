// The page layout command of the main window.
#include <string>

#include "layout/page_layout_dialog.h"
#include "main/main_window.h"
#include "platform/ui/modal_run.h"
#include "printing/print_preview_window.h"
#include "platform/text/integer_text.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {

using namespace platform;

void TForm1::Vzhledstranky1Click(Component*) {
  platform::runOwnedModal<Tvzhled>(
      *this,
      [this](Tvzhled& dialog) {
        dialog.pocetp->setCaption(pocetp->caption());
        // The dialog lists "Plátci DPH" first, as the switch numbers the payer "0".
        dialog.dph->setItemIndex(parseInteger(ndph->caption()));
        dialog.dan->setItemIndex(commands.dan->itemIndex());
        dialog.kontrolaClick(this);
        dialog.onPreview = [this](Tvzhled& shown, Journal journal) {
          openLayoutPreview(*this, shown, journal, [&shown]() -> const LayoutSet& { return shown.layoutSet(); });
        };
      },
      *this);
}

void TForm1::connectPageLayout() {
  commands.Vzhledstranky1->onClick = [this](Component* sender) { Vzhledstranky1Click(sender); };
}

}  // namespace kvelbor
