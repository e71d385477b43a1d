#include "main/splash_window.h"

namespace kvelbor {

using namespace platform;

Tlogo::Tlogo(const std::string& windowsFamily) : Form("logo") {
  const bool slow = windowsFamily == "9X";
  setBorderStyle(BorderStyle::None);
  setFormStyle(FormStyle::StayOnTop);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 352, 258);
  setColor(clWhite);
  setKeyPreview(true);
  onKeyDown = [](Component*, int& key, int) { key = 0; };
  onKeyPress = [](Component*, char32_t& key) { key = 0; };

  verze = &make<Label>("verze");
  verze->setCaption(" 1.4 ");
  verze->setBounds(130, 70, 92, 40);
  verze->font().setName("Arial");
  verze->font().setSize(28);
  verze->font().setStyle(fsBold);
  verze->font().setColor(clBlue);

  spoustim = &make<Label>("spoustim");
  spoustim->setCaption(". . . Spouštím . . .");
  spoustim->setBounds(120, 180, 112, 13);

  ProgressBar1 = &make<ProgressBar>("ProgressBar1");
  ProgressBar1->setBounds(16, 220, 320, 16);
  ProgressBar1->setSmooth(true);
  ProgressBar1->setMax(slow ? 58 : 70);

  Timer1 = &make<Timer>("Timer1");
  Timer1->setInterval(16);
  Timer1->onTimer = [this](Component*) { ProgressBar1->setPosition(ProgressBar1->position() + 1); };

  Timer2 = &make<Timer>("Timer2");
  Timer2->setInterval(slow ? 4400 : 1800);
  Timer2->onTimer = [this](Component*) {
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    close();
  };
}

}  // namespace kvelbor
