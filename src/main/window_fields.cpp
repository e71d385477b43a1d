/*
 * Turns the window's components, looked up by name, into the readers and the writer that the rest
 * of this folder uses. Texts come from labels, panels, edits and combo boxes, and numbers from
 * spin edits. Each lambda keeps a reference to `owner`, so the owner must outlive the reader.
 */
#include "main/window_fields.h"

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

FieldReader windowFieldReader(const Component& owner) {
  return [&owner](std::string_view name) -> std::string {
    Component* c = owner.findComponent(std::string(name));
    // The kinds are tried in order: label, panel, edit, combo box. A missing name gives a null
    // pointer, which each dynamic_cast passes on as null, so it ends at the throw.
    if (auto* label = dynamic_cast<Label*>(c)) return label->caption();
    if (auto* panel = dynamic_cast<Panel*>(c)) return panel->caption();
    if (auto* edit = dynamic_cast<Edit*>(c)) return edit->text();
    if (auto* box = dynamic_cast<ComboBox*>(c)) return box->text();
    throw noTextField(name);
  };
}

NumberReader windowSpinReader(const Component& owner) {
  return [&owner](std::string_view name) { return namedComponent<SpinEdit>(owner, name).value(); };
}

// Unlike the reader, the writer throws for a combo box. Texts are stored in their order, so texts
// stored before a failing name stay stored.
void storeWindowFields(Component& owner, const FieldTexts& texts) {
  for (const auto& [name, text] : texts) {
    Component* c = owner.findComponent(name);
    if (auto* label = dynamic_cast<Label*>(c)) label->setCaption(text);
    else if (auto* panel = dynamic_cast<Panel*>(c)) panel->setCaption(text);
    else if (auto* edit = dynamic_cast<Edit*>(c)) edit->setText(text);
    else throw noTextField(name);
  }
}

}  // namespace kvelbor
