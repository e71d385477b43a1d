#pragma once

// The report preview window: one window design for every printed report of
// the cash book (the period overview pages, the listings and the cash
// voucher). The window holds its report (`QuickRep1`), shows the generated
// pages in its preview control (`QRPreview1`) and prints them. A report's own
// window class builds the report's bands and inputs over it and gives the
// window its design: caption, size, zoom choices and whether it pages.
//
// How a dialog uses a report window:
//  - preview: openReportPreview() creates the window owned by the dialog,
//    lets the caller write the report's inputs, shows the window beside the
//    dialog and starts the preview; the call returns at once;
//  - direct print: printReportDirectly() asks the dialog's print dialog
//    first; only when it is confirmed does the hidden window (owned by the
//    application) get its inputs, its title and the chosen number of copies
//    and print. The window is gone afterwards, however the print ended.
//
// Printing, from the preview or directly, prints the copies chosen in the
// print dialog, once. A print job that fails is reported in an error box
// captioned "Chyba" and the window says it did not print; so is a page of
// the preview that cannot be drawn, once, when it is turned to.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "journal/record_windows.h"
#include "platform/bands/report.h"
#include "platform/bands/report_preview.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/panel.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

// The zoom and its mark when the preview starts.
enum class StartZoom {
  HundredMarked,  // 100 %, "100%" marked
  Unmarked,       // 100 %, no item marked
  WholePage,      // the whole page, "Celá stránka" marked
};

// What tells the report windows apart.
struct ReportWindowDesign {
  std::string name;     // the window's component name
  std::string caption;  // the design caption
  platform::BorderStyle border = platform::BorderStyle::ToolWindow;
  int clientWidth = 0;
  int clientHeight = 0;
  bool pageWidthZoom = false;  // the zoom menu offers "Na šířku stránky"
  int largestZoom = 200;       // 150 or 200: the last percentage item
  StartZoom startZoom = StartZoom::HundredMarked;
  bool pageButtons = false;  // first/previous/next/last page and the page display
  // The print job's name from the preview's own print button; empty: the
  // window's caption followed by " - Kvelbor 1.4".
  std::string printTitle;
  // The preview's print button prints the pages shown, as they were when the
  // preview began; otherwise it generates the report again from its inputs
  // as they are then.
  bool printsShownPages = false;
};

class ReportPreviewWindow : public platform::Form {
 public:
  // iconSet is the main window's `vzhledf`: "2" gives the tool bar the second
  // picture list, anything else the first.
  ReportPreviewWindow(const ReportWindowDesign& design, std::string_view iconSet);
  ~ReportPreviewWindow() override;

  const ReportWindowDesign& design() const { return design_; }

  platform::ToolBar* ToolBar1 = nullptr;
  platform::Panel* stranky = nullptr;            // page display "2 / 5" (paging windows only)
  platform::ToolButton* ToolButton1 = nullptr;   // first page (paging windows only)
  platform::ToolButton* ToolButton2 = nullptr;   // previous page
  platform::ToolButton* ToolButton3 = nullptr;   // next page
  platform::ToolButton* ToolButton4 = nullptr;   // last page
  platform::ToolButton* ToolButton5 = nullptr;   // zoom: its arrow opens PopupMenu1
  platform::ToolButton* ToolButton10 = nullptr;  // printer setup
  platform::ToolButton* ToolButton11 = nullptr;  // print
  platform::Button* Button1 = nullptr;           // "Zavřít"
  platform::Button* Button2 = nullptr;           // never visible: the start operation
  platform::PopupMenu* PopupMenu1 = nullptr;
  platform::MenuItem* Celastranka1 = nullptr;
  platform::MenuItem* sirka1 = nullptr;  // page width (only where the design offers it)
  platform::MenuItem* cara = nullptr;
  platform::MenuItem* N301 = nullptr;
  platform::MenuItem* N501 = nullptr;
  platform::MenuItem* N751 = nullptr;
  platform::MenuItem* N1001 = nullptr;
  platform::MenuItem* N1501 = nullptr;
  platform::MenuItem* N2001 = nullptr;  // only where the largest zoom is 200 %
  platform::Report* QuickRep1 = nullptr;
  platform::ReportPreview* QRPreview1 = nullptr;
  platform::PrintDialog* PrintDialog1 = nullptr;
  platform::PrinterSetupDialog* PrinterSetupDialog1 = nullptr;
  platform::ImageList* ImageList1 = nullptr;
  platform::ImageList* ImageList2 = nullptr;

  // The start operation: page 1 at the design's start zoom, the preview
  // control filling the window below the tool bar, the report generated
  // into it. Returns at once; the window previews until it closes.
  void Button2Click(platform::Component* sender = nullptr);
  bool previewing() const;

  // The zoom items: the zoom, and the mark on that item alone.
  void Celastranka1Click(platform::Component* sender = nullptr);
  void sirka1Click(platform::Component* sender = nullptr);
  void zoomItemClick(int percent);
  // The marked zoom item, or null.
  platform::MenuItem* markedZoomItem() const;

  // Page navigation: a page outside the report stays where it is; the page
  // display is written after every button.
  void ToolButton1Click(platform::Component* sender = nullptr);
  void ToolButton2Click(platform::Component* sender = nullptr);
  void ToolButton3Click(platform::Component* sender = nullptr);
  void ToolButton4Click(platform::Component* sender = nullptr);

  // Printer setup: the printer chosen there prints the later jobs.
  void ToolButton10Click(platform::Component* sender = nullptr);
  // Print: the print dialog, then, once the click has been handled, the
  // report generated again (or the pages shown, where the design says so)
  // printed with the chosen copies under the window's print title. Cancel
  // prints nothing.
  void ToolButton11Click(platform::Component* sender = nullptr);
  // "Zavřít" (and Esc): the preview ends and the window closes; closing
  // frees it.
  void Button1Click(platform::Component* sender = nullptr);

  // The window enrols among the windows that show records, so that locking
  // the program closes it; the enrolment ends with the window.
  void enrolWith(RecordWindows& windows);

  // The print job's name from the preview's print button.
  std::string printTitle() const;
  // Prints the report, generated anew, as one job with this title and
  // number of copies. A failure shows its reason in an error box captioned
  // "Chyba"; true only when every page went to the printer.
  bool printReport(const std::string& title, int copies);

 private:
  void buildToolBar(std::string_view iconSet);
  void buildZoomMenu();
  void markZoomItem(platform::MenuItem* item);
  void showPageNumber();
  void goToPage(int number);
  // Lets go of the generated pages: the preview has ended.
  void releasePreview();
  // Prints the pages shown, or without them the report generated anew.
  bool print(const platform::ReportDocument* shown, const std::string& title, int copies);
  void showError(const std::string& text);

  ReportWindowDesign design_;
  RecordWindows::Enrolment enrolment_;
  // Lets a queued print find out whether the window still exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The print job's name of a report window's caption: "<caption> - Kvelbor 1.4".
std::string reportPrintTitle(std::string_view caption);

// The preview protocol: a window of kind W (built from args) owned by owner,
// inputs written by writeInputs, shown beside its owner, its preview started.
template <typename W, typename WriteInputs, typename... Args>
W& openReportPreview(platform::Component& owner, WriteInputs&& writeInputs, Args&&... args) {
  W& window = owner.make<W>(std::forward<Args>(args)...);
  struct FreeOnFailure {
    W* window;
    ~FreeOnFailure() {
      if (window) window->destroy();
    }
  } guard{&window};
  std::forward<WriteInputs>(writeInputs)(window);
  window.show();
  window.Button2Click();
  guard.window = nullptr;
  return window;
}

// The direct-print protocol: the dialog's print dialog; when it is confirmed,
// a hidden window of kind W owned by the application gets its inputs (written
// by writeInputs), the title and the chosen copies and prints. The window is
// freed in any case. True when the report printed.
template <typename W, typename WriteInputs, typename... Args>
bool printReportDirectly(platform::Application& app, platform::PrintDialog& dialog, WriteInputs&& writeInputs,
                         Args&&... args) {
  W& window = app.make<W>(std::forward<Args>(args)...);
  return platform::runThenFree(window, [&] {
    if (!dialog.execute()) return false;
    std::forward<WriteInputs>(writeInputs)(window);
    return window.printReport(reportPrintTitle(window.caption()), dialog.copies());
  });
}

}  // namespace kvelbor
