/*
 * Builds and runs one category's page of the layout editor. Per-category tables give each row's
 * editor kind, layout field, positions and control names. panelControls turns these into control
 * descriptions, and build() creates the controls and binds each row to its widgets and to the
 * category's layout value. edit() points the page at a LayoutBlock and loads every row from it;
 * from then on, list, check box and slider changes write straight into the block, "Vybrat" opens
 * the colour or font dialog, and "Výchozí" restores the row's default. Before edit(), every
 * handler returns without effect.
 */
#include "layout/layout_editor_panel.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control_builder.h"

namespace kvelbor {

using namespace platform;

namespace {

using F = LayoutField;

// ---------------------------------------------------------------- the tables

using RowEditor = LayoutEditorPanel::Editor;

// Where a row's controls stand on its kind of panel. The caption stands at
// the left; a width row is a lowered box holding its caption and slider.
struct RowPlace {
  // Chooses the branch the row takes in panelControls, build, load, write, pick and resetRow.
  RowEditor editor;
  // Turned into this category's layout value by layoutValue in build.
  LayoutField field;
  int captionTop;  // -1: no caption of its own (continues the row above)
  int subLeft;     // a second caption beside the controls ("Vodorovné:"), or -1
  // Read only when subLeft is not -1.
  int subTop;
  // Top of the row's list, check box, button and swatch; a width row ignores it, since its slider
  // sits inside the box.
  int controlTop;
  // Top of the row's "Výchozí" button, whose left edge is the kind's resetLeft.
  int resetTop;
};

struct PanelKind {
  int controlLeft;
  // Left edge of the colour swatches: 80 right of controlLeft on every kind, just past the 75-wide
  // button.
  int swatchLeft;
  int resetLeft;
  int boxLeft, boxTop, boxWidth;  // the width row's box
  // Rows in display order. Row i pairs with rows[i] of a PanelText, so both tables must list the
  // same rows in the same order.
  std::span<const RowPlace> rows;
};

// Columns and rows pages have eight rows. The vertical line check box has no caption and sits 24
// below the horizontal one. The two line colour rows carry a second caption at left 104 before
// their button.
constexpr RowPlace kLineRows[] = {
    {RowEditor::Alignment, F::Alignment, 32, -1, 0, 30, 30},
    {RowEditor::Colour, F::FontColor, 56, -1, 0, 54, 54},
    {RowEditor::Font, F::FontName, 80, -1, 0, 78, 78},
    {RowEditor::Show, F::HorizontalLine, 104, -1, 0, 104, 102},
    {RowEditor::Show, F::VerticalLine, -1, -1, 0, 128, 126},
    {RowEditor::Colour, F::HorizontalLineColor, 142, 104, 159, 158, 158},
    {RowEditor::Colour, F::VerticalLineColor, -1, 104, 183, 182, 182},
    {RowEditor::Width, F::HorizontalLineWidth, -1, -1, 0, 0, 222},
};
// Page header and total line pages have five rows, with the width row last.
constexpr RowPlace kFramedRows[] = {
    {RowEditor::Show, F::Shown, 72, -1, 0, 72, 70},
    {RowEditor::Colour, F::FontColor, 96, -1, 0, 94, 94},
    {RowEditor::Font, F::FontName, 120, -1, 0, 118, 118},
    {RowEditor::Colour, F::FrameColor, 142, -1, 0, 142, 142},
    {RowEditor::Width, F::FrameWidth, -1, -1, 0, 0, 180},
};
// The page footer page has no font rows: only show, frame colour and frame width.
constexpr RowPlace kFooterRows[] = {
    {RowEditor::Show, F::Shown, 88, -1, 0, 88, 86},
    {RowEditor::Colour, F::FrameColor, 118, -1, 0, 118, 118},
    {RowEditor::Width, F::FrameWidth, -1, -1, 0, 0, 156},
};

// Framed and footer pages share every position except the box top; line pages use a box at 38,214
// that is 275 wide.
constexpr PanelKind kLinePanel{208, 288, 320, 38, 214, 275, kLineRows};
constexpr PanelKind kFramedPanel{216, 296, 328, 73, 174, 240, kFramedRows};
constexpr PanelKind kFooterPanel{216, 296, 328, 73, 150, 240, kFooterRows};

// The names and texts of a row on one category's panel.
struct RowText {
  std::string_view caption;       // bold caption at the left (of a width row: inside its box)
  std::string_view captionLabel;
  std::string_view sub;           // the caption beside the controls, or a check box's caption
  std::string_view subLabel;
  std::string_view control;       // the list, check box, slider, or "Vybrat" button
  std::string_view swatch;
  std::string_view reset;         // "Výchozí"
};

struct PanelText {
  LayoutCategory category;
  // Shared geometry; several categories point at the same kind.
  const PanelKind* kind;
  std::string_view panel;
  std::string_view strip;      // the red strip along the top
  // The lowered box of the width row, parent of that row's caption and slider.
  std::string_view widthBox;
  // Up to eight rows, matched by index with kind->rows. Entries past that count stay empty and are
  // never read.
  RowText rows[8];
};

// panelText finds an entry by linear search on its category, so the order here does not matter.
const PanelText kPanels[kLayoutCategoryCount] = {
    {LayoutCategory::Columns, &kLinePanel, "moznostnnvse1", "Panel152", "Panel153",
     {{"Zarovnání textu:", "Label497", "", "", "nnc11", "", "Button445"},
      {"Barva písma:", "Label498", "", "", "Button440", "nnb61", "Button444"},
      {"Formát textu:", "Label499", "", "", "Button439", "", "Button443"},
      {"Zobrazit oddělovací čáru:", "Label500", "Vodorovnou", "", "nnp36", "", "Button442"},
      {"", "", "Svislou", "", "nnp37", "", "Button441"},
      {"Barva oddělovací čáry:", "Label501", "Vodorovné:", "Label502", "Button438", "nnb62", "Button436"},
      {"", "", "Svislé:", "Label503", "Button437", "nnb63", "Button435"},
      {"Velikost vodorovné čáry:", "Label504", "", "", "nnpo26", "", "Button434"}}},
    {LayoutCategory::Rows, &kLinePanel, "moznostnnvse2", "Panel154", "Panel155",
     {{"Zarovnání textu:", "Label505", "", "", "nnc12", "", "Button451"},
      {"Barva písma:", "Label506", "", "", "Button450", "nnb64", "Button452"},
      {"Formát textu:", "Label507", "", "", "Button449", "", "Button453"},
      {"Zobrazit oddělovací čáru:", "Label508", "Vodorovnou", "", "nnp38", "", "Button454"},
      {"", "", "Svislou", "", "nnp39", "", "Button455"},
      {"Barva oddělovací čáry:", "Label509", "Vodorovné:", "Label510", "Button448", "nnb65", "Button456"},
      {"", "", "Svislé:", "Label511", "Button447", "nnb66", "Button457"},
      {"Velikost vodorovné čáry:", "Label512", "", "", "nnpo27", "", "Button458"}}},
    {LayoutCategory::PageHeader, &kFramedPanel, "moznostnnvse3", "Panel156", "Panel157",
     {{"Zobrazit záhlaví stránky:", "Label513", "Povoleno", "", "nnp40", "", "Button466"},
      {"Barva písma:", "Label514", "", "", "Button463", "nnb67", "Button465"},
      {"Formát textu:", "Label515", "", "", "Button462", "", "Button464"},
      {"Barva orámování:", "Label516", "", "", "Button461", "nnb68", "Button460"},
      {"Velikost orámování:", "Label517", "", "", "nnpo28", "", "Button459"}}},
    {LayoutCategory::TotalLine, &kFramedPanel, "moznostnnvse4", "Panel158", "Panel159",
     {{"Zobrazit položku Celkem:", "Label518", "Povoleno", "", "nnp41", "", "Button474"},
      {"Barva písma:", "Label519", "", "", "Button471", "nnb69", "Button473"},
      {"Formát textu:", "Label520", "", "", "Button470", "", "Button472"},
      {"Barva orámování:", "Label521", "", "", "Button469", "nnb70", "Button468"},
      {"Velikost orámování", "Label522", "", "", "nnpo29", "", "Button467"}}},
    {LayoutCategory::PageFooter, &kFooterPanel, "moznostnnvse5", "Panel160", "Panel161",
     {{"Zobrazit zápatí stránky:", "Label523", "Povoleno", "", "nnp42", "", "Button482"},
      {"Barva orámování:", "Label524", "", "", "Button477", "nnb72", "Button476"},
      {"Velikost orámování", "Label525", "", "", "nnpo30", "", "Button475"}}},
};

const PanelText& panelText(LayoutCategory category) {
  for (const PanelText& text : kPanels)
    if (text.category == category) return text;
  // Reached only when kPanels lacks the category; construction then fails before any control is
  // built.
  throw std::logic_error("no editor panel for the category");
}

// ---------------------------------------------------------------- geometry

constexpr int kPanelWidth = 425;
// Each page is 425 by 281 at the area's top left, so the strip inset at 2,2 is 425 - 4 = 421 wide.
constexpr int kPanelHeight = 281;
constexpr int kCaptionLeft = 24;
constexpr int kCaptionWidth = 160;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 21;
constexpr int kSwatchWidth = 25;
constexpr int kListWidth = 105;
constexpr int kCheckWidth = 100;
constexpr int kBoxHeight = 36;
constexpr int kSliderWidth = 81;
constexpr int kSliderHeight = 33;
// Used for each row's left caption and for the width row's caption inside its box.
constexpr FontDescription kBold{.style = fsBold};

// The panel's controls as rows of a design: the panel with its red strip,
// then each row's captions, controls and "Výchozí" button.
std::vector<ControlDescription> panelControls(const PanelText& text, std::string_view area) {
  const PanelKind& kind = *text.kind;
  const std::string_view panel = text.panel;
  // The page comes first and starts hidden as a child of the area; edit() shows it. Every other
  // control is listed after the control it is placed on.
  std::vector<ControlDescription> controls = {
      {.kind = ControlKind::Panel,
       .name = panel,
       .bounds = {0, 0, kPanelWidth, kPanelHeight},
       .parent = area,
       .visible = false,
       .bevelOuter = Bevel::Lowered},
      {.kind = ControlKind::Panel,
       .name = text.strip,
       .bounds = {2, 2, kPanelWidth - 4, 3},
       .parent = panel,
       .color = clRed,
       .bevelOuter = Bevel::None},
  };
  // For each row: its captions, then its editor's controls, then its reset button.
  for (std::size_t i = 0; i < kind.rows.size(); ++i) {
    const RowPlace& at = kind.rows[i];
    const RowText& row = text.rows[i];
    // A row with captionTop -1 shares the caption of the row above, as the vertical line check box
    // and vertical line colour do. Width rows also carry -1 and get their caption inside the box
    // instead.
    if (at.captionTop >= 0)
      controls.push_back({.kind = ControlKind::Label,
                          .name = row.captionLabel,
                          .caption = row.caption,
                          .bounds = {kCaptionLeft, at.captionTop, kCaptionWidth, 13},
                          .font = kBold,
                          .parent = panel});
    // On line pages this puts "Vodorovné:" at 104,159 and "Svislé:" at 104,183, each one pixel
    // below its colour button.
    if (at.subLeft >= 0)
      controls.push_back({.kind = ControlKind::Label,
                          .name = row.subLabel,
                          .caption = row.sub,
                          .bounds = {at.subLeft, at.subTop, 90, 13},
                          .parent = panel});
    // Described for every row but added only for colour and font rows.
    const auto vybrat = ControlDescription{.kind = ControlKind::Button,
                                           .name = row.control,
                                           .caption = "Vybrat",
                                           .bounds = {kind.controlLeft, at.controlTop, kButtonWidth, kButtonHeight},
                                           .parent = panel,
                                           .tabStop = false};
    switch (at.editor) {
      case RowEditor::Alignment:
        // Alignment rows get a 105-wide list under the control name instead of a button; build
        // fills its items.
        controls.push_back({.kind = ControlKind::ComboBox,
                            .name = row.control,
                            .bounds = {kind.controlLeft, at.controlTop, kListWidth, kButtonHeight},
                            .parent = panel,
                            .tabStop = false});
        break;
      case RowEditor::Colour:
        controls.push_back(vybrat);
        // Black until load() shows the stored colour.
        controls.push_back({.kind = ControlKind::Panel,
                            .name = row.swatch,
                            .bounds = {kind.swatchLeft, at.controlTop, kSwatchWidth, kButtonHeight},
                            .parent = panel,
                            .color = clBlack,
                            .bevelOuter = Bevel::Lowered});
        break;
      case RowEditor::Font: controls.push_back(vybrat); break;
      case RowEditor::Show:
        // The check box takes the row's sub text as its caption, for example "Vodorovnou" or
        // "Povoleno".
        controls.push_back({.kind = ControlKind::CheckBox,
                            .name = row.control,
                            .caption = row.sub,
                            .bounds = {kind.controlLeft, at.controlTop, kCheckWidth, 17},
                            .parent = panel,
                            .tabStop = false});
        break;
      case RowEditor::Width:
        // Width rows ignore the row's tops. The box uses the kind's box geometry, and the slider
        // is right-aligned in it: 275 - 81 - 2 = 192 on line pages, 240 - 81 - 2 = 157 on the
        // others.
        controls.push_back({.kind = ControlKind::Panel,
                            .name = text.widthBox,
                            .bounds = {kind.boxLeft, kind.boxTop, kind.boxWidth, kBoxHeight},
                            .parent = panel,
                            .bevelOuter = Bevel::Lowered});
        controls.push_back({.kind = ControlKind::Label,
                            .name = row.captionLabel,
                            .caption = row.caption,
                            .bounds = {8, 11, kCaptionWidth, 13},
                            .font = kBold,
                            .parent = text.widthBox});
        controls.push_back({.kind = ControlKind::Slider,
                            .name = row.control,
                            .bounds = {kind.boxWidth - kSliderWidth - 2, 1, kSliderWidth, kSliderHeight},
                            .parent = text.widthBox,
                            .tabStop = false});
        break;
    }
    controls.push_back({.kind = ControlKind::Button,
                        .name = row.reset,
                        .caption = "Výchozí",
                        .bounds = {kind.resetLeft, at.resetTop, kButtonWidth, kButtonHeight},
                        .parent = panel,
                        .tabStop = false});
  }
  return controls;
}

}  // namespace

// The page stays hidden and every handler does nothing until edit() supplies a block.
LayoutEditorPanel::LayoutEditorPanel(Form& form, Control& area, LayoutCategory category, ColorDialog& colours,
                                     FontDialog& fonts)
    : category_(category), colours_(colours), fonts_(fonts) {
  build(form, area);
}

void LayoutEditorPanel::build(Form& form, Control& area) {
  const PanelText& text = panelText(category_);
  // Controls are fetched by name from the built set, so each name in kPanels must match a
  // described control of the right type.
  const BuiltControls built = buildControls(form, panelControls(text, area.name()));
  panel_ = &built.get<Panel>(text.panel);

  for (std::size_t i = 0; i < text.kind->rows.size(); ++i) {
    const RowPlace& at = text.kind->rows[i];
    const RowText& names = text.rows[i];
    // row.value names this category's copy of the row's field; load, write, pick and resetRow all
    // use it.
    Row row{at.editor, layoutValue(category_, at.field)};
    switch (at.editor) {
      case Editor::Alignment:
        row.list = &built.get<ComboBox>(names.control);
        // The item order is the order of alignmentTexts(), which load and write rely on to turn an
        // index into text and back.
        for (std::string_view alignment : alignmentTexts()) row.list->items().add(std::string(alignment));
        break;
      case Editor::Colour:
        row.pick = &built.get<Button>(names.control);
        row.swatch = &built.get<Panel>(names.swatch);
        break;
      case Editor::Font: row.pick = &built.get<Button>(names.control); break;
      case Editor::Show:
        row.check = &built.get<CheckBox>(names.control);
        row.check->setChecked(true);
        break;
      case Editor::Width:
        row.slider = &built.get<Slider>(names.control);
        // Steps by 2 and starts at kMinLineWidth until load() sets the block's width.
        row.slider->setMinValue(kMinLineWidth);
        row.slider->setMaxValue(kMaxLineWidth);
        row.slider->setIncrement(2);
        row.slider->setValue(kMinLineWidth);
        break;
    }
    row.reset = &built.get<Button>(names.reset);
    // The row holds only pointers to the built controls and the value it edits.
    rows_.push_back(row);
  }

  // Handlers, once every row stands where it stays.
  for (const Row& row : rows_) {
    // Each handler holds a reference into rows_, which stays valid only while rows_ is never
    // resized after this loop.
    if (row.list) row.list->onChange = [this, &row](Component*) { write(row); };
    if (row.check) row.check->onClick = [this, &row](Component*) { write(row); };
    if (row.slider) row.slider->onChange = [this, &row](Component*) { write(row); };
    if (row.pick) row.pick->onClick = [this, &row](Component*) { pick(row); };
    row.reset->onClick = [this, &row](Component*) { resetRow(row); };
  }
}

// Only a pointer to the block is kept, so the block must outlive its editing here or be replaced
// by another edit() call. Rows are loaded before the page is shown.
void LayoutEditorPanel::edit(LayoutBlock& block) {
  block_ = &block;
  reload();
  panel_->setVisible(true);
}

// block_ is kept, so the handlers still reach the same block.
void LayoutEditorPanel::hide() { panel_->setVisible(false); }

void LayoutEditorPanel::reload() {
  // Nothing to load before edit() has given a block.
  if (!block_) return;
  for (const Row& row : rows_) load(row);
}

void LayoutEditorPanel::load(const Row& row) {
  // Setting a check box or the slider runs its handler, which writes back
  // the value just loaded.
  switch (row.editor) {
    case Editor::Alignment: {
      const auto texts = alignmentTexts();
      // A stored text not in the list clears the selection (index -1), and write() then leaves
      // that text alone.
      const auto found = std::find(texts.begin(), texts.end(), block_->text(row.value));
      row.list->setItemIndex(found == texts.end() ? -1 : static_cast<int>(found - texts.begin()));
      return;
    }
    case Editor::Colour: row.swatch->setColor(block_->number(row.value)); return;
    // A font row shows no value of its own; the font is seen only in the font dialog.
    case Editor::Font: return;
    case Editor::Show: row.check->setChecked(block_->flag(row.value)); return;
    case Editor::Width: row.slider->setValue(block_->number(row.value)); return;
  }
}

void LayoutEditorPanel::write(const Row& row) {
  // Changes made before edit() are dropped.
  if (!block_) return;
  switch (row.editor) {
    case Editor::Alignment:
      // An empty selection writes nothing, so a stored alignment the list does not know is kept.
      if (row.list->itemIndex() >= 0)
        block_->setText(row.value, alignmentTexts()[static_cast<std::size_t>(row.list->itemIndex())]);
      return;
    case Editor::Show: block_->setFlag(row.value, row.check->checked()); return;
    case Editor::Width: block_->setNumber(row.value, row.slider->value()); return;
    // Colour and font values are written by pick(), not by these rows' controls.
    case Editor::Colour:
    case Editor::Font: return;
  }
}

// Only colour and font rows are wired to pick, so any row that is not a colour row is a font row.
void LayoutEditorPanel::pick(const Row& row) {
  if (!block_) return;
  if (row.editor == Editor::Colour) {
    colours_.setColor(block_->number(row.value));
    // Cancelling leaves both the block and the swatch as they were.
    if (!colours_.execute()) return;
    block_->setNumber(row.value, colours_.color());
    row.swatch->setColor(colours_.color());
    return;
  }
  // The font dialog starts from layoutFont of the block; on acceptance, applyFont stores the
  // chosen font across the category's font fields.
  fonts_.setFont(layoutFont(*block_, category_));
  if (fonts_.execute()) applyFont(*block_, category_, fonts_.font());
}

void LayoutEditorPanel::resetRow(const Row& row) {
  if (!block_) return;
  if (row.editor == Editor::Font) {
    // A font row's reset covers the category's name, bold, italic, strike-out and size fields.
    // Nothing is reloaded, since the row shows nothing.
    for (LayoutField field : {F::FontName, F::Bold, F::Italic, F::StrikeOut, F::FontSize})
      block_->resetValue(layoutValue(category_, field));
    return;
  }
  block_->resetValue(row.value);
  // Reloading shows the default; for check boxes and sliders it also runs their handler, which
  // writes the same default again.
  load(row);
}

}  // namespace kvelbor
