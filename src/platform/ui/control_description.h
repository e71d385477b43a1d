#pragma once

// A window's controls described as data: one row a control, in creation
// order, as a window design lists them. buildControls() (control_builder.h)
// turns a table of rows into components of a form.
//
// A row sets only what it names; whatever it leaves out keeps the default of
// the control's kind. Rows read best with designated initializers:
//
//   {.kind = ControlKind::Label, .name = "Label1", .caption = "Výběr období:",
//    .bounds = {8, 10, 90, 13}, .font = {.style = fsBold, .color = clNavy}},

#include <optional>
#include <string_view>

#include "platform/ui/alignment.h"
#include "platform/ui/color.h"
#include "platform/ui/control.h"
#include "platform/ui/panel.h"

namespace kvelbor::platform {

// The control kinds a description can create.
enum class ControlKind {
  Label,
  Edit,
  SpinEdit,
  DateEdit,
  CheckBox,
  RadioButton,
  RadioGroup,
  GroupBox,
  ComboBox,
  ListBox,
  ListView,
  Button,
  Panel,
  Shape,
  StringGrid,
  ProgressBar,
  ScrollingText,
  Animation,
  ToolBar,
  ToolButton,
  SpeedButton,
  Slider,
};

// A control's place in its parent's client area. A row without one keeps the
// kind's own place and size.
struct Bounds {
  constexpr Bounds() = default;
  constexpr Bounds(int left, int top, int width, int height)
      : given(true), left(left), top(top), width(width), height(height) {}

  bool given = false;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// What a row changes of the kind's font; each part left out stays.
struct FontDescription {
  std::string_view name{};
  std::optional<int> size{};
  std::optional<int> style{};  // FontStyle bits
  std::optional<Color> color{};
};

struct ControlDescription {
  ControlKind kind = ControlKind::Label;
  std::string_view name{};  // the component's name, unique in its owner
  // The caption; for a kind that holds a text instead (edits, date edits,
  // scrolling texts) the text. Left empty, it is not set.
  std::string_view caption{};
  Bounds bounds{};
  FontDescription font{};
  std::string_view parent{};  // the name of a control made earlier; empty: the owner itself

  bool visible = true;
  std::optional<int> tabOrder{};
  std::optional<bool> tabStop{};
  std::optional<Color> color{};
  std::string_view hint{};
  bool showHint = false;
  Cursor cursor = Cursor::Default;

  // Settings of some kinds only; setting one on another kind is a fault of the table.
  std::optional<Alignment> alignment{};  // labels, panels, grids
  std::optional<Bevel> bevelOuter{};     // panels
  std::optional<bool> autoSize{};        // labels
  bool isDefault = false;                // buttons: Enter clicks it
  bool readOnly = false;                 // edits, list views
  std::optional<int> maxLength{};        // edits
};

// A tool button on the tool bar named toolBar, showing its hint.
inline ControlDescription toolBarButton(std::string_view toolBar, std::string_view name, std::string_view hint,
                                        std::string_view caption = {}) {
  return {.kind = ControlKind::ToolButton,
          .name = name,
          .caption = caption,
          .parent = toolBar,
          .hint = hint,
          .showHint = true};
}

}  // namespace kvelbor::platform
