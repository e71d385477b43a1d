#include "main/save_progress_window.h"

namespace kvelbor {

using namespace platform;

Tstavukladani::Tstavukladani() : Form("stavukladani") {
  setCaption("Stav ukládání");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 300, 90);

  Label1 = &make<Label>("Label1");
  Label1->setCaption(". . . Ukládám soubor . . .");
  Label1->setBounds(88, 12, 124, 13);

  delka = &make<ProgressBar>("delka");
  delka->setBounds(16, 36, 268, 16);
  delka->setMax(kSteps);

  Timer1 = &make<Timer>("Timer1");
  Timer1->setInterval(1);
  Timer1->setEnabled(false);
  Timer1->onTimer = [this](Component*) {
    delka->setPosition(delka->position() + 1);
    if (delka->position() < kSteps) return;
    Timer1->setEnabled(false);
    delka->setPosition(0);
    close();
  };
  onShow = [this](Component*) { Timer1->setEnabled(true); };
}

}  // namespace kvelbor
