#include "records/entry_checks.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace kvelbor {

namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

EntryRefusal entryRefusal(std::string message, std::string_view focus) {
  return {std::move(message), std::string(kEntryErrorCaption), focus};
}

EntryRefusal notANumber(std::string_view title, std::string_view text, std::string_view field) {
  return entryRefusal("Pole - " + std::string(title) + ": " + quoted(text) + " není platné číslo.", field);
}

EntryRefusal notADate(std::string_view text, std::string_view field) {
  return entryRefusal("Pole - " + std::string(kDateTitle) + ": " + quoted(text) + " není platné datum.", field);
}

EntryRefusal totalNotANumber(std::string_view title, std::string_view text) {
  return entryRefusal("Součet sloupce - " + std::string(title) + ": " + quoted(text) + " není platné číslo.");
}

EntryRefusal cellNotANumber(std::string_view title, std::string_view text) {
  return entryRefusal("Sloupec - " + std::string(title) + ": " + quoted(text) + " není platné číslo.");
}

bool parseTypedAmount(std::string_view text, platform::Decimal& value) {
  const bool typed = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == ',';
  });
  return typed && platform::tryParseAmount(text, value);
}

void reportRefusal(platform::Form& form, const EntryRefusal& refusal) {
  if (platform::Application* app = form.application())
    app->messageBox(refusal.message, refusal.caption, platform::MessageButtons::Ok, platform::MessageIcon::Error);
  if (refusal.focus.empty()) return;
  if (auto* control = dynamic_cast<platform::Control*>(form.findComponent(std::string(refusal.focus))))
    control->setFocus();
}

}  // namespace kvelbor
