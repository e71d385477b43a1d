/*
 * Builds the report preview window from its design: a tool bar made from control descriptions, a
 * zoom drop-down menu, the report, its preview control and the print dialogs. Button2Click starts
 * the preview by setting the start zoom and its mark, showing the preview control and generating
 * the report. The report's onPreview handler then passes the generated pages to the preview
 * control. Page buttons go through goToPage, which rewrites the page display, and zoom items mark
 * themselves through markZoomItem. A print from the tool bar is queued on the application and
 * checks the shared alive_ flag, so a print posted before the window is destroyed does nothing.
 */
#include "reports/report_preview_window.h"

#include <array>
#include <string_view>
#include <vector>

#include "journal/icon_pictures.h"
#include "journal/program_name.h"
#include "platform/errors.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {

using namespace platform;

namespace {

// The tool bar's width is the window's client width, which toolBarControls receives.
constexpr int kToolBarHeight = 26;

// Pictures of the icon sets that the tool bar shows.
constexpr int kZoomPicture = 13;          // the print preview command's picture
constexpr int kPrinterSetupPicture = 12;  // the page layout command's picture
constexpr int kPrintPicture = 14;         // the print command's picture

// One percentage item of the zoom menu: its component name, its caption and the zoom it sets.
struct ZoomStep {
  const char* name;
  const char* caption;
  int percent;
};
// The steps rise from smallest to largest, and buildZoomMenu stops at the first one above the
// design's largestZoom. With largestZoom 150 the menu ends at "150%" and N2001 stays null. The
// index of each step must match the member array in buildZoomMenu.
constexpr std::array<ZoomStep, 6> kZoomSteps = {{
    {"N301", "30%", 30},
    {"N501", "50%", 50},
    {"N751", "75%", 75},
    {"N1001", "100%", 100},
    {"N1501", "150%", 150},
    {"N2001", "200%", 200},
}};

// A page button: a pointer to the member that receives the built button, its component name,
// caption and hint, and the member function its click calls.
struct PageButton {
  platform::ToolButton* ReportPreviewWindow::*field;
  std::string_view name;
  std::string_view caption;
  std::string_view hint;
  void (ReportPreviewWindow::*handler)(Component*);
};
// The rows are in tool bar order, and buildToolBar walks this same table to set each member and
// its click handler.
const PageButton kPageButtons[] = {
    {&ReportPreviewWindow::ToolButton1, "ToolButton1", "|<", "Přechod na první stránku",
     &ReportPreviewWindow::ToolButton1Click},
    {&ReportPreviewWindow::ToolButton2, "ToolButton2", "<", "Přechod na předchozí stránku",
     &ReportPreviewWindow::ToolButton2Click},
    {&ReportPreviewWindow::ToolButton3, "ToolButton3", ">", "Přechod na další stránku",
     &ReportPreviewWindow::ToolButton3Click},
    {&ReportPreviewWindow::ToolButton4, "ToolButton4", ">|", "Přechod na poslední stránku",
     &ReportPreviewWindow::ToolButton4Click},
};

// A tool button of the window's tool bar, with its hint.
ControlDescription toolButton(std::string_view name, std::string_view hint, std::string_view caption = {}) {
  // Every tool button is parented to ToolBar1. The caption defaults to empty for the picture
  // buttons, whose image index buildToolBar sets later.
  return toolBarButton("ToolBar1", name, hint, caption);
}

// The tool bar across the window's top and what stands on it, left to right;
// the page display and the page buttons only where the window pages.
std::vector<ControlDescription> toolBarControls(bool pageButtons, int width) {
  // Controls on the tool bar only get a size, with position 0,0. Their order in this vector is the
  // left-to-right order on the bar.
  std::vector<ControlDescription> rows = {
      {.kind = ControlKind::ToolBar, .name = "ToolBar1", .bounds = {0, 0, width, kToolBarHeight}},
  };
  if (pageButtons) {
    // The page display, red bold text without a bevel, which showPageNumber writes as "n / m". It
    // exists only for paging designs, so stranky stays null otherwise.
    rows.push_back({.kind = ControlKind::Panel,
                    .name = "stranky",
                    .bounds = {0, 0, 70, 22},
                    .font = {.style = fsBold, .color = clRed},
                    .parent = "ToolBar1",
                    .bevelOuter = Bevel::None});
    for (const PageButton& b : kPageButtons) rows.push_back(toolButton(b.name, b.hint, b.caption));
  }
  // The zoom button gets its own size here. Its drop-down style and menu are set in buildToolBar.
  ControlDescription zoom = toolButton("ToolButton5", "Zvětšení / změnšení stránky");
  zoom.bounds = {0, 0, 36, 22};
  rows.push_back(zoom);
  rows.push_back(toolButton("ToolButton10", "Nastavení vlastností tisku"));
  rows.push_back(toolButton("ToolButton11", "Vytiskne stránku"));
  // "Zavřít" is marked as the window's default button.
  rows.push_back({.kind = ControlKind::Button,
                  .name = "Button1",
                  .caption = "Zavřít",
                  .bounds = {0, 0, 75, 22},
                  .font = {.style = fsBold},
                  .parent = "ToolBar1",
                  .isDefault = true});
  // Button2 has no parent on the tool bar and is never shown. Its click handler, Button2Click, is
  // the start operation that openReportPreview calls.
  rows.push_back({.kind = ControlKind::Button, .name = "Button2", .caption = "Button2", .visible = false});
  return rows;
}

}  // namespace

// Keeping the handle in enrolment_ makes the enrolment last as long as the window. The registry's
// callback closes this window.
void ReportPreviewWindow::enrolWith(RecordWindows& windows) {
  enrolment_ = windows.enrol([this] { close(); });
}

// For example, caption "X" gives "X - " followed by programNameVersion().
std::string reportPrintTitle(std::string_view caption) {
  return std::string(caption) + " - " + std::string(programNameVersion());
}

// The window's size comes from the design before any control is built, so buildToolBar's
// clientWidth() already holds the design's width.
ReportPreviewWindow::ReportPreviewWindow(const ReportWindowDesign& design, std::string_view iconSet)
    : Form(design.name), design_(design) {
  setCaption(design.caption);
  setBorderStyle(design.border);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(design.clientWidth);
  setClientHeight(design.clientHeight);
  // Key preview lets onKeyDown see Esc before the focused control does.
  setKeyPreview(true);

  QuickRep1 = &make<Report>("QuickRep1");
  // This handler runs only when preview() is called. By then QRPreview1 has been assigned a few
  // lines below.
  QuickRep1->onPreview = [this](Component*) { QRPreview1->setPages(QuickRep1->pages()); };

  buildToolBar(iconSet);

  // The page area fills the window below the tool bar.
  QRPreview1 = &make<ReportPreview>("QRPreview1");
  // The preview control stays hidden until Button2Click, so before then the window shows only its
  // tool bar.
  QRPreview1->setVisible(false);
  QRPreview1->setAlign(Align::Client);
  // A page that cannot be drawn is told once, when it is turned to.
  QRPreview1->onPageError = [this](Component*) { showError(QRPreview1->pageError()); };

  PrintDialog1 = &make<PrintDialog>("PrintDialog1");
  PrinterSetupDialog1 = &make<PrinterSetupDialog>("PrinterSetupDialog1");

  // Esc acts as "Zavřít": the pages are released and the window closes.
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) Button1Click();
  };
  // Both close handlers release the pages. onClose also sets CloseAction::Free, so closing frees
  // the window.
  onCloseQuery = [this](Component*, bool&) { releasePreview(); };
  onClose = [this](Component*, CloseAction& action) {
    releasePreview();
    action = CloseAction::Free;
  };
}

// Marks the window dead for any print already queued. Once the member itself is destroyed, the
// queued print's weak_ptr can no longer lock it either.
ReportPreviewWindow::~ReportPreviewWindow() { *alive_ = false; }

void ReportPreviewWindow::buildToolBar(std::string_view iconSet) {
  ImageList1 = &make<ImageList>("ImageList1");
  ImageList2 = &make<ImageList>("ImageList2");
  fillIconSet(*ImageList1, 1);
  fillIconSet(*ImageList2, 2);

  // Builds the tool bar's controls from toolBarControls, using the design's page-button setting
  // and the client width.
  const BuiltControls built = buildControls(*this, toolBarControls(design_.pageButtons, clientWidth()));
  // bind stores each built control in its member. The page controls are bound below, and only when
  // they exist.
  built.bind(ToolBar1, "ToolBar1")
      .bind(ToolButton5, "ToolButton5")
      .bind(ToolButton10, "ToolButton10")
      .bind(ToolButton11, "ToolButton11")
      .bind(Button1, "Button1")
      .bind(Button2, "Button2");
  ToolBar1->setFlat(true);
  ToolBar1->setAlign(Align::Top);
  // The value "2" selects ImageList2, and any other value, including an empty one, selects
  // ImageList1.
  ToolBar1->setImages(iconSet == "2" ? ImageList2 : ImageList1);

  if (design_.pageButtons) {
    built.bind(stranky, "stranky");
    for (const PageButton& b : kPageButtons) {
      ToolButton& button = built.get<ToolButton>(b.name);
      // Stores the button in the member the table names, e.g. ToolButton1 for "ToolButton1".
      this->*b.field = &button;
      // The member-function pointer is captured by value, so each button calls its own handler on
      // this window.
      button.onClick = [this, handler = b.handler](Component* sender) { (this->*handler)(sender); };
    }
  }

  ToolButton5->setStyle(ToolButtonStyle::DropDown);
  ToolButton5->setImageIndex(kZoomPicture);
  buildZoomMenu();
  // PopupMenu1 has to exist before it is attached, which is why buildZoomMenu runs first.
  ToolButton5->setDropdownMenu(PopupMenu1);
  ToolButton10->setImageIndex(kPrinterSetupPicture);
  ToolButton10->onClick = [this](Component* sender) { ToolButton10Click(sender); };
  ToolButton11->setImageIndex(kPrintPicture);
  ToolButton11->onClick = [this](Component* sender) { ToolButton11Click(sender); };
  Button1->onClick = [this](Component* sender) { Button1Click(sender); };
  Button2->onClick = [this](Component* sender) { Button2Click(sender); };

  ToolBar1->arrange();
}

// The menu order is "Celá stránka", then "Na šířku stránky" when the design offers it, then the
// separator "cara", then the percentage steps.
void ReportPreviewWindow::buildZoomMenu() {
  PopupMenu1 = &make<PopupMenu>("PopupMenu1");
  MenuItem& root = PopupMenu1->items();
  Celastranka1 = &root.add("Celastranka1", "Celá stránka");
  Celastranka1->onClick = [this](Component* sender) { Celastranka1Click(sender); };
  if (design_.pageWidthZoom) {
    sirka1 = &root.add("sirka1", "Na šířku stránky");
    sirka1->onClick = [this](Component* sender) { sirka1Click(sender); };
  }
  cara = &root.addSeparator("cara");
  // The member slots in kZoomSteps order. A step cut off by largestZoom leaves its slot null, and
  // zoomItemClick skips null slots.
  MenuItem** items[] = {&N301, &N501, &N751, &N1001, &N1501, &N2001};
  for (std::size_t i = 0; i < kZoomSteps.size(); ++i) {
    const ZoomStep& step = kZoomSteps[i];
    // Because the steps rise, break ends the menu at the largest allowed step.
    if (step.percent > design_.largestZoom) break;
    MenuItem& item = root.add(step.name, step.caption);
    // percent is captured by value, so each item sets its own zoom.
    item.onClick = [this, percent = step.percent](Component*) { zoomItemClick(percent); };
    *items[i] = &item;
  }
}

// ---------------------------------------------------------------- start

void ReportPreviewWindow::Button2Click(Component*) {
  // The start zoom and its mark are set before the report is generated. Unmarked only clears every
  // mark and leaves the zoom as the preview control has it.
  switch (design_.startZoom) {
    case StartZoom::HundredMarked:
      QRPreview1->setZoom(100);
      markZoomItem(N1001);
      break;
    case StartZoom::Unmarked:
      markZoomItem(nullptr);
      break;
    case StartZoom::WholePage:
      QRPreview1->zoomToFit();
      markZoomItem(Celastranka1);
      break;
  }
  // The control is shown first, then the report is generated (its onPreview hands the pages over),
  // then the page display is written.
  QRPreview1->setVisible(true);
  QuickRep1->preview();
  showPageNumber();
}

// The window counts as previewing while the preview control holds pages. releasePreview ends this.
bool ReportPreviewWindow::previewing() const { return QRPreview1->pages() != nullptr; }

// The preview control's pages are cleared first, then the report's.
void ReportPreviewWindow::releasePreview() {
  QRPreview1->clearPages();
  QuickRep1->clearPages();
}

// ---------------------------------------------------------------- zoom

void ReportPreviewWindow::markZoomItem(MenuItem* marked) {
  // Checks the given item and unchecks every other non-separator item. A null argument unchecks
  // them all.
  for (MenuItem* item : PopupMenu1->items().items())
    if (!item->isSeparator()) item->setChecked(item == marked);
}

// Returns the first checked item in menu order. markZoomItem leaves at most one checked.
MenuItem* ReportPreviewWindow::markedZoomItem() const {
  for (MenuItem* item : PopupMenu1->items().items())
    if (item->checked()) return item;
  return nullptr;
}

void ReportPreviewWindow::Celastranka1Click(Component*) {
  QRPreview1->zoomToFit();
  markZoomItem(Celastranka1);
}

void ReportPreviewWindow::sirka1Click(Component*) {
  QRPreview1->zoomToWidth();
  markZoomItem(sirka1);
}

// Finds the step item by its caption, e.g. 75 becomes "75%", which matches N751. Null slots are
// skipped, and if nothing matches every item ends up unmarked.
void ReportPreviewWindow::zoomItemClick(int percent) {
  QRPreview1->setZoom(percent);
  MenuItem* item = nullptr;
  for (MenuItem* candidate : {N301, N501, N751, N1001, N1501, N2001})
    if (candidate && candidate->caption() == std::to_string(percent) + "%") item = candidate;
  markZoomItem(item);
}

// ---------------------------------------------------------------- pages

void ReportPreviewWindow::showPageNumber() {
  // Windows without page buttons have no page display, so nothing is written.
  if (!stranky) return;
  // Page 2 of 5 shows as "2 / 5".
  stranky->setCaption(std::to_string(QRPreview1->pageNumber()) + " / " + std::to_string(QRPreview1->pageCount()));
}

void ReportPreviewWindow::goToPage(int number) {
  // The number goes to the preview control as it is. The display is then read back from the
  // control's own page number, not from the requested one.
  QRPreview1->setPageNumber(number);
  showPageNumber();
}

void ReportPreviewWindow::ToolButton1Click(Component*) { goToPage(1); }
// Both buttons work from the current page, so on the first page "previous" asks for page 0, and on
// the last page "next" asks for the page after it.
void ReportPreviewWindow::ToolButton2Click(Component*) { goToPage(QRPreview1->pageNumber() - 1); }
void ReportPreviewWindow::ToolButton3Click(Component*) { goToPage(QRPreview1->pageNumber() + 1); }
void ReportPreviewWindow::ToolButton4Click(Component*) { goToPage(QRPreview1->pageCount()); }

// ---------------------------------------------------------------- printing and closing

std::string ReportPreviewWindow::printTitle() const {
  // A title set in the design wins. An empty one falls back to the caption plus " - " and the
  // program name and version.
  return design_.printTitle.empty() ? reportPrintTitle(caption()) : design_.printTitle;
}

void ReportPreviewWindow::ToolButton10Click(Component*) { PrinterSetupDialog1->execute(); }

void ReportPreviewWindow::ToolButton11Click(Component*) {
  // Cancel in the print dialog prints nothing.
  if (!PrintDialog1->execute()) return;
  // The title is this window's, taken now, and so are the pages shown when
  // they are printed; the print runs once the click has been handled, and
  // not at all when the window is gone by then.
  Application* app = application();
  // Without an application no print is queued.
  if (!app) return;
  // The title, the copies and, under printsShownPages, the pages shown now are captured at the
  // click. Otherwise the capture is null and the report is generated again.
  app->post([this, alive = std::weak_ptr<bool>(alive_), title = printTitle(), copies = PrintDialog1->copies(),
             shown = design_.printsShownPages ? QRPreview1->pages() : nullptr] {
    const auto living = alive.lock();
    // lock fails once alive_ is destroyed, and *living is false once the destructor has run.
    if (living && *living) print(shown.get(), title, copies);
  });
}

// A direct print has no shown pages, so it always generates the report anew.
bool ReportPreviewWindow::printReport(const std::string& title, int copies) { return print(nullptr, title, copies); }

bool ReportPreviewWindow::print(const ReportDocument* shown, const std::string& title, int copies) {
  // The title and copies are set on the report before either print path runs.
  QuickRep1->setTitle(title);
  QuickRep1->setCopies(copies);
  try {
    if (shown) QuickRep1->print(*shown);
    else QuickRep1->print();
  } catch (const PlatformError& error) {
    // A PlatformError becomes an error box and a false result. Other exceptions pass through.
    showError(error.what());
    return false;
  }
  return true;
}

void ReportPreviewWindow::showError(const std::string& text) {
  Application* app = application();
  // Without an application the text is thrown to the caller as a PlatformError.
  if (!app) throw PlatformError(text);
  app->messageBox(text, "Chyba", MessageButtons::Ok, MessageIcon::Error);
}

void ReportPreviewWindow::Button1Click(Component*) {
  // The pages are released before closing, and onClose then frees the window.
  releasePreview();
  close();
}

}  // namespace kvelbor
