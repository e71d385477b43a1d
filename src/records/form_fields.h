#pragma once

// Reaching the components of a form by the names the program gives them.
//
// The record chooser, the edit commands and the preset picker prepare the
// entry forms of every column set through the same component names, whatever
// the form's class. A name is looked up in the whole ownership tree of the
// form, so a field owned by a panel is found too; the lookup ignores letter
// case, as component names do.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ui/component.h"
#include "platform/ui/form.h"

namespace kvelbor {

// The component named name anywhere below root, or null.
platform::Component* findNamed(const platform::Component& root, std::string_view name);

// The component named name below root as a T; a missing one, or one of
// another kind, is a fault of the form's construction (std::logic_error).
template <typename T>
T& namedIn(const platform::Component& root, std::string_view name) {
  T* found = dynamic_cast<T*>(findNamed(root, name));
  if (!found)
    throw std::logic_error("The form " + root.name() + " has no component " + std::string(name) +
                           " of the expected kind");
  return *found;
}

// The text a component shows: the caption of a label or panel, the text of
// an edit or date edit; "" for other kinds.
std::string shownText(const platform::Component& component);
// Sets what a component shows, as shownText() reads it; a date edit takes a
// date text (and raises the conversion error for anything else).
void setShownText(platform::Component& component, std::string text);

// Runs fn (which shows the form modally, as a rule) and destroys the form
// afterwards, also when fn fails.
template <typename Fn>
void runAndFree(platform::Form& form, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    form.destroy();
    throw;
  }
  form.destroy();
}

}  // namespace kvelbor
