#include "main/preview_hint_window.h"

#include "main/main_window.h"
#include "platform/ui/application.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

TOkno::TOkno(TForm1& main) : Form("Okno") {
  setCaption("Informace");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(280);
  setClientHeight(140);
  setKeyPreview(true);

  Label& choose = make<Label>("Label1");
  choose.setCaption("Zvolte volby náhledu");
  choose.setBounds(16, 14, 0, 13);
  choose.font().setStyle(fsBold);
  Label& changeable = make<Label>("Label3");
  changeable.setCaption("Nastavení náhledu lze měnit.");
  changeable.setBounds(16, 34, 0, 13);

  krizek = &make<CheckBox>("krizek");
  krizek->setBounds(16, 66, 17, 17);
  Label2 = &make<Label>("Label2");
  Label2->setCaption("Zobrazovat při dalším spuštění");
  Label2->setBounds(36, 68, 0, 13);
  Label2->onClick = [this](Component*) { krizek->setChecked(!krizek->checked()); };

  Button1 = &make<Button>("Button1");
  Button1->setCaption("Ok");
  Button1->setBounds(102, 102, 75, 25);
  Button1->onClick = [this, &main](Component*) {
    main.krizek->setCaption(krizek->checked() ? "Ano" : "Ne");
    close();
  };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
}

void showPreviewHint(TForm1& main) {
  main.app().desktop().beep();
  runOwnedModal<TOkno>(
      main,
      [](TOkno& hint) {
        hint.setCloseBox(false);
        hint.krizek->setChecked(true);
      },
      main);
}

}  // namespace kvelbor
