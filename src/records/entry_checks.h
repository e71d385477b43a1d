#pragma once

// What every entry form checks before it writes a record, and how it tells
// the user about a fault.
//
// A record is checked whole before anything is written. The first fault
// found becomes a refusal: one error box (caption "Chyba", OK, error icon)
// with a text that names the faulty field, and the focus in that field
// when the form has one for it. The refusal is the record store's
// EntryRefusal, shared by every entry form.

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/decimal.h"
#include "records/record_store.h"

namespace kvelbor::platform {
class Form;
}

namespace kvelbor {

inline constexpr std::string_view kEntryErrorCaption = "Chyba";
inline constexpr std::string_view kChooseOneOption = "Vyberte jednu z možností";
inline constexpr std::string_view kRecordNotFilled = "Záznam není správně vyplněn";
inline constexpr std::string_view kDateTitle = "Datum";

using EntryCheck = std::optional<EntryRefusal>;

// A refusal with the error caption; focus names a field of the form that
// lives as long as the program (a component name constant), or is empty.
EntryRefusal entryRefusal(std::string message, std::string_view focus = {});

// An amount the user typed that is not a number:
// `Pole - <title>: "<text>" není platné číslo.`
EntryRefusal notANumber(std::string_view title, std::string_view text, std::string_view field);
// A date field that does not hold a whole, possible date:
// `Pole - Datum: "<text>" není platné datum.`
EntryRefusal notADate(std::string_view text, std::string_view field);
// A column total of the main window that is not a number (nothing to focus):
// `Součet sloupce - <title>: "<text>" není platné číslo.`
EntryRefusal totalNotANumber(std::string_view title, std::string_view text);
// A cell of the record being edited that is not a number (nothing to focus):
// `Sloupec - <title>: "<text>" není platné číslo.`
EntryRefusal cellNotANumber(std::string_view title, std::string_view text);

// The most characters an amount field takes.
inline constexpr int kAmountFieldLength = 9;

// An amount entered into a record, as it goes into its cell.
struct EnteredAmount {
  std::string text;  // with the decimal comma
  platform::Decimal value;
};

// The one reading of an amount the user entered, typed, pasted or copied
// from another field: the key filter's rules on the whole text. Digits with
// at most one decimal separator (",5" and "5," included), at most
// kAmountFieldLength characters; a "." is taken as the decimal comma (the
// keypad's decimal key) and comes back as ",". Anything else - a sign, a
// blank, an exponent, a second separator, a longer text, the empty text -
// is no amount.
std::optional<EnteredAmount> parseEnteredAmount(std::string_view text);

// Shows the refusal's error box over the form, then focuses its field.
void reportRefusal(platform::Form& form, const EntryRefusal& refusal);

}  // namespace kvelbor
