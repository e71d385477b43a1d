/*
 * Builds the "Informace" hint dialog from a table of control descriptions, binds three of its
 * controls to members, wires their handlers, and shows it modally through runOwnedModal. The
 * dialog affects the main window only through the caption of the main window's krizek label,
 * written when "Ok" is pressed. Closing with Esc writes nothing.
 */
#include "main/preview_hint_window.h"

#include "main/main_window.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Label,
     .name = "Label1",
     .caption = "Zvolte volby náhledu",
     .bounds = {16, 14, 0, 13},
     .font = {.style = fsBold}},
    {.kind = ControlKind::Label,
     .name = "Label3",
     .caption = "Nastavení náhledu lze měnit.",
     .bounds = {16, 34, 0, 13}},
    {.kind = ControlKind::CheckBox, .name = "krizek", .bounds = {16, 66, 17, 17}},
    {.kind = ControlKind::Label,
     .name = "Label2",
     .caption = "Zobrazovat při dalším spuštění",
     .bounds = {36, 68, 0, 13}},
    {.kind = ControlKind::Button,
     .name = "Button1",
     .caption = "Ok",
     .bounds = {102, 102, 75, 25},
     .isDefault = true},
};

}  // namespace

TOkno::TOkno(TForm1& main) : Form("Okno") {
  setCaption("Informace");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(280);
  setClientHeight(140);
  setKeyPreview(true);

  // The names passed to bind are those of the kControls entries, e.g. "krizek" for the check box.
  buildControls(*this, kControls).bind(krizek, "krizek").bind(Label2, "Label2").bind(Button1, "Button1");
  Label2->onClick = [this](Component*) { krizek->setChecked(!krizek->checked()); };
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
  // main is passed twice: once as the owner that frees the hint, and once as the constructor
  // argument whose krizek the Ok handler writes.
  runOwnedModal<TOkno>(
      main,
      [](TOkno& hint) {
        hint.setCloseBox(false);
        hint.krizek->setChecked(true);
      },
      main);
}

}  // namespace kvelbor
