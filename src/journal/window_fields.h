#pragma once

// The main window's state fields as the journal logic and every subsystem
// read and write them: by component name, as texts and spin edit values.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "journal/column_sets.h"
#include "platform/ui/component.h"

namespace kvelbor {

using platform::namedComponent;

// The text a state field holds: a label's or panel's caption, an edit's text,
// a combo box's shown text; none for any other kind of component.
std::optional<std::string> fieldText(const platform::Component& field);
// Sets a label's or panel's caption or an edit's text; false for any other kind.
bool setFieldText(platform::Component& field, const std::string& text);

// Reads a field of `owner` by name, as fieldText() does.
FieldReader windowFieldReader(const platform::Component& owner);

// Reads a spin edit of `owner` by name.
NumberReader windowSpinReader(const platform::Component& owner);

// Stores each text into the field of that name: a label's or panel's caption,
// an edit's text.
void storeWindowFields(platform::Component& owner, const FieldTexts& texts);

}  // namespace kvelbor
