#include "main/donation_window.h"

#include <string>

#include "main/main_window.h"
#include "journal/program_links.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kAppeal =
    "Kvelbor je k dispozici zdarma. Jestliže vám šetří čas při vedení daňové evidence, můžete jeho další vývoj "
    "podpořit dobrovolným příspěvkem v libovolné výši. Každý příspěvek pomáhá program udržovat a rozšiřovat. "
    "Děkujeme.          ";

}  // namespace

Tdotaceokno::Tdotaceokno(TForm1& main) : Form("dotaceokno") {
  setCaption("Dotace");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(360);
  setClientHeight(128);
  setKeyPreview(true);

  Label1 = &make<Label>("Label1");
  Label1->setCaption("Podpořte vývoj programu Kvelbor");
  Label1->setBounds(16, 14, 0, 16);
  Label1->font().setSize(10);
  Label1->font().setStyle(fsBold);

  text = &make<ScrollingText>("text");
  text->setBounds(16, 46, 328, 24);
  text->setColor(clWhite);
  text->setText(kAppeal);

  Label2 = &make<Label>("Label2");
  Label2->setCaption("Jak přispět, se dozvíte na " + std::string(links::kWebSite));
  Label2->setBounds(16, 90, 0, 13);

  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [&main](Component*, CloseAction&) { main.zakazClick(); };
}

}  // namespace kvelbor
