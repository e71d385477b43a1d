#pragma once

// "Vzhled stránky": the page layout dialog, in which the user sets how every
// printed sheet and account statement of every journal variant looks.
//
// The dialog holds a working copy of the whole layout set, read from
// "Vzhled stránky.ini" when it is created (or, when the file is missing, the
// initial values after the warning "Vzhled stránky.ini neexistuje, bude
// použito výchozí nastavení."). The user picks a journal variant (`dph`,
// `dan`), a sheet of its list (the column titles, then "Stav na účtě") and a
// category button; the category's editor panel then edits the sheet's block.
//
// - "Ok" writes all 41 blocks to the file and closes the dialog; when the
//   file cannot be written the error is shown, the old file stays and the
//   dialog stays open with every value.
// - "Zrušit", Esc and the close box close it and drop every change.
// - "Výchozí nastavení" asks "Opravdu chcete použít výchozí nastavení?" and
//   on "Ano" gives every block the default layout (in the dialog only).
// - "Náhled" shows the chosen journal variant's sheets drawn with the values
//   in the dialog now, unsaved (onPreview opens that window as a child of the
//   dialog, so it closes with it); a journal without records gets
//   "Pro zobrazení náhledu musíte mít vytvořen alespoň jeden záznam.".
// - Every close runs the main window's command enabling.
//
// The opener (the main window's "Vzhled stránky") sets `pocetp`, the items
// of `dph` and `dan`, runs kontrolaClick and shows the dialog modally.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "journal/layout_block.h"
#include "layout/layout_editor_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/speed_button.h"

namespace kvelbor {

class MainWindowPort;

inline constexpr std::string_view kNoRecordToPreview =
    "Pro zobrazení náhledu musíte mít vytvořen alespoň jeden záznam.";

class Tvzhled : public platform::Form {
 public:
  explicit Tvzhled(MainWindowPort& main);
  ~Tvzhled() override;

  platform::Label* ldph = nullptr;          // "Nastavení DPH:"
  platform::ComboBox* dph = nullptr;        // "Plátci DPH", "Neplátci DPH"
  platform::Label* ldane = nullptr;         // "Nastavení daně:"
  platform::ComboBox* dan = nullptr;        // "Ovlivňující základ daně", "Neovlivňující základ daně"
  platform::Panel* Panel1 = nullptr;        // separator
  platform::ListBox* ListBox1 = nullptr;    // the sheet list
  platform::Panel* titulek = nullptr;       // " < sheet >"
  platform::Panel* deska = nullptr;         // holds the category buttons
  platform::SpeedButton* PSpeed = nullptr;  // hidden; down until a category is chosen
  // "Sloupce", "Řádky", "Položka Celkem", "Záhlaví", "Zápatí".
  platform::SpeedButton* SpeedButton1 = nullptr;
  platform::SpeedButton* SpeedButton2 = nullptr;
  platform::SpeedButton* SpeedButton3 = nullptr;
  platform::SpeedButton* SpeedButton4 = nullptr;
  platform::SpeedButton* SpeedButton5 = nullptr;
  platform::Panel* editArea = nullptr;      // where the editor panels stand
  platform::Button* nahledbutton = nullptr; // "Náhled"
  platform::Button* ok = nullptr;           // "Ok"
  platform::Button* zrusit = nullptr;       // "Zrušit"
  platform::Button* vychozinastaveni = nullptr;  // "Výchozí nastavení"
  platform::Label* cislo = nullptr;         // the chosen list position as text
  platform::Label* pocetp = nullptr;        // the item count "3".."8", set by the opener
  platform::ColorDialog* ColorDialog1 = nullptr;
  platform::FontDialog* FontDialog1 = nullptr;

  // The working copy of the layout set, as edited so far.
  const LayoutSet& layoutSet() const { return working_; }
  LayoutSet& layoutSet() { return working_; }
  // The editor panel of a category.
  LayoutEditorPanel& editor(LayoutCategory category) const;

  // Handlers.
  void kontrolaClick(platform::Component* sender = nullptr);  // builds the sheet list
  void dphClick(platform::Component* sender = nullptr);
  void danClick(platform::Component* sender = nullptr);
  void ListBox1Click(platform::Component* sender = nullptr);
  void categoryClick(LayoutCategory category);
  void HidePanels();
  void okClick(platform::Component* sender = nullptr);
  void zrusitClick(platform::Component* sender = nullptr);
  void vychozinastaveniClick(platform::Component* sender = nullptr);
  void nahledbuttonClick(platform::Component* sender = nullptr);

  // The journal variant the two switches choose, or none.
  std::optional<Journal> chosenJournal() const;
  // Opens the layout preview of a journal variant; set by the opener.
  std::function<void(Tvzhled& dialog, Journal journal)> onPreview;

 private:
  void build();
  void FormCreate();
  platform::SpeedButton* categoryButton(LayoutCategory category) const;
  std::string layoutPath() const;

  MainWindowPort& main_;
  LayoutSet working_;
  std::vector<std::unique_ptr<LayoutEditorPanel>> editors_;  // in category order
};

}  // namespace kvelbor
