/*
 * Builds the settings dialog's small choosers from control descriptions at run time: either a
 * column of check boxes or groups of radios side by side, with a bold button under them. Each
 * constructor lays out its rows, sizes the window through prepareChooser, builds the controls,
 * then finds them again by the names it generated, to set their start state and keep pointers to
 * them. Only the button's click stores a result, through takeChoice(), before closing. Esc,
 * handled in prepareChooser, and the close box both close with result_ left empty.
 */
#include "settings/settings_choosers.h"

#include <algorithm>
#include <deque>

#include "platform/ui/button.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kRowStep = 24;

// The non-payer expense boxes' foot by item count 3..8: the separator, "Ok"
// and the client height move up with the boxes hidden.
constexpr BoxChooser::Foot kNonPayerExpenseFeet[] = {
    {74, 79, 105}, {98, 103, 129}, {122, 127, 153}, {146, 151, 177}, {170, 175, 203}, {194, 199, 225},
};

}  // namespace

// Counts outside 3..8 are clamped first: 2 gives the first entry {74, 79, 105}, 9 gives the last,
// and 5 gives the third, {122, 127, 153}.
BoxChooser::Foot nonPayerExpenseBoxesFoot(int itemCount) {
  return kNonPayerExpenseFeet[std::clamp(itemCount, 3, 8) - 3];
}

void prepareChooser(Form& form, std::string caption, int width, int height) {
  form.setCaption(std::move(caption));
  form.setBorderStyle(BorderStyle::ToolWindow);
  form.setPosition(FormPosition::ScreenCenter);
  form.setClientWidth(width);
  form.setClientHeight(height);
  form.setKeyPreview(true);
  form.onKeyDown = [&form](Component*, int& key, int) {
    // Key preview lets the form see Esc before its focused control does; closing this way stores
    // no result.
    if (key == vk::Escape) form.close();
  };
}

BoxChooser::BoxChooser(std::string name, std::string caption, std::vector<Box> boxes, std::optional<Foot> foot)
    : Form(std::move(name)) {
  // The generated names live in a deque because the descriptions hold views of them, and a deque
  // keeps each string in place as more are added.
  std::deque<std::string> names;
  std::vector<ControlDescription> rows;
  int top = 8;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    rows.push_back({.kind = ControlKind::CheckBox, .name = names.emplace_back("CheckBox" + std::to_string(i + 1)),
                    .caption = boxes[i].caption, .bounds = {8, top, 220, 17}, .visible = boxes[i].visible,
                    .tabStop = true});
    // Hidden boxes take no row, so the shown ones close up. With three shown boxes, top ends at 8
    // + 3 × 24 = 80, which puts "Ok" at 84 and the client height at 114 when no foot is given.
    if (boxes[i].visible) top += kRowStep;
  }
  constexpr int kWidth = 236;
  if (foot)
    rows.push_back({.kind = ControlKind::Panel, .name = "Panel1", .bounds = {8, foot->separatorTop, kWidth - 16, 2},
                    .bevelOuter = Bevel::Lowered});
  // A foot's fixed positions replace the computed ones; the separator panel exists only with a
  // foot.
  const int okTop = foot ? foot->okTop : top + 4;
  rows.push_back({.kind = ControlKind::Button, .name = "Button1", .caption = "Ok", .bounds = {8, okTop, 75, 23},
                  .font = {.style = fsBold}, .tabStop = true});
  prepareChooser(*this, std::move(caption), kWidth, foot ? foot->clientHeight : top + 34);
  const BuiltControls built = buildControls(*this, rows);
  // Boxes are found by the names given above, in the same order, so box(i) and the i-th tick
  // always belong to boxes[i], hidden or not.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    CheckBox& box = built.get<CheckBox>("CheckBox" + std::to_string(i + 1));
    box.setChecked(boxes[i].checked);
    boxes_.push_back(&box);
  }
  Button& ok = built.get<Button>("Button1");
  ok_ = &ok;
  ok.onClick = [this](Component*) {
    takeChoice();
    close();
  };
}

void BoxChooser::takeChoice() {
  std::vector<bool> ticks;
  for (CheckBox* box : boxes_) ticks.push_back(box->checked());
  result_ = std::move(ticks);
}

RadioChooser::RadioChooser(std::string name, std::string caption, std::vector<Group> groups, std::string okCaption)
    : Form(std::move(name)) {
  std::deque<std::string> names;
  std::vector<ControlDescription> rows;
  int left = 8;
  int bottom = 0;
  int number = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::string_view group = names.emplace_back("GroupBox" + std::to_string(g + 1));
    // A group box is 24 high plus one row per radio. Three radios give 96, so in a one-group
    // chooser the button stands at 8 + 96 + 6 = 110.
    const int height = 24 + static_cast<int>(groups[g].radios.size()) * kRowStep;
    rows.push_back({.kind = ControlKind::GroupBox, .name = group, .caption = groups[g].caption,
                    .bounds = {left, 8, 200, height}});
    int top = 20;
    for (const std::string& radio : groups[g].radios) {
      rows.push_back({.kind = ControlKind::RadioButton, .name = names.emplace_back("RadioButton" + std::to_string(++number)),
                      .caption = radio, .bounds = {8, top, 185, 17}, .parent = group, .tabStop = true});
      top += kRowStep;
    }
    // Groups stand 208 apart, so after the loop left is the client width: 216 for one group, 424
    // for two.
    left += 208;
    bottom = std::max(bottom, 8 + height);
  }
  rows.push_back({.kind = ControlKind::Button, .name = "Button1", .caption = okCaption, .bounds = {8, bottom + 6, 75, 23},
                  .font = {.style = fsBold}, .tabStop = true});
  prepareChooser(*this, std::move(caption), left, bottom + 36);
  const BuiltControls built = buildControls(*this, rows);
  // The counter restarts so that the radios are found under the numbers the loop above gave them;
  // those numbers run on across groups.
  number = 0;
  for (const Group& group : groups) {
    auto& radios = radios_.emplace_back();
    for (std::size_t i = 0; i < group.radios.size(); ++i)
      radios.push_back(&built.get<RadioButton>("RadioButton" + std::to_string(++number)));
    // A selection out of range, -1 included, leaves every radio of its group unchecked.
    if (group.selected >= 0 && static_cast<std::size_t>(group.selected) < radios.size())
      radios[static_cast<std::size_t>(group.selected)]->setChecked(true);
  }
  Button& ok = built.get<Button>("Button1");
  ok_ = &ok;
  ok.onClick = [this](Component*) {
    takeChoice();
    close();
  };
}

void RadioChooser::takeChoice() {
  std::vector<int> chosen;
  for (const auto& radios : radios_) {
    int selected = -1;
    // The first checked radio of a group wins; a group with none checked gives -1.
    for (std::size_t i = 0; i < radios.size() && selected < 0; ++i)
      if (radios[i]->checked()) selected = static_cast<int>(i);
    chosen.push_back(selected);
  }
  result_ = std::move(chosen);
}

RadioButton& RadioChooser::radio(int group, int index) const {
  return *radios_.at(static_cast<std::size_t>(group)).at(static_cast<std::size_t>(index));
}

}  // namespace kvelbor
