/*
 * Builds the thanks dialog from a control table: a scrolling text on white and an Ok button. Ok
 * deactivates the text before closing. Esc, caught through key preview, only closes.
 */
#include "main/thanks_window.h"

#include "platform/ui/control_builder.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kThanks =
    "Děkujeme autorům knihoven, na nichž Kvelbor stojí: knihovny uživatelského rozhraní, knihovny pro zápis "
    "sešitů tabulkového procesoru a nástrojů pro testování a měření programu. Děkujeme také všem, kdo program "
    "zkoušeli, hlásili chyby a posílali návrhy na vylepšení, i těm, kdo jeho vývoj podpořili.          ";

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::ScrollingText,
     .name = "Text",
     .caption = kThanks,
     .bounds = {12, 20, 316, 24},
     .color = clWhite},
    {.kind = ControlKind::Button, .name = "Button1", .caption = "Ok", .bounds = {133, 68, 75, 25}},
};

}  // namespace

TPodekovani::TPodekovani() : Form("Podekovani") {
  setCaption("Poděkování");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(340);
  setClientHeight(110);
  setKeyPreview(true);

  buildControls(*this, kControls).bind(Text, "Text").bind(Button1, "Button1");
  Button1->onClick = [this](Component*) {
    // Only this path deactivates the text; the Esc path closes without doing so.
    Text->setActive(false);
    close();
  };
  // Key preview sends Esc here whichever control has the focus.
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
}

}  // namespace kvelbor
