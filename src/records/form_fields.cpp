/*
 * Finds components by name anywhere in a form's ownership tree and reads or sets the text that a
 * label, panel, edit or date edit shows.
 */
#include "records/form_fields.h"

#include "platform/text/compare.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace kvelbor {

using namespace platform;

Component* findNamed(const Component& root, std::string_view name) {
  // Depth-first: a child is compared, then its own subtree is searched before its next sibling, so
  // with duplicate names the first in that order wins.
  for (const auto& owned : root.components()) {
    if (sameTextIgnoringCase(owned->name(), name)) return owned.get();
    if (Component* found = findNamed(*owned, name)) return found;
  }
  return nullptr;
}

std::string shownText(const Component& component) {
  if (const auto* c = dynamic_cast<const Label*>(&component)) return c->caption();
  if (const auto* c = dynamic_cast<const Panel*>(&component)) return c->caption();
  if (const auto* c = dynamic_cast<const Edit*>(&component)) return c->text();
  if (const auto* c = dynamic_cast<const DateEdit*>(&component)) return c->text();
  // Any other kind of component reads as empty text.
  return {};
}

void setShownText(Component& component, std::string text) {
  // A component of any other kind is left unchanged, without an error.
  if (auto* c = dynamic_cast<Label*>(&component)) c->setCaption(std::move(text));
  else if (auto* c = dynamic_cast<Panel*>(&component)) c->setCaption(std::move(text));
  else if (auto* c = dynamic_cast<Edit*>(&component)) c->setText(std::move(text));
  else if (auto* c = dynamic_cast<DateEdit*>(&component)) c->setText(text);
}

}  // namespace kvelbor
