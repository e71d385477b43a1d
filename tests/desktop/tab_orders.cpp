#include "tab_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace kvelbor::desktop::testing {

namespace {

// A form in one state and its stops (no side: either side alike).
struct FormStops {
  ColumnSet set;
  std::optional<Side> side;
  std::string_view checked;
  TabStops stops;
};

// The two non-tax forms: the record's fields from the top row down, each
// row from left to right, a radio before the field it stands left of or
// below. The non-payer form's radio marks the field that stays "0"; the
// payer form's radio picks the one field that is filled, every other
// amount field stays "0".
const std::vector<FormStops>& nonTaxForms() {
  static const std::vector<FormStops> forms = {
      {ColumnSet::NonPayerNonTax, std::nullopt, "",
       {"datum", "cdokladu", "Text", "nevyplnovatv1", "Prijem", "nevyplnovatv2", "ostatni"}},
      {ColumnSet::NonPayerNonTax, std::nullopt, "nevyplnovatv1",
       {"datum", "cdokladu", "Text", "nevyplnovatv1", "ostatni"}},
      {ColumnSet::NonPayerNonTax, std::nullopt, "nevyplnovatv2",
       {"datum", "cdokladu", "Text", "Prijem", "nevyplnovatv2"}},

      {ColumnSet::PayerNonTax, Side::Income, "",
       {"datum", "cdokladu", "Text", "nevyplnovatpr", "nevyplnovatm", "nevyplnovats", "nevyplnovatp"}},
      {ColumnSet::PayerNonTax, Side::Income, "nevyplnovatpr", {"datum", "cdokladu", "Prijem", "Text", "nevyplnovatpr"}},
      {ColumnSet::PayerNonTax, Side::Income, "nevyplnovatm", {"datum", "cdokladu", "Text", "nevyplnovatm", "Material"}},
      {ColumnSet::PayerNonTax, Side::Expense, "",
       {"datum", "cdokladu", "Text", "nevyplnovatpr", "nevyplnovatm", "nevyplnovats", "nevyplnovatp", "nevyplnovatp1",
        "nevyplnovatp2", "nevyplnovatp3"}},
      {ColumnSet::PayerNonTax, Side::Expense, "nevyplnovatpr", {"datum", "cdokladu", "Vydaje", "Text", "nevyplnovatpr"}},
      {ColumnSet::PayerNonTax, Side::Expense, "nevyplnovatp2",
       {"datum", "cdokladu", "Text", "nevyplnovatp2", "polozka2"}},
  };
  return forms;
}

// The tax-base forms: the date, the document number, the record's amount,
// the text, the categories the form shows for the side (left to right, row
// by row), then the cash/bank part.
struct TaxBaseCategories {
  ColumnSet set;
  TabStops income;
  TabStops expense;
};
const std::vector<TaxBaseCategories>& taxBaseCategories() {
  static const std::vector<TaxBaseCategories> forms = {
      {ColumnSet::NonPayerTaxBase3, {}, {"Material", "Spojisteni", "Prezie"}},
      {ColumnSet::NonPayerTaxBase4, {}, {"Material", "Spojisteni", "Prezie", "polozka1"}},
      {ColumnSet::NonPayerTaxBase5, {}, {"Material", "Spojisteni", "Prezie", "polozka1", "polozka2"}},
      {ColumnSet::NonPayerTaxBase6, {}, {"Material", "Spojisteni", "Prezie", "polozka1", "polozka2", "polozka3"}},
      {ColumnSet::NonPayerTaxBase7,
       {},
       {"Material", "Spojisteni", "Prezie", "polozka1", "polozka2", "polozka3", "polozka4"}},
      {ColumnSet::NonPayerTaxBase8,
       {},
       {"Material", "Spojisteni", "Prezie", "polozka1", "polozka2", "polozka3", "polozka4", "polozka5"}},
      {ColumnSet::PayerTaxBase,
       {"Material", "Spojisteni", "Prezie"},
       {"Material", "Spojisteni", "Prezie", "polozka1", "polozka2", "polozka3", "polozka4"}},
  };
  return forms;
}

// The cash/bank part, each radio left of its field: with neither radio
// checked both radios and both fields; with one checked that radio and the
// field that remains.
TabStops cashBank(std::string_view checked) {
  if (checked.empty()) return {"nevyplnovatvh", "hotovost", "nevyplnovatvb", "banka"};
  if (checked == "nevyplnovatvh") return {"nevyplnovatvh", "banka"};
  if (checked == "nevyplnovatvb") return {"hotovost", "nevyplnovatvb"};
  ADD_FAILURE() << "no cash/bank radio is named " << checked;
  return {};
}

}  // namespace

TabStops mainWindowStops() {
  // The Format tool bar's tax base switch and font list, then the journal.
  return {"dan", "ComboBox1", "journal"};
}

TabStops entryFormStops(ColumnSet set, Side side, std::string_view checked) {
  for (const FormStops& form : nonTaxForms())
    if (form.set == set && form.side.value_or(side) == side && form.checked == checked) return form.stops;
  for (const TaxBaseCategories& form : taxBaseCategories()) {
    if (form.set != set) continue;
    TabStops stops = {"datum", "cdokladu", side == Side::Income ? "Prijem" : "Vydaje", "Text"};
    const TabStops& categories = side == Side::Income ? form.income : form.expense;
    stops.insert(stops.end(), categories.begin(), categories.end());
    const TabStops tail = cashBank(checked);
    stops.insert(stops.end(), tail.begin(), tail.end());
    return stops;
  }
  ADD_FAILURE() << "no stops written for column set " << static_cast<int>(set) << " with \"" << checked
                << "\" checked";
  return {};
}

std::string radioCheckedByDefault(ColumnSet set, Side side, const std::string& entryDefault) {
  struct Default {
    const char* value;
    const char* radio;
  };
  static const Default taxBase[] = {{"1", "nevyplnovatvh"}, {"2", "nevyplnovatvb"}, {"3", ""}};
  static const Default nonPayerNonTax[] = {{"1", "nevyplnovatv1"}, {"2", "nevyplnovatv2"}, {"3", ""}};
  static const Default payerNonTaxIncome[] = {
      {"0", "nevyplnovatpr"}, {"1", "nevyplnovatm"}, {"2", "nevyplnovats"}, {"3", "nevyplnovatp"}, {"4", ""}};
  static const Default payerNonTaxExpense[] = {{"0", "nevyplnovatpr"}, {"1", "nevyplnovatm"},  {"2", "nevyplnovats"},
                                               {"3", "nevyplnovatp"},  {"4", "nevyplnovatp1"}, {"5", "nevyplnovatp2"},
                                               {"6", "nevyplnovatp3"}, {"7", ""}};
  const auto find = [&entryDefault](const auto& table) -> std::string {
    for (const Default& d : table)
      if (entryDefault == d.value) return d.radio;
    ADD_FAILURE() << "no entry default " << entryDefault;
    return {};
  };
  if (set == ColumnSet::NonPayerNonTax) return find(nonPayerNonTax);
  if (set == ColumnSet::PayerNonTax) return side == Side::Income ? find(payerNonTaxIncome) : find(payerNonTaxExpense);
  return find(taxBase);
}

std::string nextStop(const TabStops& stops, const std::string& from, bool forward) {
  if (stops.empty()) return {};
  if (from.empty()) return forward ? stops.front() : stops.back();
  const auto at = std::find(stops.begin(), stops.end(), from);
  if (at == stops.end()) return {};
  const std::size_t i = static_cast<std::size_t>(at - stops.begin());
  const std::size_t n = stops.size();
  return stops[forward ? (i + 1) % n : (i + n - 1) % n];
}

}  // namespace kvelbor::desktop::testing
