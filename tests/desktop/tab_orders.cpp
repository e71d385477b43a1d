#include "tab_orders.h"

#include <algorithm>

#include "platform/ui/radio_button.h"

namespace kvelbor::desktop::testing {

// The Format tool bar's tax base switch and font list, then the journal, the
// control after the focus sink that a pick in either of them sends the focus to.
std::vector<std::string> mainWindowTabOrder() { return {"dan", "ComboBox1", "journal"}; }

std::vector<std::string> entryFormTabOrder(ColumnSet set) {
  const std::vector<std::string> head = {"datum", "datumtext", "cdokladu"};
  std::vector<std::string> order = head;
  const auto add = [&order](std::initializer_list<const char*> names) { order.insert(order.end(), names.begin(), names.end()); };
  switch (set) {
    case ColumnSet::NonPayerNonTax:
      // Each radio before the field it stands left of.
      add({"Text", "nevyplnovatv1", "Prijem", "nevyplnovatv2", "ostatni"});
      return order;
    case ColumnSet::PayerNonTax:
      // Each radio before the field it picks.
      add({"nevyplnovatpr", "Prijem", "Vydaje", "Text", "nevyplnovatm", "Material", "nevyplnovats", "Spojisteni",
           "nevyplnovatp", "Prezie", "nevyplnovatp1", "polozka1", "nevyplnovatp2", "polozka2", "nevyplnovatp3",
           "polozka3"});
      return order;
    default: break;
  }
  add({"Prijem", "Vydaje", "Text", "Material", "Spojisteni", "Prezie"});
  const int items = set == ColumnSet::PayerTaxBase ? 7 : columnSetInfo(set).itemCount;
  for (int i = 1; i <= items - 3; ++i) order.push_back("polozka" + std::to_string(i));
  add({"nevyplnovatvh", "hotovost", "nevyplnovatvb", "banka"});
  return order;
}

std::vector<std::string> chooserTabOrder() { return {"prijembutton", "vydajebutton", "zrusitvyber"}; }

bool expectedStop(const platform::Control& control) {
  if (!control.effectivelyVisible() || !control.effectivelyEnabled()) return false;
  const auto* radio = dynamic_cast<const platform::RadioButton*>(&control);
  if (!radio || radio->checked() || !control.parent()) return true;
  const auto& siblings = control.parent()->children();
  return std::none_of(siblings.begin(), siblings.end(), [](const platform::Control* c) {
    const auto* other = dynamic_cast<const platform::RadioButton*>(c);
    return other && other->checked();
  });
}

std::string expectedTabTarget(const std::vector<std::string>& order, const std::string& from, bool forward,
                              const std::function<platform::Control*(const std::string&)>& named) {
  const std::size_t n = order.size();
  if (n == 0) return {};
  const auto found = std::find(order.begin(), order.end(), from);
  const std::size_t start = found != order.end() ? static_cast<std::size_t>(found - order.begin()) : (forward ? n - 1 : 0);
  std::size_t i = start;
  do {
    i = forward ? (i + 1) % n : (i + n - 1) % n;
    const platform::Control* control = named(order[i]);
    if (control && expectedStop(*control)) return order[i];
  } while (i != start);
  return {};
}

}  // namespace kvelbor::desktop::testing
