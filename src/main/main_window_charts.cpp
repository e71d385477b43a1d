// The chart command of the main window.
#include "charts/chart_chooser.h"
#include "main/main_window.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

void TForm1::Graf1Click(Component*) {
  if (programLocked()) return;
  runOwnedModal<Tvybergrafu>(*this, [](Tvybergrafu&) {}, *this);
}

void TForm1::connectCharts() {
  commands.Graf1->onClick = [this](Component* sender) { Graf1Click(sender); };
}

}  // namespace kvelbor
