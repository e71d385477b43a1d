#pragma once

// The main window's state fields as the logic of this folder reads and writes
// them: by component name, as texts and spin edit values.

#include <stdexcept>
#include <string>
#include <string_view>

#include "main/column_sets.h"
#include "platform/ui/component.h"

namespace kvelbor {

// The component named `name` that `owner` owns, of kind T. A missing one is a
// fault of the window's construction.
template <typename T>
T& namedComponent(const platform::Component& owner, std::string_view name) {
  T* found = dynamic_cast<T*>(owner.findComponent(std::string(name)));
  if (!found) throw std::logic_error("The window has no component " + std::string(name) + " of the expected kind");
  return *found;
}

// Reads a field of `owner` by name: a label's or panel's caption, an edit's
// text, a combo box's shown text.
FieldReader windowFieldReader(const platform::Component& owner);

// Reads a spin edit of `owner` by name.
NumberReader windowSpinReader(const platform::Component& owner);

// Stores each text into the field of that name: a label's or panel's caption,
// an edit's text.
void storeWindowFields(platform::Component& owner, const FieldTexts& texts);

}  // namespace kvelbor
