/*
 * Gives the main window's components the name-and-text view the journal logic uses. fieldText and
 * setFieldText dispatch on the component's concrete type. The readers and storeWindowFields look
 * components up by name on the owner and throw logic_error when a name is missing or names an
 * unsuitable component.
 */
#include "journal/window_fields.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/spin_edit.h"

namespace kvelbor {

using namespace platform;

namespace {

std::logic_error noTextField(std::string_view name) {
  return std::logic_error("The window has no text field " + std::string(name));
}

}  // namespace

// A combo box can be read but not written, because setFieldText has no combo box case.
std::optional<std::string> fieldText(const Component& field) {
  if (auto* label = dynamic_cast<const Label*>(&field)) return label->caption();
  if (auto* panel = dynamic_cast<const Panel*>(&field)) return panel->caption();
  if (auto* edit = dynamic_cast<const Edit*>(&field)) return edit->text();
  if (auto* box = dynamic_cast<const ComboBox*>(&field)) return box->text();
  return std::nullopt;
}

bool setFieldText(Component& field, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(&field))
    label->setCaption(text);
  else if (auto* panel = dynamic_cast<Panel*>(&field))
    panel->setCaption(text);
  else if (auto* edit = dynamic_cast<Edit*>(&field))
    edit->setText(text);
  else
    return false;
  return true;
}

FieldReader windowFieldReader(const Component& owner) {
  // The reader holds a reference to owner, so it must not be called once the owner is gone.
  return [&owner](std::string_view name) -> std::string {
    const Component* c = owner.findComponent(std::string(name));
    std::optional<std::string> text = c ? fieldText(*c) : std::nullopt;
    // A missing name and a component without text raise the same error.
    if (!text) throw noTextField(name);
    return *text;
  };
}

NumberReader windowSpinReader(const Component& owner) {
  return [&owner](std::string_view name) { return namedComponent<SpinEdit>(owner, name).value(); };
}

void storeWindowFields(Component& owner, const FieldTexts& texts) {
  for (const auto& [name, text] : texts) {
    Component* c = owner.findComponent(name);
    // Texts are stored in map order. At the first failure the exception leaves every earlier text
    // already stored.
    if (!c || !setFieldText(*c, text)) throw noTextField(name);
  }
}

}  // namespace kvelbor
