#pragma once

// The three small choosers of the settings page " Formát": text alignment
// ("Zarovnání textu"), font ("Písmo") and font style ("Styl písma"). Each is
// a tool window with its choices over a sample under "- ukázka -" that shows
// the choice at once. None has a confirming button: closing it in any way
// (Esc, the close box) gives the choice to the settings dialog's sample it
// was opened over.

#include <string>
#include <vector>

#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"

namespace kvelbor {

// Draws a font name in its own face, 2 pixels right of and below the item's
// corner.
void drawFontNameItem(platform::ItemDrawing& drawing);

// Makes the box a list of the installed font names, each drawn in its own
// face at a fixed item height, 16 of them shown at once when it opens. No
// item is selected.
void showFontNames(platform::ComboBox& box, const std::vector<std::string>& families, int itemHeight);

// Selects a font name in such a list. A name it does not hold (a font that is
// not installed here, as a document or the settings may store it) joins the
// installed ones at its place in their order first, so the list shows the
// font in force whether or not it is installed. An empty name selects nothing.
void selectFontName(platform::ComboBox& box, const std::string& name);

// "Zarovnání textu": the radios "Vlevo", "Na střed" and "Vpravo" align the
// sample; closing gives the sample's alignment to the target.
class Tzarovnani : public platform::Form {
 public:
  explicit Tzarovnani(platform::Panel& target);

  platform::RadioButton* vlevo = nullptr;
  platform::RadioButton* nastred = nullptr;
  platform::RadioButton* vpravo = nullptr;
  platform::Label* lukazka = nullptr;  // "- ukázka -"
  platform::Panel* ukazka = nullptr;
};

// "Písmo": a drop-down list of the installed fonts, with the target's font
// among them when it is not installed here; picking one shows the sample in
// it. Closing gives the selected font name to the target.
class Tpismo : public platform::Form {
 public:
  Tpismo(platform::Panel& target, const std::vector<std::string>& families);

  platform::ComboBox* ComboBox1 = nullptr;
  platform::Label* lukazka = nullptr;  // "- ukázka -"
  platform::Panel* ukazka = nullptr;
};

// "Styl písma": the boxes "Tučné", "Kurzíva" and "Podtržené" add their style
// to the sample and set the dialog's matching mark at once; closing gives
// the sample's style to the target.
class Tstyl : public platform::Form {
 public:
  Tstyl(platform::Panel& target, platform::CheckBox& boldMark, platform::CheckBox& italicMark,
        platform::CheckBox& underlineMark);

  platform::CheckBox* tucne = nullptr;
  platform::CheckBox* kurziva = nullptr;
  platform::CheckBox* podtrzene = nullptr;
  platform::Label* lukazka = nullptr;  // "- ukázka -"
  platform::Panel* ukazka = nullptr;
};

}  // namespace kvelbor
