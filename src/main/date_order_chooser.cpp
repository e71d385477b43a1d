/*
 * Shows the date order tool window, built from the control table below. The two sort buttons pass
 * a pointer to one of the main window's sort handlers to closeAndSort. Zavřít and Esc only close
 * the window.
 */
#include "main/date_order_chooser.h"

#include "main/main_window.h"
#include "platform/ui/control_builder.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Panel,
     .name = "Panel1",
     .caption = "Seřazení datumu podle:",
     .bounds = {8, 8, 196, 25},
     .font = {.style = fsBold, .color = clRed}},
    {.kind = ControlKind::Button,
     .name = "Button3",
     .caption = "Rok, měsíc, den",
     .bounds = {8, 40, 196, 25},
     .hint = "Kliknutím seřadíte záznamy podle posloupnosti datumu",
     .showHint = true},
    {.kind = ControlKind::Button,
     .name = "Button7",
     .caption = "Nejnovější > nejstarší",
     .bounds = {8, 68, 196, 25},
     .hint = "Kliknutím seřadíte záznamy od nejnovějšího k nejstaršímu datumu",
     .showHint = true},
    {.kind = ControlKind::Shape, .name = "Shape1", .bounds = {8, 100, 196, 1}},
    {.kind = ControlKind::Button, .name = "Button1", .caption = "Zavřít", .bounds = {8, 108, 196, 25}},
};

}  // namespace

Tmoznostidatumu::Tmoznostidatumu(TForm1& main) : Form("moznostidatumu"), main_(main) {
  setCaption("Možnosti seřazení");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 220, 150);
  setKeyPreview(true);

  // Each bind needs a matching name in kControls.
  buildControls(*this, kControls)
      .bind(Panel1, "Panel1")
      .bind(Button3, "Button3")
      .bind(Button7, "Button7")
      .bind(Shape1, "Shape1")
      .bind(Button1, "Button1");
  // Shape1 is 196 by 1 and filled black, so it draws a one-pixel line between the sort buttons and
  // Zavřít.
  Shape1->setBrushColor(clBlack);
  Shape1->setPenColor(clBlack);

  // Passing member function pointers lets one closeAndSort serve both orders.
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
