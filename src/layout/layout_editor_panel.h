#pragma once

// The editor panel of one layout category in the page layout dialog. Five
// such panels, one per category, edit every block: the dialog binds the
// panel of the chosen category to the block of the chosen sheet, and every
// change on the panel goes at once into that block.
//
// A panel is built from rows described as data. The "Sloupce" and "Řádky"
// panels share one kind of rows (alignment, font colour, font, the two
// separator lines with their colours, the line width), "Záhlaví" and
// "Položka Celkem" another (shown, font colour, font, frame colour, frame
// width), "Zápatí" a third (shown, frame colour, frame width). Every row has
// a "Výchozí" button that puts that row's value back to its default; the
// "Vybrat" buttons open the dialog's colour or font dialog on the block's
// value, and cancelling them changes nothing.

#include <vector>

#include "journal/layout_block.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"

namespace kvelbor {

class LayoutEditorPanel {
 public:
  // Makes the panel's controls on `form` inside `area`; the panel is hidden.
  LayoutEditorPanel(platform::Form& form, platform::Control& area, LayoutCategory category,
                    platform::ColorDialog& colours, platform::FontDialog& fonts);
  LayoutEditorPanel(const LayoutEditorPanel&) = delete;

  // What a row edits its value with.
  enum class Editor { Alignment, Colour, Font, Show, Width };
  LayoutEditorPanel& operator=(const LayoutEditorPanel&) = delete;

  LayoutCategory category() const { return category_; }
  platform::Panel& panel() const { return *panel_; }

  // Shows the panel with the values of `block`, which it edits from now on.
  void edit(LayoutBlock& block);
  void hide();
  // Shows again the values of the block being edited.
  void reload();

 private:
  struct Row {
    Editor editor;
    LayoutValue value;                      // for a font row: its name, standing for name, style and size
    platform::ComboBox* list = nullptr;     // alignment
    platform::Panel* swatch = nullptr;      // colour
    platform::CheckBox* check = nullptr;    // show
    platform::Slider* slider = nullptr;     // width
    platform::Button* pick = nullptr;       // colour and font: "Vybrat"
    platform::Button* reset = nullptr;      // "Výchozí"
  };

  void build(platform::Form& form, platform::Control& area);
  void load(const Row& row);
  void write(const Row& row);
  void pick(const Row& row);
  void resetRow(const Row& row);

  LayoutCategory category_;
  platform::ColorDialog& colours_;
  platform::FontDialog& fonts_;
  platform::Panel* panel_ = nullptr;
  std::vector<Row> rows_;
  LayoutBlock* block_ = nullptr;
};

}  // namespace kvelbor
