// The window title.
#include "main/main_window.h"

#include "main/program_name.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

void TForm1::titulekprogramuClick(Component*) {
  // ndph "0" gives "Plátci DPH" and "1" gives "Neplátci DPH". Any other value leaves ndphtext
  // unchanged.
  if (ndph->caption() == "0")
    ndphtext->setCaption("Plátci DPH");
  else if (ndph->caption() == "1")
    ndphtext->setCaption("Neplátci DPH");

  const std::string& mode = tndphlabel->caption();
  const std::string& path = cjslabel->caption();
  const bool modeKnown = mode == "Aktivováno" || mode == "Zrušeno";
  const bool pathKnown = path == "Aktivováno" || path == "Zrušeno";
  // The title is rebuilt only when both captions hold a known text. For example, tndphlabel
  // "Aktivováno" with cjslabel "Zrušeno" gives name, " [ ndphtext ] - ", then zcesta. Otherwise
  // titulek keeps its caption.
  if (modeKnown && pathKnown) {
    std::string title(programName());
    if (mode == "Aktivováno") title += " [ " + ndphtext->caption() + " ]";
    title += " - ";
    title += path == "Aktivováno" ? ccesta->caption() : zcesta->caption();
    titulek->setCaption(std::move(title));
  }
  setCaption(titulek->caption());
  app_.setTitle(std::string(programNameVersion()));
}

}  // namespace kvelbor
