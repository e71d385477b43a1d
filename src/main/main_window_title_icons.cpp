// The window title and the pictures of the tool bars and menus.
#include "main/main_window.h"

#include "main/icon_sets.h"
#include "journal/program_name.h"
#include "main/window_title.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

void TForm1::titulekprogramuClick(Component*) {
  // composeWindowTitle takes all seven captions, including the current titulek, and returns both
  // new texts. Both are written back before the window caption copies titulek.
  const WindowTitle title = composeWindowTitle({ndph->caption(), ndphtext->caption(), tndphlabel->caption(),
                                                cjslabel->caption(), zcesta->caption(), ccesta->caption(),
                                                titulek->caption()});
  ndphtext->setCaption(title.ndphtext);
  titulek->setCaption(title.titulek);
  setCaption(titulek->caption());
  app_.setTitle(std::string(programNameVersion()));
}

// The pictures follow the current captions of vzhledf and ikonkylabel, passed to applyIcons
// together with the command set.
void TForm1::ikonkyClick(Component*) { applyIcons(commands, vzhledf->caption(), ikonkylabel->caption()); }

}  // namespace kvelbor
