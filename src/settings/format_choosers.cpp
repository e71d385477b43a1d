/*
 * Builds three small chooser windows for a panel's text: its alignment, its font family and its
 * font style. Each one lays out a row of choices above a lowered sample panel, then binds the
 * controls by their names. It sets the sample and the choices from the target panel and wires
 * clicks so that they change only the sample. Closing the window copies the sample's setting onto
 * the target; the font family is copied only while one is selected.
 */
#include "settings/format_choosers.h"

#include <array>

#include "platform/ui/control_builder.h"
#include "platform/ui/font.h"
#include "settings/settings_choosers.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kWidth = 250;
// The width of the label and the sample inside the window, 8 in from either side: 250 - 16 = 234.
constexpr int kInner = kWidth - 16;
constexpr int kSampleHeight = 41;

// "- ukázka -" and the sample under it, below the choices that end at top.
void addSample(std::vector<ControlDescription>& rows, std::string_view caption, int top) {
  rows.push_back({.kind = ControlKind::Label, .name = "lukazka", .caption = "- ukázka -", .bounds = {8, top, kInner, 13},
                  .alignment = Alignment::Center, .autoSize = false});
  rows.push_back({.kind = ControlKind::Panel, .name = "ukazka", .caption = caption,
                  .bounds = {8, top + 16, kInner, kSampleHeight}, .bevelOuter = Bevel::Lowered});
}

// The window height is measured from the sample's top: the label takes 16 above the sample, the
// sample 41 and the margin 8. With the sample at 34 this gives 34 + 16 + 41 + 8 = 99.
int chooserHeight(int sampleTop) { return sampleTop + 16 + kSampleHeight + 8; }

}  // namespace

// Owner-draw step: the item's font takes the family name itself, so each name is drawn in its own
// face, 2 in from the left and the top.
void drawFontNameItem(ItemDrawing& drawing) {
  drawing.font.setName(drawing.text);
  drawing.left = 2;
  drawing.top = 2;
}

void showFontNames(ComboBox& box, const std::vector<std::string>& families, int itemHeight) {
  box.items().assign(families);
  // No family is chosen until selectFontName picks one.
  box.setItemIndex(-1);
  box.setOwnerDraw(true);
  box.setItemHeight(itemHeight);
  box.setDropDownCount(16);
  box.onDrawItem = [](Component*, int, ItemDrawing& drawing) { drawFontNameItem(drawing); };
}

void selectFontName(ComboBox& box, const std::string& name) {
  // An empty name leaves the box with no selection, so closing the chooser keeps the target's font
  // name.
  if (name.empty()) {
    box.setItemIndex(-1);
    return;
  }
  // A name that is not among the families rebuilds the list through familiesWith, from the present
  // items and that name, before the name is selected.
  if (box.items().indexOf(name) < 0) box.items().assign(familiesWith(box.items().items(), name));
  box.setItemIndex(box.items().indexOf(name));
}

Tzarovnani::Tzarovnani(Panel& target) : Form("zarovnani") {
  constexpr int kSampleTop = 34;
  std::vector<ControlDescription> rows = {
      {.kind = ControlKind::RadioButton, .name = "vlevo", .caption = "Vlevo", .bounds = {8, 8, 70, 17}, .tabStop = true},
      {.kind = ControlKind::RadioButton, .name = "nastred", .caption = "Na střed", .bounds = {86, 8, 80, 17},
       .tabStop = true},
      {.kind = ControlKind::RadioButton, .name = "vpravo", .caption = "Vpravo", .bounds = {174, 8, 68, 17},
       .tabStop = true},
  };
  addSample(rows, "Zarovnání textu", kSampleTop);
  prepareChooser(*this, "Zarovnání textu", kWidth, chooserHeight(kSampleTop));
  buildControls(*this, rows)
      .bind(vlevo, "vlevo")
      .bind(nastred, "nastred")
      .bind(vpravo, "vpravo")
      .bind(lukazka, "lukazka")
      .bind(ukazka, "ukazka");

  const std::array<std::pair<RadioButton*, Alignment>, 3> radios = {
      {{vlevo, Alignment::Left}, {nastred, Alignment::Center}, {vpravo, Alignment::Right}}};
  for (const auto& [radio, alignment] : radios)
    radio->onClick = [this, a = alignment](Component*) { ukazka->setAlignment(a); };
  // The sample shows the target's alignment and the matching radio is checked; for an alignment
  // outside the three, no radio is checked.
  ukazka->setAlignment(target.alignment());
  for (const auto& [radio, alignment] : radios)
    if (alignment == target.alignment()) radio->setChecked(true);
  // On every close, the sample's alignment is written to the target.
  onClose = [this, &target](Component*, CloseAction&) { target.setAlignment(ukazka->alignment()); };
}

Tpismo::Tpismo(Panel& target, const std::vector<std::string>& families) : Form("pismo") {
  // The combo box is 25 high, so the sample starts lower than in the other two choosers, and the
  // window is 41 + 16 + 41 + 8 = 106 high.
  constexpr int kSampleTop = 41;
  std::vector<ControlDescription> rows = {
      {.kind = ControlKind::ComboBox, .name = "ComboBox1", .bounds = {8, 8, kInner, 25}, .font = {.size = 10},
       .tabStop = true},
  };
  addSample(rows, "Písmo", kSampleTop);
  prepareChooser(*this, "Písmo", kWidth, chooserHeight(kSampleTop));
  buildControls(*this, rows).bind(ComboBox1, "ComboBox1").bind(lukazka, "lukazka").bind(ukazka, "ukazka");

  showFontNames(*ComboBox1, families, 19);
  ukazka->font().setName(target.font().name());
  selectFontName(*ComboBox1, target.font().name());
  // A click changes only the sample; the target changes on close.
  ComboBox1->onClick = [this](Component*) { ukazka->font().setName(ComboBox1->text()); };
  onClose = [this, &target](Component*, CloseAction&) {
    // Without a selected family, the target's font keeps its name.
    if (ComboBox1->itemIndex() >= 0) target.font().setName(ComboBox1->text());
  };
}

Tstyl::Tstyl(Panel& target, CheckBox& boldMark, CheckBox& italicMark, CheckBox& underlineMark) : Form("styl") {
  constexpr int kSampleTop = 34;
  std::vector<ControlDescription> rows = {
      {.kind = ControlKind::CheckBox, .name = "tucne", .caption = "Tučné", .bounds = {8, 8, 62, 17}, .tabStop = true},
      {.kind = ControlKind::CheckBox, .name = "kurziva", .caption = "Kurzíva", .bounds = {78, 8, 70, 17},
       .tabStop = true},
      {.kind = ControlKind::CheckBox, .name = "podtrzene", .caption = "Podtržené", .bounds = {156, 8, 86, 17},
       .tabStop = true},
  };
  addSample(rows, "Styl písma", kSampleTop);
  prepareChooser(*this, "Styl písma", kWidth, chooserHeight(kSampleTop));
  buildControls(*this, rows)
      .bind(tucne, "tucne")
      .bind(kurziva, "kurziva")
      .bind(podtrzene, "podtrzene")
      .bind(lukazka, "lukazka")
      .bind(ukazka, "ukazka");

  const struct {
    CheckBox* box;
    CheckBox* mark;
    int style;
  } boxes[] = {{tucne, &boldMark, fsBold}, {kurziva, &italicMark, fsItalic}, {podtrzene, &underlineMark, fsUnderline}};
  for (const auto& b : boxes) {
    // b is captured by value because the boxes array lives only in the constructor. A click sets
    // or clears this box's style bit in the sample and copies the box's state onto the caller's
    // matching mark.
    b.box->onClick = [this, b](Component*) {
      Font& font = ukazka->font();
      font.setStyle(b.box->checked() ? font.style() | b.style : font.style() & ~b.style);
      b.mark->setChecked(b.box->checked());
    };
  }
  // The sample starts with no style, and each box is then checked by the target's own style bit.
  ukazka->font().setStyle(0);
  for (const auto& b : boxes) b.box->setChecked((target.font().style() & b.style) != 0);
  // Closing writes the sample's whole style to the target.
  onClose = [this, &target](Component*, CloseAction&) { target.font().setStyle(ukazka->font().style()); };
}

}  // namespace kvelbor
