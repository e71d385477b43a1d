// Every window of the program mirrored into real Qt widgets: no fixed text
// (caption, label, button, frame title, status field) may be cut.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "caption_room.h"
#include "sheet_preview_window.h"
#include "charts/chart_chooser.h"
#include "charts/chart_series.h"
#include "charts/chart_settings_dialog.h"
#include "charts/chart_window.h"
#include "datafile/password_dialogs.h"
#include "desktop/form_window.h"
#include "desktop/qt_desktop.h"
#include "exchange/exchange_dialog.h"
#include "exchange/move_dialog.h"
#include "journal/column_sets.h"
#include "journal/record_listings.h"
#include "journal/status_line.h"
#include "journal/window_fields.h"
#include "journal/layout_block.h"
#include "layout/page_layout_dialog.h"
#include "main/about_window.h"
#include "main/date_order_chooser.h"
#include "main/donation_window.h"
#include "main/file_info_window.h"
#include "main/font_chooser.h"
#include "main/main_window.h"
#include "main/preview_hint_window.h"
#include "main/save_progress_window.h"
#include "main/splash_window.h"
#include "main/spreadsheet_choice_window.h"
#include "main/thanks_window.h"
#include "platform/io/registry.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/page_control.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/scripted_desktop.h"
#include "printing/print_sheet_dialog.h"
#include "records/entry_form.h"
#include "records/preset_editor.h"
#include "records/preset_picker.h"
#include "records/record_chooser.h"
#include "reports/all_records_dialog.h"
#include "reports/all_records_report.h"
#include "reports/cash_voucher_form.h"
#include "reports/cash_voucher_report.h"
#include "reports/listing_chooser.h"
#include "reports/period_overview_form.h"
#include "reports/period_overview_report.h"
#include "reports/record_listing_dialog.h"
#include "reports/record_listing_report.h"
#include "reports/search_window.h"
#include "settings/settings_dialog.h"
#include "settings/tool_bar_dialog.h"

namespace kvelbor::desktop::testing {
namespace {

using platform::Form;

// The widest total a status or total field must show whole: twelve digits
// before the comma, the hundredths and the sign.
constexpr std::string_view kWidestTotal = "-999999999999,99";

// The nine column sets that each per-set test goes through.
constexpr ColumnSet kSets[] = {ColumnSet::NonPayerTaxBase3, ColumnSet::NonPayerTaxBase4, ColumnSet::NonPayerTaxBase5,
                               ColumnSet::NonPayerTaxBase6, ColumnSet::NonPayerTaxBase7, ColumnSet::NonPayerTaxBase8,
                               ColumnSet::NonPayerNonTax,   ColumnSet::PayerTaxBase,     ColumnSet::PayerNonTax};

// The grid name, followed by the item count when that count is nonzero.
std::string setName(ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  return std::string(info.grid) + (info.itemCount ? " " + std::to_string(info.itemCount) : std::string());
}

// The program runs on the headless desktop; each of its windows is mirrored
// into Qt widgets by a Qt desktop of its own, as the program shows it.
class CaptionRoomTest : public ::testing::Test {
 protected:
  // KVELBOR_REGISTRY is pointed at a file in the temporary folder before the application is
  // created.
  void SetUp() override {
    ::setenv("KVELBOR_REGISTRY", (folder / "registry.ini").c_str(), 1);
    app = std::make_unique<platform::Application>(scripted, folder / "kvelbor");
    // The splash window is handled by advancing the scripted desktop by 1800.
    scripted.onModal<Tlogo>([this](Tlogo&) { scripted.advance(1800); });
    main = &app->createForm<TForm1>(*app, folder.path());
    // Whatever a window opens modally is looked at and closed.
    scripted.onModal<Form>([this](Form& form) {
      look(form, form.name());
      form.close();
    });
    // Every message box is answered Ok.
    scripted.answerMessagesWhere([](const platform::MessageBoxRequest&) { return true; },
                                 platform::MessageResult::Ok);
  }

  // Every page of the form's page controls in turn.
  void look(Form& form, const std::string& label) {
    // A fresh mirror is built for each look; pages are switched on the form, and refresh brings
    // the mirror up to date.
    FormWindow window(qt, form, nullptr);
    note(window, label);
    for (const auto& owned : form.components()) {
      auto* pages = dynamic_cast<platform::PageControl*>(owned.get());
      if (!pages || !pages->visible()) continue;
      // The active page is covered by the first note, the other pages follow, and the original
      // page is restored afterwards.
      const int first = pages->activePageIndex();
      for (int i = 0; i < pages->pageCount(); ++i) {
        if (i == first) continue;
        pages->setActivePageIndex(i);
        window.refresh();
        note(window, label + " / " + pages->page(i).caption());
      }
      pages->setActivePageIndex(first);
    }
  }

  void note(FormWindow& window, const std::string& label) {
    // The mirror is refreshed before measuring so that it shows each control's current state.
    window.refresh();
    for (const CutCaption& cut : cutCaptions(window)) found.push_back(label + ": " + describe(cut));
  }

  // A window made for the test, shown, looked at and gone again.
  template <typename F, typename... Args>
  void open(const std::string& label, Args&&... args) {
    // The main window makes the form, and shown removes it again through its owner.
    F& form = main->make<F>(std::forward<Args>(args)...);
    shown(form, label);
  }
  // whileShown may look at further states of the window.
  void shown(Form& form, const std::string& label, const std::function<void(Form&)>& whileShown = {}) {
    form.show();
    if (whileShown) whileShown(form);
    look(form, label);
    form.hide();
    // Destroying the form through its owner frees it before the next window is made; a form
    // without an owner is only hidden.
    if (form.owner()) form.owner()->destroyOwned(form);
  }

  void switchTo(ColumnSet set) {
    const ColumnSetInfo& info = columnSetInfo(set);
    const JournalInfo& journal = journalInfo(info.journal);
    // Sets the journal's ndph caption, the item count (3 when the set has none) and the tax
    // combo's item, then calls danChange.
    main->ndph->setCaption(std::string(journal.ndph));
    main->pocetp->setCaption(info.itemCount ? std::to_string(info.itemCount) : "3");
    main->commands.dan->setItemIndex(journal.danItem);
    main->danChange();
  }

  // The status line as the window writes it, every total "0" but the one
  // of field `widest` (counted over both bars, -1: none), which is the
  // widest total.
  void statusLine(ColumnSet set, int widest) {
    const FieldReader field = windowFieldReader(*main);
    // Every amount column's total field reads "0"; all other fields are read from the main window.
    const StatusLineTexts texts = statusLineTexts(set, true, [&](std::string_view name) {
      for (const AmountColumn& column : columnSetInfo(set).amountColumns)
        if (column.totalField == name) return std::string("0");
      return field(name);
    });
    int number = 0;
    auto write = [&](platform::StatusBar& bar, const auto& list) {
      for (int k = 0; k < bar.panelCount() && k < static_cast<int>(list.size()); ++k) {
        std::string text = list[static_cast<std::size_t>(k)];
        // Every text ends in its total.
        if (!text.empty() && number++ == widest) text = text.substr(0, text.size() - 1) + std::string(kWidestTotal);
        bar.panel(k).setText(text);
      }
    };
    write(*main->stav, texts.upper);
    write(*main->stav2, texts.lower);
  }

  // The main window of the set with the widest total in each field of its
  // status line in turn.
  void lookAtStatusLine(ColumnSet set, const std::string& label) {
    FormWindow window(qt, *main, nullptr);
    // One pass per field of both bars puts the widest total in each field in turn; afterwards the
    // line is written again with every total at "0".
    const int fields = main->stav->panelCount() + main->stav2->panelCount();
    for (int widest = 0; widest < fields; ++widest) {
      statusLine(set, widest);
      note(window, label + " widest total in field " + std::to_string(widest + 1));
    }
    statusLine(set, -1);
  }

  platform::testing::TempFolder folder;
  platform::ScriptedDesktop scripted;
  std::unique_ptr<platform::Application> app;
  TForm1* main = nullptr;
  QtDesktop qt;
  std::vector<std::string> found;
};

std::string report(const std::vector<std::string>& found) {
  std::string text;
  for (const std::string& line : found) text += "\n  " + line;
  return text;
}

TEST_F(CaptionRoomTest, EveryWindowOfEveryColumnSetShowsItsTextsWhole) {
  for (ColumnSet set : kSets) {
    const std::string name = setName(set);
    switchTo(set);
    // The line is written with zero totals before the first look.
    statusLine(set, -1);
    look(*main, "main window " + name);
    lookAtStatusLine(set, "main window " + name);
    for (Side side : {Side::Income, Side::Expense}) {
      // A new entry form is made for each side, because shown destroys it.
      EntryForm& entry = createEntryForm(*main, *main, set);
      entry.prepareNewRecord(side, *main);
      shown(entry, "entry form " + name + (side == Side::Income ? " income" : " expense"));
    }
    open<SearchWindow>("search " + name, *main, set);
    open<PrintSheetDialog>("print sheet " + name, *main, set);
    shown(createExchangeDialog(*main, *main, set), "exchange " + name);
    shown(createMoveDialog(*main, *main, set), "move " + name);
    open<PeriodOverviewPage>("period preview " + name, set, "1");
    // Each set has its own period form, and the forms shared by two sets also receive the set.
    switch (set) {
      case ColumnSet::NonPayerTaxBase3:
      case ColumnSet::NonPayerNonTax: open<Tobdobibez>("period " + name, *main, set); break;
      case ColumnSet::NonPayerTaxBase4: open<Tobdobi1>("period " + name, *main); break;
      case ColumnSet::NonPayerTaxBase5: open<Tobdobi2>("period " + name, *main); break;
      case ColumnSet::NonPayerTaxBase6: open<Tobdobi3>("period " + name, *main); break;
      case ColumnSet::NonPayerTaxBase7: open<Tobdobi4>("period " + name, *main); break;
      case ColumnSet::NonPayerTaxBase8: open<Tobdobi5>("period " + name, *main); break;
      case ColumnSet::PayerTaxBase:
      case ColumnSet::PayerNonTax: open<Tobdobipon>("period " + name, *main, set); break;
    }
    shown(makeSheetPreview(*main, set), "sheet preview " + name);
  }
  for (Journal journal : {Journal::NonPayerTaxBase, Journal::PayerTaxBase})
    open<ListingChooser>("listing chooser " + std::string(journalInfo(journal).grid), *main, journal);
  // All findings are reported together at the end, one per line.
  EXPECT_TRUE(found.empty()) << report(found);
}

TEST_F(CaptionRoomTest, EverySettingsPageOfEveryColumnSetShowsItsTextsWhole) {
  for (ColumnSet set : kSets) {
    switchTo(set);
    const std::string settings = "settings " + setName(set);
    // The page loop runs inside shown so the dialog is on screen while every page and every sub
    // page after the first is looked at.
    Tnastav& dialog = main->make<Tnastav>(*main, main->desktopIntegration(), main->currentProgramSettings(), false);
    shown(dialog, settings, [&](Form&) {
      for (int page = 0; page < dialog.ListBox1->items().count(); ++page) {
        dialog.ShowSettingsPage(page);
        const std::string name = settings + " / " + dialog.ListBox1->items().item(page);
        look(dialog, name);
        for (int sub = 1; sub < dialog.subPageCount(); ++sub) {
          dialog.nextSubPage();
          look(dialog, name + " " + std::to_string(sub + 1));
        }
      }
      // Page 1 is looked at once more with chovani1 forced visible, then chovani1 is hidden again.
      dialog.ShowSettingsPage(1);
      dialog.chovani1->setVisible(true);
      look(dialog, settings + " / second half");
      dialog.chovani1->setVisible(false);
      // The choosers its "Vybrat" buttons open.
      dialog.Button1Click();
      dialog.Button3Click();
      dialog.vybratpanelyClick();
      dialog.vybratzobrazeniClick();
      dialog.chooseAlignment();
      dialog.chooseFont();
      dialog.chooseStyle();
    });
  }
  EXPECT_TRUE(found.empty()) << report(found);
}

TEST_F(CaptionRoomTest, EveryOtherWindowShowsItsTextsWhole) {
  open<Tvlastni>("tool bar choice", *main, ToolBarChoice{});
  shown(main->make<Tvzhled>(*main), "page layout", [&](Form& form) {
    auto& dialog = static_cast<Tvzhled&>(form);
    for (LayoutCategory category : layoutCategories()) {
      dialog.categoryClick(category);
      look(dialog, "page layout / category " + std::to_string(static_cast<int>(category)));
    }
  });
  open<TVyber>("record chooser", *main);
  open<Tvkladtextu>("preset editor", *main);
  open<Teditor>("preset picker", *main, *main);
  shown(main->make<Tdokladform>(*main), "cash voucher",
        [](Form& form) { static_cast<Tdokladform&>(form).showVoucher(CashVoucher{}); });
  open<RecordListingDialog>("record listing", *main);
  open<ChartChooser>("chart chooser", *main);
  open<Toprogramu>("about", *main);
  open<Tinformaceos>("file information", *main);
  open<Tstavukladani>("save progress");
  open<Todeslatme>("spreadsheet choice", *main);
  open<TPodekovani>("thanks");
  open<Tdotaceokno>("donation", *main);
  open<Tpismoprogram>("program font", *main);
  open<Tmoznostidatumu>("date order", *main);
  open<TOkno>("preview hint", *main);
  open<RecordListingPage>("record listing preview", "1", [] { return RecordListingPrint{}; });
  open<AllRecordsPage>("all records preview", "1", [] { return AllRecordsPrint{}; });
  open<Tdokladnahled>("cash voucher preview", "1", [] { return CashVoucherPrint{}; });
  for (const TPasswordPrompt::Look& look :
       {TPasswordPrompt::Look{"kontrolaheslas", "Soubor je zaheslován", {"Vložte přístupové heslo:"}, false},
        TPasswordPrompt::Look{"potvrzenihesla", "Potvrzení hesla", passwordConfirmationTexts()},
        TPasswordPrompt::Look{"vytvoreniheslas", "Nastavení hesla", {"Vložte heslo:"}},
        TPasswordPrompt::Look{"zmenaheslas", "Změna hesla", {"Vložte staré heslo:"}},
        TPasswordPrompt::Look{"kontrolahesla", "Kvelbor je zaheslován", {"Vložte přístupové heslo:"}, false}})
    open<TPasswordPrompt>("password " + look.name, look);
  // Runs the password chooser against the test's registry file.
  runPasswordChooser(*main, platform::RegistryStore{folder / "registry.ini"});
  open<Tlogo>("splash", std::string("Windows"));

  AllRecordsDialog& listing = main->make<AllRecordsDialog>(*main);
  // Every total of the all-records listing is set to the widest total, so each of its fields must
  // fit that total.
  AllRecordsLines widest;
  widest.totals.fill(std::string(kWidestTotal));
  listing.showListing(widest, ListingTitles{"Příjmy", "Výdaje"});
  shown(listing, "all records");
  EXPECT_TRUE(found.empty()) << report(found);
}

TEST_F(CaptionRoomTest, EveryChartWindowAndItsSettingsShowTheirTextsWhole) {
  for (ChartKind kind : {ChartKind::Pie, ChartKind::Column, ChartKind::Bar, ChartKind::Line}) {
    // As the chart chooser opens it: the main window's totals, then the
    // window's settings; "Nastavení" opens the settings dialog.
    ChartWindow& window = main->make<ChartWindow>(*main, kind);
    // The totals are read from the main window and Button5 is clicked before the window is shown;
    // inside shown, Button2Click opens the settings dialog, which the modal handler looks at.
    window.setChartInput(chartInput(windowFieldReader(*main)));
    window.Button5->click();
    shown(window, "chart " + std::string(chartKindInfo(kind).formName), [&](Form&) { window.Button2Click(); });
  }
  EXPECT_TRUE(found.empty()) << report(found);
}

}  // namespace
}  // namespace kvelbor::desktop::testing
