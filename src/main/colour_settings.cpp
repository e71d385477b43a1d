#include "main/colour_settings.h"

namespace kvelbor {

using namespace platform;

std::span<const ColourSetting> colourSettings() {
  static constexpr ColourSetting settings[] = {
      {"barvaor", "Aktuálního záznamu", clHighlight},
      {"barvasr", "Stavového řádku", clBtnFace},
      {"barvapozadi", "Pozadí", clWhite},
      {"barvat", "Pozadí titulku", clBtnFace},
      {"barvans", "Pozadí názvů sloupců", clBtnFace},
      {"barvapi", "Pozadí panelu ( Informace )", clBtnFace},
      {"barvap", "Písma", clBlack},
      {"barvapt", "Písma titulku", clNavy},
      {"barvapns", "Písma názvů sloupců", clRed},
      {"barvappi", "Písma panelu ( Informace )", clBlack},
  };
  return settings;
}

}  // namespace kvelbor
