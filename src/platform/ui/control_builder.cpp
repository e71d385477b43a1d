/*
 * Builds controls from a table of descriptions in two passes: checkRows refuses the whole table
 * before anything exists, then buildControls makes one control per row. withKindClass turns a
 * row's runtime kind into a compile-time class, so missingSetting and makeControl are instantiated
 * for every listed class. The Has concepts decide at compile time which optional settings a class
 * can take. Each parent is looked up by name as its child is made, which works because checkRows
 * required every parent to be a control of the owner or an earlier row.
 */
#include "platform/ui/control_builder.h"

#include <stdexcept>
#include <string>

#include "platform/ui/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/scrolling_text.h"
#include "platform/ui/shape.h"
#include "platform/ui/slider.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor::platform {

namespace {

// Runs fn.operator()<T>() with the class of the kind.
template <typename Fn>
decltype(auto) withKindClass(ControlKind kind, Fn&& fn) {
  // There is no default case, so a value outside the listed enumerators leaves the switch and
  // reaches the throw.
  switch (kind) {
    case ControlKind::Label: return fn.template operator()<Label>();
    case ControlKind::Edit: return fn.template operator()<Edit>();
    case ControlKind::SpinEdit: return fn.template operator()<SpinEdit>();
    case ControlKind::DateEdit: return fn.template operator()<DateEdit>();
    case ControlKind::CheckBox: return fn.template operator()<CheckBox>();
    case ControlKind::RadioButton: return fn.template operator()<RadioButton>();
    case ControlKind::RadioGroup: return fn.template operator()<RadioGroup>();
    case ControlKind::GroupBox: return fn.template operator()<GroupBox>();
    case ControlKind::ComboBox: return fn.template operator()<ComboBox>();
    case ControlKind::ListBox: return fn.template operator()<ListBox>();
    case ControlKind::ListView: return fn.template operator()<ListView>();
    case ControlKind::Button: return fn.template operator()<Button>();
    case ControlKind::Panel: return fn.template operator()<Panel>();
    case ControlKind::Shape: return fn.template operator()<Shape>();
    case ControlKind::StringGrid: return fn.template operator()<StringGrid>();
    case ControlKind::ProgressBar: return fn.template operator()<ProgressBar>();
    case ControlKind::ScrollingText: return fn.template operator()<ScrollingText>();
    case ControlKind::Animation: return fn.template operator()<Animation>();
    case ControlKind::ToolBar: return fn.template operator()<ToolBar>();
    case ControlKind::ToolButton: return fn.template operator()<ToolButton>();
    case ControlKind::SpeedButton: return fn.template operator()<SpeedButton>();
    case ControlKind::Slider: return fn.template operator()<Slider>();
  }
  // checkRows catches this and refuses the row as being of unknown kind, so buildControls never
  // meets it.
  throw std::invalid_argument("A control description names no known kind");
}

// Each concept holds when T has that setter, callable with a value of that type; branches on them
// with if constexpr mean a class without the setter never has the call compiled.
template <typename T>
concept HasCaption = requires(T& c) { c.setCaption(std::string()); };
template <typename T>
concept HasText = requires(T& c) { c.setText(std::string()); };
template <typename T>
concept HasAlignment = requires(T& c) { c.setAlignment(Alignment::Left); };
template <typename T>
concept HasBevel = requires(T& c) { c.setBevelOuter(Bevel::None); };
template <typename T>
concept HasAutoSize = requires(T& c) { c.setAutoSize(true); };
template <typename T>
concept HasDefault = requires(T& c) { c.setDefault(true); };
template <typename T>
concept HasReadOnly = requires(T& c) { c.setReadOnly(true); };
template <typename T>
concept HasMaxLength = requires(T& c) { c.setMaxLength(0); };

// The first setting of the row that a control of class T does not have, or null.
template <typename T>
const char* missingSetting(const ControlDescription& row) {
  // A caption fits a kind that has either setCaption or setText. The checks run in this order, and
  // only the first missing setting is reported.
  if (!row.caption.empty() && !HasCaption<T> && !HasText<T>) return "caption";
  if (row.alignment && !HasAlignment<T>) return "alignment";
  if (row.bevelOuter && !HasBevel<T>) return "bevelOuter";
  if (row.autoSize && !HasAutoSize<T>) return "autoSize";
  if (row.isDefault && !HasDefault<T>) return "isDefault";
  if (row.readOnly && !HasReadOnly<T>) return "readOnly";
  if (row.maxLength && !HasMaxLength<T>) return "maxLength";
  return nullptr;
}

void applyFont(Font& font, const FontDescription& row) {
  if (!row.name.empty()) font.setName(std::string(row.name));
  if (row.size) font.setSize(*row.size);
  if (row.style) font.setStyle(*row.style);
  if (row.color) font.setColor(*row.color);
}

template <typename T>
Control& makeControl(Component& owner, const ControlDescription& row, Control* parent) {
  // make has the owner own the control and, through ownerChanged, parents it to the owner when
  // that is a control; a parent named by the row then replaces it.
  T& c = owner.make<T>(std::string(row.name));
  if (parent) c.setParent(parent);
  if (row.bounds.given) c.setBounds(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
  if (!row.caption.empty()) {
    if constexpr (HasCaption<T>)
      c.setCaption(std::string(row.caption));
    else if constexpr (HasText<T>)
      c.setText(std::string(row.caption));
  }
  applyFont(c.font(), row.font);
  // Only false is applied, since a control starts visible.
  if (!row.visible) c.setVisible(false);
  // Optional settings apply only when the row has them, so otherwise a control keeps its class's
  // own default, such as the clWindow colour a combo box sets.
  if (row.tabOrder) c.setTabOrder(*row.tabOrder);
  if (row.tabStop) c.setTabStop(*row.tabStop);
  if (row.color) c.setColor(*row.color);
  if (!row.hint.empty()) c.setHint(std::string(row.hint));
  if (row.showHint) c.setShowHint(true);
  if (row.cursor != Cursor::Default) c.setCursor(row.cursor);
  if constexpr (HasAlignment<T>)
    if (row.alignment) c.setAlignment(*row.alignment);
  if constexpr (HasBevel<T>)
    if (row.bevelOuter) c.setBevelOuter(*row.bevelOuter);
  if constexpr (HasAutoSize<T>)
    if (row.autoSize) c.setAutoSize(*row.autoSize);
  if constexpr (HasDefault<T>)
    if (row.isDefault) c.setDefault(true);
  if constexpr (HasReadOnly<T>)
    if (row.readOnly) c.setReadOnly(true);
  if constexpr (HasMaxLength<T>)
    if (row.maxLength) c.setMaxLength(*row.maxLength);
  return c;
}

[[noreturn]] void refuse(const ControlDescription& row, const std::string& why) {
  throw std::invalid_argument("The control " + std::string(row.name) + " cannot be made: " + why);
}

// Only rows before index are searched, so a parent must come before its child in the table; names
// match without regard to case, as in findComponent.
bool namedEarlier(std::span<const ControlDescription> rows, std::size_t index, std::string_view name) {
  for (std::size_t i = 0; i < index; ++i)
    if (sameComponentName(rows[i].name, name)) return true;
  return false;
}

void checkRows(const Component& owner, std::span<const ControlDescription> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ControlDescription& row = rows[i];
    if (row.name.empty()) refuse(row, "a described control needs a name");
    // Names clash with the owner's existing components and with earlier rows alike; rows named
    // "OK" and "ok" clash.
    if (owner.findComponent(std::string(row.name)) || namedEarlier(rows, i, row.name))
      refuse(row, "the name is taken");
    // A parent named by an earlier row is accepted before it exists; one already on the owner must
    // be a Control.
    if (!row.parent.empty() && !namedEarlier(rows, i, row.parent) &&
        !dynamic_cast<const Control*>(owner.findComponent(std::string(row.parent))))
      refuse(row, "there is no control " + std::string(row.parent) + " made before it to hold it");
    const char* missing = nullptr;
    try {
      // The lambda's template parameter receives the row's class, so each row is checked only
      // against its own kind.
      missing = withKindClass(row.kind, [&]<typename T>() { return missingSetting<T>(row); });
    } catch (const std::invalid_argument&) {
      refuse(row, "its kind is unknown");
    }
    if (missing) refuse(row, std::string("its kind has no setting ") + missing);
  }
}

}  // namespace

BuiltControls buildControls(Component& owner, std::span<const ControlDescription> rows) {
  checkRows(owner, rows);
  std::vector<Control*> made;
  made.reserve(rows.size());
  for (const ControlDescription& row : rows) {
    // namedComponent finds parents from earlier rows, because those controls were made and owned
    // by owner in earlier passes of this loop.
    Control* parent = row.parent.empty() ? nullptr : &namedComponent<Control>(owner, row.parent);
    made.push_back(
        &withKindClass(row.kind, [&]<typename T>() -> Control& { return makeControl<T>(owner, row, parent); }));
  }
  // made holds the new controls in row order, as raw pointers to controls the owner owns.
  return BuiltControls(owner, std::move(made));
}

}  // namespace kvelbor::platform
