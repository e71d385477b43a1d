#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/control.h"
#include "platform/ui/control_description.h"

namespace kvelbor::platform {

// The controls that buildControls() made, in table order, and typed access
// to them by name.
class BuiltControls {
 public:
  BuiltControls(Component& owner, std::vector<Control*> controls) : owner_(owner), controls_(std::move(controls)) {}

  // The control of that name, of kind T; a missing one or one of another
  // kind is a fault of the window's construction (std::logic_error).
  template <typename T = Control>
  T& get(std::string_view name) const {
    return namedComponent<T>(owner_, name);
  }
  // Points a window's field at the control of that name.
  template <typename T>
  const BuiltControls& bind(T*& field, std::string_view name) const {
    field = &get<T>(name);
    return *this;
  }

  const std::vector<Control*>& controls() const { return controls_; }

 private:
  Component& owner_;
  std::vector<Control*> controls_;
};

// Creates one control a row, in table order, each owned by `owner` under its
// name: placed on its parent (the owner when that is a control and the row
// names none), then given the row's settings.
//
// The whole table is checked before anything is made, so a faulty table
// leaves the owner as it was and raises std::invalid_argument: a row without
// a name, a name the owner or an earlier row already has (not case-
// sensitive), a parent that is neither an earlier row nor a control of the
// owner, or a setting the row's kind does not have.
BuiltControls buildControls(Component& owner, std::span<const ControlDescription> rows);

}  // namespace kvelbor::platform
