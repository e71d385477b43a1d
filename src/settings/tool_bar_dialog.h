#pragma once

// "Vlastní": the tool bar customisation dialog. The user shows or hides
// each of the fifty tool bar items, chooses the icon set and how the items
// name themselves in their hints. It edits a copy (ToolBarChoice) that the
// main window gives it; "Ok" leaves the edited copy in result(), which the
// main window applies. "Zrušit", Esc and the close box drop every change;
// every close runs the main window's command enabling.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

class MainWindowPort;

inline constexpr int kToolBarItemCount = 50;

struct ToolBarChoice {
  std::array<bool, kToolBarItemCount + 1> shown{};  // [1..50]: the item with flag m<n> is shown
  bool names = true;
  bool shortCuts = false;
  bool capitals = false;
  int iconSet = 1;  // 1 or 2
  bool operator==(const ToolBarChoice&) const = default;
};

// Every item shown, icon set 1, names without shortcuts in normal case.
ToolBarChoice defaultToolBarChoice();

// An item as the dialog lists it: its show flag, its text in the list and
// its picture (-1: none).
struct ToolBarListItem {
  int flag;
  std::string_view text;
  int icon;
};
// The Standard bar's 32 items and the Format bar's 18, in tool bar order.
std::span<const ToolBarListItem> standardListItems();
std::span<const ToolBarListItem> formatListItems();

class Tvlastni : public platform::Form {
 public:
  Tvlastni(MainWindowPort& main, const ToolBarChoice& choice);

  const std::optional<ToolBarChoice>& result() const { return result_; }
  ToolBarChoice collect() const;

  platform::PageControl* PageControl1 = nullptr;
  platform::RadioButton* v1 = nullptr;
  platform::RadioButton* v2 = nullptr;
  platform::Button* ukazka = nullptr;
  platform::Button* vychozi = nullptr;
  platform::ListBox* ListBox1 = nullptr;
  platform::ListBox* ListBox2 = nullptr;
  platform::ListBox* ListBox3 = nullptr;
  platform::Button* akce = nullptr;
  platform::Button* akce1 = nullptr;
  platform::Button* vychoziakce = nullptr;
  platform::Button* vychoziakce1 = nullptr;
  platform::ToolBar* ToolBar1 = nullptr;
  platform::ToolButton* ToolButton1 = nullptr;
  platform::CheckBox* CheckBox1 = nullptr;
  platform::CheckBox* CheckBox2 = nullptr;
  platform::CheckBox* CheckBox3 = nullptr;
  platform::Button* Button1 = nullptr;  // "Ok"
  platform::Button* Button2 = nullptr;  // "Zrušit"
  platform::Button* Button3 = nullptr;  // "Výchozí nastavení"
  platform::Button* Button4 = nullptr;  // "Výchozí" of the hint mode
  std::array<platform::CheckBox*, kToolBarItemCount + 1> m{};

  void ListBox1Click(platform::Component* sender = nullptr);
  // The selected item of the list on display: its action caption and icon.
  void showSelectedItem();
  void akceClick(bool format);
  void vychoziakceClick(bool format);
  void ukazkaClick(platform::Component* sender = nullptr);
  void Button3Click(platform::Component* sender = nullptr);
  // Whether the sample bars show.
  bool sampleShown() const;

 private:
  void build();
  void connect();
  void hideSample();
  const ToolBarListItem* selectedItem(bool format) const;

  MainWindowPort& main_;
  std::optional<ToolBarChoice> result_;
  platform::ImageList* sets_[2] = {nullptr, nullptr};
};

}  // namespace kvelbor
