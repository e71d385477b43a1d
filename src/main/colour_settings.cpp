#include "main/colour_settings.h"

namespace kvelbor {

using namespace platform;

std::span<const ColourSetting> colourSettings() {
  using C = MainWindowCommands;
  static constexpr ColourSetting settings[] = {
      {&C::barvaor, "Aktuálního záznamu", clHighlight},
      {&C::barvasr, "Stavového řádku", clBtnFace},
      {&C::barvapozadi, "Pozadí", clWhite},
      {&C::barvat, "Pozadí titulku", clBtnFace},
      {&C::barvans, "Pozadí názvů sloupců", clBtnFace},
      {&C::barvapi, "Pozadí panelu ( Informace )", clBtnFace},
      {&C::barvap, "Písma", clBlack},
      {&C::barvapt, "Písma titulku", clNavy},
      {&C::barvapns, "Písma názvů sloupců", clRed},
      {&C::barvappi, "Písma panelu ( Informace )", clBlack},
  };
  return settings;
}

}  // namespace kvelbor
