/*
 * Builds the refusals that entry forms raise and reads an amount the user typed. Each refusal
 * maker composes a Czech message that quotes the faulty text and pairs it with the error caption
 * and, for field faults, a field name. reportRefusal then shows that message over the form and
 * focuses the named control if the form has one. parseEnteredAmount runs the key filter's rules
 * over a whole text and turns every separator into a comma before the platform parser reads it.
 */
#include "records/entry_checks.h"


#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace kvelbor {

namespace {

// Quotes the user's text as it stands, blanks included, so "1a" appears in the message as "1a"
// within double quotes.
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

EntryRefusal entryRefusal(std::string message, std::string_view focus) {
  return {std::move(message), std::string(kEntryErrorCaption), focus};
}

// For example title "Prijem", text "1a" and field "Prijem" give a message that names the field and
// a refusal that focuses it.
EntryRefusal notANumber(std::string_view title, std::string_view text, std::string_view field) {
  return entryRefusal("Pole - " + std::string(title) + ": " + quoted(text) + " není platné číslo.", field);
}

EntryRefusal notADate(std::string_view text, std::string_view field) {
  return entryRefusal("Pole - " + std::string(kDateTitle) + ": " + quoted(text) + " není platné datum.", field);
}

EntryRefusal totalNotANumber(std::string_view title, std::string_view text) {
  // No focus is given, so reportRefusal shows the box and moves no focus.
  return entryRefusal("Součet sloupce - " + std::string(title) + ": " + quoted(text) + " není platné číslo.");
}

EntryRefusal cellNotANumber(std::string_view title, std::string_view text) {
  return entryRefusal("Sloupec - " + std::string(title) + ": " + quoted(text) + " není platné číslo.");
}

std::optional<EnteredAmount> parseEnteredAmount(std::string_view text) {
  // The length is checked on the raw text before anything is read: a ten-character text of digits
  // is refused.
  if (text.empty() || text.size() > static_cast<std::size_t>(kAmountFieldLength)) return std::nullopt;
  EnteredAmount amount;
  amount.text.reserve(text.size());
  int separators = 0;
  for (const char c : text) {
    // Both separators count towards the same limit, so "1,2.3" is refused even though "1,2" and
    // "1.2" each pass.
    if (c == ',' || c == '.') {
      ++separators;
      amount.text.push_back(',');
    } else if (c >= '0' && c <= '9') {
      amount.text.push_back(c);
    } else {
      // Any other character, such as a sign, a blank or a letter, ends the reading at once.
      return std::nullopt;
    }
  }
  // The separator count is tested before the parser runs; the value is read from the normalised
  // text, so text and value hold the same amount.
  if (separators > 1 || !platform::tryParseAmount(amount.text, amount.value)) return std::nullopt;
  return amount;
}

void reportRefusal(platform::Form& form, const EntryRefusal& refusal) {
  // The box appears only when the form has an application; the focus step below runs either way.
  if (platform::Application* app = form.application())
    app->messageBox(refusal.message, refusal.caption, platform::MessageButtons::Ok, platform::MessageIcon::Error);
  // An empty focus skips the lookup; a name that is not found, or that names a component that is
  // not a control, moves no focus.
  if (refusal.focus.empty()) return;
  if (auto* control = dynamic_cast<platform::Control*>(form.findComponent(std::string(refusal.focus))))
    control->setFocus();
}

}  // namespace kvelbor
