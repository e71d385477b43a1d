#pragma once

// "Náhled před tiskem": the print preview of the sheets and the account
// statement of the journal variant the main window shows when it opens.
//
// The chooser "Volby náhledu:" lists one sheet per amount column (titled as
// the column is now) and "Stav na účtě" last; nothing is shown until an
// entry is picked. A sheet shows at page width (an empty sheet at 100 %),
// the statement one column page at a time, which its two arrows step
// through, clamped to the column pages the preview's own journal has at the
// pick (its item count as the main window has it then). The layout of every sheet
// and statement is the one saved in "Vzhled stránky.ini" when the window was
// made. What is shown is the journal as it was when the entry (or column
// page) was picked, until the next pick: pages, page count and totals agree
// whatever the main window does meanwhile. Page, zoom and print commands act
// on the report shown and do nothing before one is prepared; printing prints
// the pages shown, with the copies chosen in the print dialog, and then shows
// them from page 1 at the zoom preparing them set. A report that
// cannot be made shows one "Chyba" box and no pages; a page that cannot be
// drawn shows one "Chyba" box when it is turned to.
//
// The window's parameters are hidden fields its creator writes before it
// shows or prints it: `nahled` ("JE NÁHLED"; a print dialog writes "NENÍ
// NÁHLED"), `tisklabel` ("NE"; "ANO" stops the page commands), `dph` and
// `dan` (the journal variant), `okno` ("0" the statement, "1" a sheet), `pc`
// (the sheet position) and `ds` (the column page, 0..2).
//
// The same window, never shown, is the print engine of the print dialogs.
// Closing runs the main window's command enabling and frees the window.

#include <functional>
#include <memory>
#include <string>

#include "journal/column_sets.h"
#include "journal/layout_block.h"
#include "journal/record_windows.h"
#include "platform/bands/report.h"
#include "platform/bands/report_preview.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/panel.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"
#include "printing/sheet_generation.h"

namespace kvelbor {

class MainWindowPort;

inline constexpr std::string_view kPreviewing = "JE NÁHLED";
inline constexpr std::string_view kNotPreviewing = "NENÍ NÁHLED";

// The print job's name of a sheet or statement: "<entry> - Kvelbor 1.4".
std::string sheetPrintTitle(std::string_view entry);

// What tells the print preview and the page layout dialog's preview apart.
struct SheetPreviewSetup {
  std::string name = "sekce";
  std::string caption = "Náhled před tiskem";
  Journal journal = Journal::NonPayerTaxBase;
  std::string itemCount = "3";  // the main window's `pocetp` as it reads
  // The layout blocks: the saved ones (read once from `layoutPath`; missing:
  // every block as designed) unless `liveLayout` gives them at each rendering.
  std::string layoutPath;
  std::function<LayoutBlock(LayoutBlockId)> liveLayout;
  bool printCommands = true;     // print and printer setup on the tool bar
  bool enablesCommandsOnClose = true;  // closing runs the main window's command enabling
};

// The print preview's setup for the journal variant the main window shows now.
SheetPreviewSetup printPreviewSetup(MainWindowPort& main);

class Tsekce : public platform::Form {
 public:
  // Reads the main window's column titles and icon set, and the layouts as
  // the setup says.
  Tsekce(MainWindowPort& main, SheetPreviewSetup setup);
  ~Tsekce() override;

  platform::ToolBar* ToolBar1 = nullptr;
  platform::Panel* Panel3 = nullptr;
  platform::Label* Label2 = nullptr;        // "Volby náhledu:"
  platform::ComboBox* ComboBox1 = nullptr;  // the sheet chooser
  platform::Panel* stranky = nullptr;       // page counter "2 / 5"
  platform::ToolButton* ToolButton1 = nullptr;
  platform::ToolButton* ToolButton2 = nullptr;
  platform::ToolButton* ToolButton3 = nullptr;
  platform::ToolButton* ToolButton4 = nullptr;
  platform::ToolButton* ToolButton5 = nullptr;  // zoom menu
  platform::ToolButton* ToolButton10 = nullptr;  // printer setup
  platform::ToolButton* ToolButton11 = nullptr;  // print
  platform::ToolButton* Imagen2 = nullptr;  // previous column page
  platform::ToolButton* Imagen1 = nullptr;  // next column page
  platform::Button* Button1 = nullptr;      // "Zavřít"
  platform::Label* nahled = nullptr;
  platform::Label* tisklabel = nullptr;
  platform::Label* dph = nullptr;
  platform::Label* dan = nullptr;
  platform::Label* okno = nullptr;
  platform::Label* pc = nullptr;
  platform::SpinEdit* ds = nullptr;
  platform::PopupMenu* PopupMenu1 = nullptr;
  platform::MenuItem* Celastranka1 = nullptr;
  platform::MenuItem* sirka1 = nullptr;
  platform::MenuItem* N301 = nullptr;
  platform::MenuItem* N501 = nullptr;
  platform::MenuItem* N751 = nullptr;
  platform::MenuItem* N1001 = nullptr;
  platform::MenuItem* N1501 = nullptr;
  platform::MenuItem* N2001 = nullptr;
  platform::ReportPreview* QRPreview1 = nullptr;  // the sheet's pages
  platform::ReportPreview* QRPreview2 = nullptr;  // the statement's pages
  platform::PrintDialog* PrintDialog1 = nullptr;
  platform::PrinterSetupDialog* PrinterSetupDialog1 = nullptr;
  platform::ImageList* ImageList1 = nullptr;
  platform::ImageList* ImageList2 = nullptr;

  platform::Report& QuickRep1() const { return reports_->sheet(); }
  platform::Report& QuickRep2() const { return reports_->statement(); }
  // The saved layouts the window was made with.
  const LayoutSet& layoutMirror() const { return mirror_; }
  // The journal the window was made for, and its item count at the last pick.
  Journal journal() const { return journal_; }
  int itemCount() const { return itemCount_; }

  void ComboBox1Change(platform::Component* sender = nullptr);
  void ShowSheetReport();
  void ShowStatementReport();
  void UpdateColumnPageArrows();
  void Imagen1Click(platform::Component* sender = nullptr);
  void Imagen2Click(platform::Component* sender = nullptr);
  void ToolButton1Click(platform::Component* sender = nullptr);
  void ToolButton2Click(platform::Component* sender = nullptr);
  void ToolButton3Click(platform::Component* sender = nullptr);
  void ToolButton4Click(platform::Component* sender = nullptr);
  void zoomClick(platform::MenuItem* item);
  void ToolButton10Click(platform::Component* sender = nullptr);
  void ToolButton11Click(platform::Component* sender = nullptr);
  void Button1Click(platform::Component* sender = nullptr);

  // Prints the active report (`okno`), generated anew, as one job with this
  // title and number of copies. A failure shows "Chyba" with its reason;
  // true only when every page went to the printer.
  bool printActiveReport(const std::string& title, int copies);

  // Keeps the window enrolled among the windows that show records.
  void keepEnrolment(RecordWindows::Enrolment enrolment) { enrolment_ = std::move(enrolment); }

 private:
  void build();
  SheetChoice currentChoice() const;
  JournalView journalView(Journal journal) const;
  platform::ReportPreview* activePreview() const;
  platform::Report* activeReport() const;
  // Generates a report into its preview control, after letting go of the
  // pages it showed; a failure shows "Chyba" and leaves no pages.
  bool preview(platform::Report& report, platform::ReportPreview& control);
  // Lets go of a report's pages and what they were drawn from.
  static void releasePages(platform::ReportPreview& control, platform::Report& report);
  // Prints the shown pages, or (without them) the report generated anew.
  bool printReport(platform::Report& report, const platform::ReportDocument* shown, const std::string& title,
                   int copies);
  void showError(const std::string& text);
  // The chooser's entry whose pages are shown; -1 before the first pick.
  int shownEntry() const;
  // The main window's item count now, or the one in use when it reads no
  // item count: a new pick shows the journal as it is now.
  int currentItemCount() const;
  // What preparing a report leaves on screen: page 1 at the zoom it sets.
  void showPrepared(bool sheet);
  void writePageCounter();
  void markZoom(platform::MenuItem* item);

  MainWindowPort& main_;
  SheetPreviewSetup setup_;
  LayoutSet mirror_;
  Journal journal_ = Journal::NonPayerTaxBase;
  int itemCount_ = 3;
  std::unique_ptr<SheetReportPair> reports_;
  RecordWindows::Enrolment enrolment_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Opens a print preview of the active journal variant beside the main window
// (nothing while the program is locked). Returns the window, or null.
Tsekce* openPrintPreview(MainWindowPort& main);

// The layout preview ("Vzhled stránky - Náhled před tiskem"): the sheets and
// the statement of `journal` drawn with the layout blocks that `layouts`
// gives at each rendering, unsaved, with no print commands. It is a child of
// `owner` (the page layout dialog) and closes with it; nothing while the
// program is locked.
using Tnahled = Tsekce;
Tsekce* openLayoutPreview(MainWindowPort& main, platform::Form& owner, Journal journal,
                          std::function<const LayoutSet&()> layouts);

}  // namespace kvelbor
