#pragma once

// "Nastavení programu": the program settings dialog.
//
// It edits a copy of the program's settings (ProgramSettings) in nine pages
// chosen from a list; the main window gives it the settings when it opens
// and, after "Ok", applies what result() holds. "Zrušit", Esc and the close
// box drop every change. "Výchozí nastavení" puts every setting's default
// into the dialog after a question. Every close runs the main window's
// command enabling and rebuilds its recent-file menu entries.
//
// The pages of column titles, column widths and status-line widths show the
// rows of the column set that the VAT switch `dph`, the set chooser `mix`
// and the item count choose, sub-page by sub-page; the dialog remembers the
// sub-page of each set while it lives.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/spin_edit.h"
#include "settings/program_settings.h"
#include "settings/settings_rows.h"

namespace kvelbor {

class MainWindowPort;
class DesktopIntegration;

// What "Ok" hands back: the settings, and whether the association option was
// changed while the dialog was open (the restart offer follows then).
struct SettingsDialogResult {
  ProgramSettings settings;
  bool associationChanged = false;
  bool documentModified = false;  // `restartkontrola` read "Provedena změna"
};

class Tnastav : public platform::Form {
 public:
  // The nine page names in the list, each with its leading blank.
  static constexpr std::array<const char*, 9> kPages = {
      " Vzhled programu", " Chování programu",       " Barvy",
      " Formát",          " Názvy položek",          " Šířka sloupců",
      " Šířka stavového řádku", " Nastavení informací", " Registrace ve Windows"};

  // Filled from the settings; documentModified is the main window's modified
  // test when the dialog opens.
  Tnastav(MainWindowPort& main, DesktopIntegration& integration, const ProgramSettings& settings,
          bool documentModified);

  // Set by "Ok" just before the dialog closes; none after any other close.
  const std::optional<SettingsDialogResult>& result() const { return result_; }
  // The settings the controls hold now.
  ProgramSettings collect() const;

  platform::ListBox* ListBox1 = nullptr;  // the page list
  platform::Panel* titulek = nullptr;     // " < page >"
  platform::Button* Button17 = nullptr;   // "Ok"
  platform::Button* Button18 = nullptr;   // "Zrušit"
  platform::Button* Button19 = nullptr;   // "Výchozí nastavení"

  // Page " Vzhled programu".
  platform::ComboBox* dan = nullptr;
  platform::ComboBox* dph = nullptr;
  platform::SpinEdit* SpinEdit3 = nullptr;  // item count
  platform::Panel* skryti = nullptr;        // covers the item count
  platform::SpinEdit* SpinEdit4 = nullptr;
  platform::SpinEdit* SpinEdit2 = nullptr;  // recent files kept
  platform::Label* titulekprogramu = nullptr;
  // Page " Chování programu".
  platform::SpinEdit* SpinEdit1 = nullptr;  // minutes of automatic saving
  platform::Panel* chovani1 = nullptr;
  platform::RadioButton* np = nullptr;  // "programu"
  platform::RadioButton* ns = nullptr;  // "souboru"
  platform::RadioButton* manual = nullptr;
  platform::RadioButton* automatic = nullptr;
  platform::Label* Label55 = nullptr;
  platform::Button* Button1 = nullptr;  // the expense boxes' chooser
  platform::Button* vychozitn = nullptr;
  // Hidden working fields.
  platform::RadioButton* okno = nullptr;
  platform::RadioButton* informace = nullptr;
  platform::CheckBox* asociaceklik = nullptr;
  platform::Label* restartkontrola = nullptr;
  platform::CheckBox* tn = nullptr;
  platform::CheckBox* kn = nullptr;
  platform::CheckBox* pn = nullptr;
  platform::Label* kontrolazd = nullptr;
  // Page " Barvy" and " Formát".
  std::array<platform::Panel*, kDisplayColourCount> barva{};
  platform::Panel* zarovnanitextuukazka = nullptr;
  platform::Panel* pismoukazka = nullptr;
  platform::Panel* stylukazka = nullptr;
  platform::ColorDialog* ColorDialog1 = nullptr;
  // Set chooser of the pages of titles and widths.
  platform::Panel* mixpanel = nullptr;
  platform::ComboBox* mix = nullptr;
  // Page " Nastavení informací".
  platform::Edit* dic = nullptr;
  platform::RadioButton* predEU = nullptr;
  platform::RadioButton* poEU = nullptr;

  // The page panels in list order (the titles page and both width pages
  // included).
  platform::Panel& page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }

  // Handlers.
  void ListBox1Click(platform::Component* sender = nullptr);
  void ShowSettingsPage(int index);
  void kontrolaClick(platform::Component* sender = nullptr);
  void danClick(platform::Component* sender = nullptr);
  void dphClick(platform::Component* sender = nullptr);
  void mixChange(platform::Component* sender = nullptr);
  void Button17Click(platform::Component* sender = nullptr);
  // Whether the item count chosen may take effect: where it is lower than
  // the journal's and the item columns it drops hold amounts, which go with
  // the columns, the user is asked first.
  bool mayDropItemColumns();
  void Button19Click(platform::Component* sender = nullptr);
  void dicExit(platform::Component* sender = nullptr);
  // The paged pages' arrows: one sub-page on or back.
  void nextSubPage();
  void previousSubPage();
  // The "Vybrat" choosers: the panels shown at start, where the save progress
  // shows, the expense boxes and the income and expense radios of the entry
  // forms; and the "Výchozí" of the last two.
  void vybratpanelyClick();
  void vybratzobrazeniClick();
  void Button1Click();
  void Button3Click();
  void vychozitnClick();
  // The alignment, font and font style choosers of the page " Formát".
  void chooseAlignment();
  void chooseFont();
  void chooseStyle();
  void vychozipnClick();
  // "Výchozí vše" of the shown titles or widths page.
  void allDefaultsClick();
  // The set the switches choose, if any.
  std::optional<ColumnSet> currentSet() const;
  // The sub-page shown of the current paged page (0-based) and how many it has.
  int subPage() const;
  int subPageCount() const;

 private:
  // A page of rows shown sub-page by sub-page.
  enum class Paged { Titles, Widths, Status };
  void fill(const ProgramSettings& settings);
  void buildPages();
  void buildRowPages();
  void connect();
  void setPair(std::string_view box, bool on);
  void updateTitleSample();
  void layoutPagedPage();
  void showRows(Paged kind, ColumnSet set, int sub);
  platform::Panel& pagedPanel(Paged kind) const;
  std::string titleText(int number) const;
  void setTitle(const TitleRowControls& row, const std::string& text);
  void chooseColour(int n);
  void createShortcut(bool desktop);

  MainWindowPort& main_;
  DesktopIntegration& integration_;
  std::optional<SettingsDialogResult> result_;
  std::vector<platform::Panel*> pages_;
  std::optional<Paged> shownPaged_;
  std::map<std::pair<Paged, ColumnSet>, int> subPageMemory_;
  platform::Label* pageCounter_ = nullptr;
  platform::Label* nextArrow_ = nullptr;
  platform::Label* previousArrow_ = nullptr;
  platform::Button* allDefaults_ = nullptr;
};

}  // namespace kvelbor
