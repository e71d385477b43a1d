#include "main/date_order_chooser.h"

#include "main/main_window.h"

namespace kvelbor {

using namespace platform;

Tmoznostidatumu::Tmoznostidatumu(TForm1& main) : Form("moznostidatumu"), main_(main) {
  setCaption("Možnosti seřazení");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 220, 150);
  setKeyPreview(true);

  Panel1 = &make<Panel>("Panel1");
  Panel1->setBounds(8, 8, 196, 25);
  Panel1->setCaption("Seřazení datumu podle:");
  Panel1->font().setStyle(fsBold);
  Panel1->font().setColor(clRed);

  auto button = [this](const char* name, const char* caption, int top) {
    Button* b = &make<Button>(name);
    b->setCaption(caption);
    b->setBounds(8, top, 196, 25);
    return b;
  };
  Button3 = button("Button3", "Rok, měsíc, den", 40);
  Button3->setHint("Kliknutím seřadíte záznamy podle posloupnosti datumu");
  Button3->setShowHint(true);
  Button7 = button("Button7", "Nejnovější > nejstarší", 68);
  Button7->setHint("Kliknutím seřadíte záznamy od nejnovějšího k nejstaršímu datumu");
  Button7->setShowHint(true);
  Shape1 = &make<Shape>("Shape1");
  Shape1->setBounds(8, 100, 196, 1);
  Shape1->setBrushColor(clBlack);
  Shape1->setPenColor(clBlack);
  Button1 = button("Button1", "Zavřít", 108);

  Button3->onClick = [this](Component*) { closeAndSort(&TForm1::md1Click); };
  Button7->onClick = [this](Component*) { closeAndSort(&TForm1::md2Click); };
  Button1->onClick = [this](Component*) { close(); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
}

void Tmoznostidatumu::closeAndSort(void (TForm1::*sort)(Component*)) {
  close();
  (main_.*sort)(this);
}

}  // namespace kvelbor
