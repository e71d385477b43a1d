/*
 * Builds the "Písmo" dialog. The combo lists the desktop's font families, and the panel ukazka
 * previews the name that is chosen. The dialog starts on the font of prehled, taken as the
 * journals' font. Only OK passes the choice back, by selecting it in the main window's own font
 * combo and then running ComboBox1Change, which applies it to the journals.
 */
#include "main/font_chooser.h"

#include "main/main_window.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "settings/format_choosers.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kDefaultFont = "MS Sans Serif";

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::ComboBox, .name = "ComboBox1", .bounds = {16, 16, 265, 25}, .font = {.size = 10}},
    {.kind = ControlKind::Panel,
     .name = "ukazka",
     .caption = "Písmo",
     .bounds = {16, 52, 265, 41},
     .font = {.style = fsBold},
     .bevelOuter = Bevel::Lowered},
    {.kind = ControlKind::Button, .name = "Button1", .caption = "OK", .bounds = {16, 104, 120, 25}},
    {.kind = ControlKind::Button, .name = "Button2", .caption = "Výchozí", .bounds = {161, 104, 120, 25}},
};

}  // namespace

Tpismoprogram::Tpismoprogram(TForm1& main) : Form("pismoprogram"), main_(main) {
  setCaption("Písmo");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setBounds(0, 0, 300, 160);
  setKeyPreview(true);

  buildControls(*this, kControls)
      .bind(ComboBox1, "ComboBox1")
      .bind(ukazka, "ukazka")
      .bind(Button1, "Button1")
      .bind(Button2, "Button2");
  showFontNames(*ComboBox1, main.app().desktop().fontFamilies(), 19);
  // Selects the first entry when the list has one, or -1 for no selection when it is empty;
  // selectFontName below then moves the selection to the journals' font.
  ComboBox1->setItemIndex(ComboBox1->items().count() > 0 ? 0 : -1);
  ukazka->font().setName(main.prehled->font().name());

  // The entry of the journals' font, listed even when it is not installed here.
  selectFontName(*ComboBox1, main.prehled->font().name());

  ComboBox1->onChange = [this](Component*) { ukazka->font().setName(ComboBox1->text()); };
  // Resets the sample and the list selection together; the journals change only if OK follows.
  Button2->onClick = [this](Component*) {
    ukazka->font().setName(kDefaultFont);
    ComboBox1->setItemIndex(ComboBox1->items().indexOf(kDefaultFont));
  };
  // The choice reaches the journals only through the main window's combo. Selecting it there
  // before running the change handler keeps that combo and the journals in step.
  Button1->onClick = [this](Component*) {
    ComboBox* fonts = main_.commands.ComboBox1;
    selectFontName(*fonts, ukazka->font().name());
    main_.ComboBox1Change();
    close();
  };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
}

}  // namespace kvelbor
