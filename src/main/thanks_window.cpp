#include "main/thanks_window.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kThanks =
    "Děkujeme autorům knihoven, na nichž Kvelbor stojí: knihovny uživatelského rozhraní, knihovny pro zápis "
    "sešitů tabulkového procesoru a nástrojů pro testování a měření programu. Děkujeme také všem, kdo program "
    "zkoušeli, hlásili chyby a posílali návrhy na vylepšení, i těm, kdo jeho vývoj podpořili.          ";

}  // namespace

TPodekovani::TPodekovani() : Form("Podekovani") {
  setCaption("Poděkování");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(340);
  setClientHeight(110);
  setKeyPreview(true);

  Text = &make<ScrollingText>("Text");
  Text->setBounds(12, 20, 316, 24);
  Text->setColor(clWhite);
  Text->setText(kThanks);

  Button1 = &make<Button>("Button1");
  Button1->setCaption("Ok");
  Button1->setBounds(133, 68, 75, 25);
  Button1->onClick = [this](Component*) {
    Text->setActive(false);
    close();
  };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
}

}  // namespace kvelbor
