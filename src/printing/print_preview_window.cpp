/*
 * Runs the print preview window for a journal. Its tool bar holds a sheet chooser, page, zoom and
 * print buttons, and hidden labels plus a spin edit that keep the window's state as text. Choosing
 * an entry sets pc and okno ("1" for a sheet, "0" for the statement) and shows one of two report
 * and preview pairs; the other pair is released and hidden. A SheetReportPair reads the choice,
 * the main window's journal data and the layout blocks through callbacks given at construction.
 * Page buttons, the counter, zoom and printing act only on the pair that okno names.
 */
#include "printing/print_preview_window.h"

#include <array>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "journal/icon_pictures.h"
#include "journal/layout_file.h"
#include "journal/main_window_port.h"
#include "journal/program_name.h"
#include "journal/window_fields.h"
#include "platform/text/integer_text.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"
#include "platform/ui/string_grid.h"

namespace kvelbor {

using namespace platform;

namespace {

// The tool bar's height in pixels; controls() gives the tool bar the full client width at this
// height.
constexpr int kToolBarHeight = 30;

// Pictures of the icon sets on the tool bar.
constexpr int kZoomPicture = 13;
constexpr int kPrinterSetupPicture = 12;
constexpr int kPrintPicture = 14;

// A tool button of the window's tool bar, with its hint.
ControlDescription toolButton(std::string_view name, std::string_view hint, std::string_view caption = {}) {
  return toolBarButton("ToolBar1", name, hint, caption);
}

// An invisible label whose caption holds one piece of the window's state as text. The starting
// values given in controls() are the state before any entry is chosen.
ControlDescription parameter(std::string_view name, std::string_view value) {
  return {.kind = ControlKind::Label, .name = name, .caption = value, .visible = false};
}

// width is the client width when build() runs. The hidden spin edit ds holds the statement's
// column page.
std::vector<ControlDescription> controls(int width) {
  return {
      {.kind = ControlKind::ToolBar, .name = "ToolBar1", .bounds = {0, 0, width, kToolBarHeight}},
      {.kind = ControlKind::Panel, .name = "Panel3", .bounds = {0, 0, 112, 24}, .parent = "ToolBar1",
       .bevelOuter = Bevel::None},
      {.kind = ControlKind::Label, .name = "Label2", .caption = "Volby náhledu:", .bounds = {4, 4, 108, 17},
       .font = {.size = 10, .style = fsBold, .color = clNavy}, .parent = "Panel3", .alignment = Alignment::Center},
      {.kind = ControlKind::ComboBox, .name = "ComboBox1", .bounds = {0, 0, 133, 21}, .parent = "ToolBar1",
       .tabStop = false},
      {.kind = ControlKind::Panel, .name = "stranky", .bounds = {0, 0, 73, 22},
       .font = {.size = 10, .style = fsBold, .color = clRed}, .parent = "ToolBar1", .bevelOuter = Bevel::None},
      toolButton("ToolButton1", "Přechod na první stránku", "|<"),
      toolButton("ToolButton2", "Přechod na předchozí stránku", "<"),
      toolButton("ToolButton3", "Přechod na další stránku", ">"),
      toolButton("ToolButton4", "Přechod na poslední stránku", ">|"),
      toolButton("ToolButton5", "Zvětšení / změnšení stránky"),
      toolButton("ToolButton10", "Nastavení vlastností tisku"),
      toolButton("ToolButton11", "Vytiskne stránku"),
      toolButton("Imagen2", "Přejít na předchozí list", "<<"),
      toolButton("Imagen1", "Přejít na další list", ">>"),
      {.kind = ControlKind::Button, .name = "Button1", .caption = "Zavřít", .bounds = {0, 0, 68, 22},
       .font = {.style = fsBold}, .parent = "ToolBar1", .hint = "Zavře náhled", .showHint = true,
       .isDefault = true},
      parameter("nahled", kPreviewing),
      parameter("tisklabel", "NE"),
      parameter("dph", "0"),
      parameter("dan", "0"),
      parameter("okno", "0"),
      parameter("pc", "0"),
      {.kind = ControlKind::SpinEdit, .name = "ds", .visible = false},
  };
}

// field is the Tsekce member that build() stores the menu item in, which is how markZoom and
// zoomClick find it again.
struct ZoomItem {
  MenuItem* Tsekce::*field;
  const char* name;
  const char* caption;
  int percent;  // 0: whole page, -1: page width
};
// build() adds these in this order and puts a separator before the 30% entry, so whole page and
// page width sit above the fixed percentages.
constexpr ZoomItem kZoomItems[] = {
    {&Tsekce::Celastranka1, "Celastranka1", "Celá stránka", 0},
    {&Tsekce::sirka1, "sirka1", "Na šířku stránky", -1},
    {&Tsekce::N301, "N301", "30%", 30},
    {&Tsekce::N501, "N501", "50%", 50},
    {&Tsekce::N751, "N751", "75%", 75},
    {&Tsekce::N1001, "N1001", "100%", 100},
    {&Tsekce::N1501, "N1501", "150%", 150},
    {&Tsekce::N2001, "N2001", "200%", 200},
};

// Gives nullopt when the dan caption is not an integer, so currentChoice falls back on the
// window's own journal; otherwise it gives whatever journalFor makes of the pair.
std::optional<Journal> journalOf(const std::string& dph, const std::string& dan) {
  std::int32_t item = 0;
  if (!tryParseInteger(dan, item)) return std::nullopt;
  return journalFor(dph, item);
}

}  // namespace

// For an entry "E" this gives "E - " followed by programNameVersion(); it is the print job's
// title.
std::string sheetPrintTitle(std::string_view entry) {
  return std::string(entry) + " - " + std::string(programNameVersion());
}

// Reads the main window's current state. The layout path is the program folder followed by
// kLayoutFileName.
SheetPreviewSetup printPreviewSetup(MainWindowPort& main) {
  SheetPreviewSetup setup;
  const int danItem = main.component<ComboBox>("dan").itemIndex();
  // An "ndph" of "0" gives "0" and any other text "1"; the dan combo's item 0 gives 0 and any
  // other index 1. A pair journalFor has no journal for gives NonPayerTaxBase.
  setup.journal = journalFor(main.stateText("ndph") == "0" ? "0" : "1", danItem == 0 ? 0 : 1)
                      .value_or(Journal::NonPayerTaxBase);
  setup.itemCount = main.stateText("pocetp");
  setup.layoutPath = main.programFolder() + std::string(kLayoutFileName);
  return setup;
}

Tsekce::Tsekce(MainWindowPort& main, SheetPreviewSetup setup)
    : Form(setup.name), main_(main), setup_(std::move(setup)), journal_(setup_.journal) {
  setCaption(setup_.caption);
  setBorderStyle(BorderStyle::Sizeable);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(948);
  setClientHeight(618);
  // The colour tells a window with print commands from a layout preview without them.
  setColor(setup_.printCommands ? clActiveBorder : clInactiveBorder);
  setKeyPreview(true);

  // The saved layouts, once; a missing file leaves every block as designed.
  if (!setup_.liveLayout && std::filesystem::exists(std::filesystem::u8path(setup_.layoutPath)))
    mirror_ = loadLayoutFile(setup_.layoutPath);

  std::int32_t items = 0;
  // Item count text that is not an integer gives 0 here. It is clamped only at the later check,
  // after the chooser has been filled from the unparsed text.
  itemCount_ = tryParseInteger(setup_.itemCount, items) ? items : 0;

  // Must run before the lines below, which act on controls that build() creates and binds.
  build();
  // The dph and dan captions carry the journal, so currentChoice() can read it back through
  // journalOf.
  dph->setCaption(std::string(journalInfo(journal_).ndph));
  dan->setCaption(std::to_string(journalInfo(journal_).danItem));
  // A "vzhledf" of "2" picks the second icon set; any other value picks the first.
  ToolBar1->setImages(main.stateText("vzhledf") == "2" ? ImageList2 : ImageList1);
  ToolButton10->setVisible(setup_.printCommands);
  ToolButton11->setVisible(setup_.printCommands);
  ToolBar1->arrange();

  // The chooser: the variant's sheets, then the statement; empty for an item
  // count the journal cannot have.
  const JournalInfo& info = journalInfo(journal_);
  // With no column set the chooser stays empty, so ComboBox1Change never shows anything.
  if (const auto set = columnSetFor(info.ndph, info.danItem, setup_.itemCount)) {
    for (const std::string& entry : sheetEntries(columnSetInfo(*set), windowFieldReader(main.form())))
      ComboBox1->items().add(entry);
  }
  // Any count outside 3..8 becomes 3, including a failed parse's 0; for example 12 becomes 3.
  if (itemCount_ < 3 || itemCount_ > 8) itemCount_ = 3;

  // The reports call these lambdas each time they generate, so they see the current labels, the
  // main window's grid and the live or mirrored layout.
  reports_ = std::make_unique<SheetReportPair>(
      *this, SheetSources{[this] { return currentChoice(); }, [this](Journal j) { return journalView(j); },
                          [this](LayoutBlockId id) {
                            return setup_.liveLayout ? setup_.liveLayout(id) : mirror_.block(id);
                          }});
}

// Posted print jobs hold a weak pointer to this flag and do nothing once it is false.
Tsekce::~Tsekce() { *alive_ = false; }

void Tsekce::build() {
  ImageList1 = &make<ImageList>("ImageList1");
  ImageList2 = &make<ImageList>("ImageList2");
  fillIconSet(*ImageList1, 1);
  fillIconSet(*ImageList2, 2);

  // clientWidth() is 948 here, because the constructor sets it before calling build().
  const BuiltControls built = buildControls(*this, controls(clientWidth()));
  // Each member used later must be bound here; a name missing from controls() would leave its
  // member unset.
  built.bind(ToolBar1, "ToolBar1")
      .bind(Panel3, "Panel3")
      .bind(Label2, "Label2")
      .bind(ComboBox1, "ComboBox1")
      .bind(stranky, "stranky")
      .bind(ToolButton1, "ToolButton1")
      .bind(ToolButton2, "ToolButton2")
      .bind(ToolButton3, "ToolButton3")
      .bind(ToolButton4, "ToolButton4")
      .bind(ToolButton5, "ToolButton5")
      .bind(ToolButton10, "ToolButton10")
      .bind(ToolButton11, "ToolButton11")
      .bind(Imagen2, "Imagen2")
      .bind(Imagen1, "Imagen1")
      .bind(Button1, "Button1")
      .bind(nahled, "nahled")
      .bind(tisklabel, "tisklabel")
      .bind(dph, "dph")
      .bind(dan, "dan")
      .bind(okno, "okno")
      .bind(pc, "pc")
      .bind(ds, "ds");
  ToolBar1->setFlat(true);
  ToolBar1->setAlign(Align::Top);
  // The column page of the statement. Imagen1Click, Imagen2Click and ShowStatementReport keep it
  // within statementColumnPages.
  ds->setMinValue(0);
  ds->setMaxValue(2);
  ds->setValue(0);
  // The column page arrows stay off until a statement is shown whose journal has more than one
  // column page.
  Imagen1->setEnabled(false);
  Imagen2->setEnabled(false);

  PopupMenu1 = &make<PopupMenu>("PopupMenu1");
  MenuItem& root = PopupMenu1->items();
  for (const ZoomItem& z : kZoomItems) {
    // Places the separator between the two fit modes and the fixed percentages.
    if (z.percent == 30) root.addSeparator("cara");
    MenuItem& item = root.add(z.name, z.caption);
    // Stores the item in its member, so showPrepared can pass sirka1 or N1001 to zoomClick.
    this->*z.field = &item;
    item.onClick = [this, &item](Component*) { zoomClick(&item); };
  }
  ToolButton5->setStyle(ToolButtonStyle::DropDown);
  ToolButton5->setImageIndex(kZoomPicture);
  // The zoom menu opens from the button's arrow and by a right click on it.
  ToolButton5->setDropdownMenu(PopupMenu1);
  ToolButton5->setPopupMenu(PopupMenu1);
  ToolButton10->setImageIndex(kPrinterSetupPicture);
  ToolButton11->setImageIndex(kPrintPicture);

  ComboBox1->onChange = [this](Component* sender) { ComboBox1Change(sender); };
  ToolButton1->onClick = [this](Component* sender) { ToolButton1Click(sender); };
  ToolButton2->onClick = [this](Component* sender) { ToolButton2Click(sender); };
  ToolButton3->onClick = [this](Component* sender) { ToolButton3Click(sender); };
  ToolButton4->onClick = [this](Component* sender) { ToolButton4Click(sender); };
  ToolButton10->onClick = [this](Component* sender) { ToolButton10Click(sender); };
  ToolButton11->onClick = [this](Component* sender) { ToolButton11Click(sender); };
  Imagen1->onClick = [this](Component* sender) { Imagen1Click(sender); };
  Imagen2->onClick = [this](Component* sender) { Imagen2Click(sender); };
  Button1->onClick = [this](Component* sender) { Button1Click(sender); };
  // Arranged again after the dropdown style and images have changed the buttons.
  ToolBar1->arrange();

  // The page area fills the window below the tool bar.
  for (ReportPreview** control : {&QRPreview1, &QRPreview2}) {
    *control = &make<ReportPreview>(control == &QRPreview1 ? "QRPreview1" : "QRPreview2");
    (*control)->setVisible(false);
    (*control)->setAlign(Align::Client);
    // A page that cannot be drawn is told once, when it is turned to.
    (*control)->onPageError = [this, control](Component*) { showError((*control)->pageError()); };
  }
  PrintDialog1 = &make<PrintDialog>("PrintDialog1");
  PrinterSetupDialog1 = &make<PrinterSetupDialog>("PrinterSetupDialog1");

  // setKeyPreview(true) in the constructor lets the form see Escape before the focused control
  // does.
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  // Both pairs give up their pages. Only windows set up for it call main_.zakazClick, and Free has
  // the window freed on close.
  onClose = [this](Component*, CloseAction& action) {
    releasePages(*QRPreview1, QuickRep1());
    releasePages(*QRPreview2, QuickRep2());
    if (setup_.enablesCommandsOnClose) main_.zakazClick(this);
    action = CloseAction::Free;
  };
}

// ---------------------------------------------------------------- what a generation reads

SheetChoice Tsekce::currentChoice() const {
  // Rebuilt from the label captions on every call, so it reflects the latest ComboBox1Change.
  SheetChoice choice;
  choice.journal = journalOf(dph->caption(), dan->caption()).value_or(journal_);
  std::int32_t position = -1;
  // A pc caption that is not an integer gives position -1.
  choice.position = tryParseInteger(pc->caption(), position) ? position : -1;
  choice.columnPage = ds->value();
  return choice;
}

// Built fresh on each call from the main window: the grid named by the journal's info, its field
// reader and SaveDialog1's file name.
JournalView Tsekce::journalView(Journal journal) const {
  JournalView view;
  view.journal = journal;
  view.itemCount = itemCount_;
  view.grid = &main_.component<StringGrid>(journalInfo(journal).grid);
  view.fields = windowFieldReader(main_.form());
  view.documentName = main_.component<SaveDialog>("SaveDialog1").fileName();
  return view;
}

// ---------------------------------------------------------------- showing

void Tsekce::ComboBox1Change(Component*) {
  // An index of -1 means nothing is chosen, so nothing is shown or changed.
  const int index = ComboBox1->itemIndex();
  if (index < 0) return;
  // The statement is the last entry, whatever a column is called.
  const bool statement = index == ComboBox1->items().count() - 1;
  // The entries are the columns the journal had when the window opened; a
  // column that its item count has dropped since is not picked, and what
  // is shown stays.
  const int items = currentItemCount();
  // When the current item count gives the journal fewer amount columns than the chosen index, the
  // sheet is refused; for example, index 6 with only 5 columns.
  if (!statement && index >= static_cast<int>(journalColumnSet(journal_, items).amountColumns.size())) {
    const std::string title = ComboBox1->items().item(index);
    // Puts the chooser back on the entry shown now, or on -1 when nothing is shown.
    ComboBox1->setItemIndex(shownEntry());
    if (Application* app = application())
      app->messageBox("Deník nyní nemá sloupec „" + title + "“ (počet položek je " + std::to_string(items) +
                          "), jeho list proto nelze zobrazit.",
                      "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  // Set before showing, because the report reads the position through currentChoice().
  pc->setCaption(std::to_string(index));
  if (statement) {
    // okno must change before showing: activePreview, activeReport and the page counter all key on
    // it.
    okno->setCaption("0");
    ShowStatementReport();
  } else {
    okno->setCaption("1");
    ShowSheetReport();
  }
}

// Gives -1 when no preview has pages. For the statement it gives the last index; otherwise it
// gives the position stored in pc.
int Tsekce::shownEntry() const {
  const ReportPreview* shown = activePreview();
  if (!shown || !shown->pages()) return -1;
  if (shown == QRPreview2) return ComboBox1->items().count() - 1;
  std::int32_t position = -1;
  return tryParseInteger(pc->caption(), position) ? position : -1;
}

void Tsekce::showError(const std::string& text) {
  if (Application* app = application()) app->messageBox(text, "Chyba", MessageButtons::Ok, MessageIcon::Error);
}

// Clears both the control's pages and the report's own, so neither keeps the other's pages.
void Tsekce::releasePages(ReportPreview& control, Report& report) {
  control.clearPages();
  report.clearPages();
}

// Returns false after an error has been shown; the callers then skip the zoom and the move to page
// 1.
bool Tsekce::preview(Report& report, ReportPreview& control) {
  // The pages picked before, and what they were drawn from, go first.
  releasePages(control, report);
  try {
    report.preview();
  } catch (const std::exception& error) {
    releasePages(control, report);
    // Rewrites the counter for the cleared pages before the error box appears.
    writePageCounter();
    showError(error.what());
    return false;
  }
  control.setPages(report.pages());
  return true;
}

// Uses the main window's "pocetp" when it is an integer from 3 to 8; otherwise it keeps the last
// count.
int Tsekce::currentItemCount() const {
  std::int32_t items = 0;
  if (!tryParseInteger(main_.stateText("pocetp"), items) || items < 3 || items > 8) return itemCount_;
  return items;
}

// A statement without records keeps its current zoom; in every case the preview then turns to page
// 1.
void Tsekce::showPrepared(bool sheet) {
  // A report with records at page width; a sheet without any at 100 %.
  if (reports_->recordCount() > 0)
    zoomClick(sirka1);
  else if (sheet)
    zoomClick(N1001);
  // This does nothing unless tisklabel reads "NE".
  ToolButton1Click(this);
}

void Tsekce::ShowSheetReport() {
  // Refreshed before generating, so the sheet and the column check in ComboBox1Change use the same
  // count.
  itemCount_ = currentItemCount();
  // Only one pair holds pages at a time; the statement's pages are dropped before the sheet is
  // made.
  releasePages(*QRPreview2, QuickRep2());
  QRPreview2->setVisible(false);
  QRPreview1->setVisible(true);
  Imagen1->setEnabled(false);
  Imagen2->setEnabled(false);
  if (!preview(QuickRep1(), *QRPreview1)) return;
  showPrepared(true);
}

void Tsekce::ShowStatementReport() {
  // A column page the journal no longer has is not shown: its last one is.
  itemCount_ = currentItemCount();
  // For example, with 2 column pages last is 1, so a ds of 2 drops to 1.
  const int last = statementColumnPages(journal_, itemCount_) - 1;
  if (ds->value() > last) ds->setValue(last);
  releasePages(*QRPreview1, QuickRep1());
  QRPreview1->setVisible(false);
  QRPreview2->setVisible(true);
  // Runs before the preview, so the arrows match the count even when generating fails.
  UpdateColumnPageArrows();
  if (!preview(QuickRep2(), *QRPreview2)) return;
  showPrepared(false);
}

void Tsekce::UpdateColumnPageArrows() {
  const bool pages = statementColumnPages(journal_, itemCount_) > 1;
  Imagen1->setEnabled(pages);
  Imagen2->setEnabled(pages);
}

// Imagen1 (">>") moves one column page forward; at the last page the statement is only redrawn.
void Tsekce::Imagen1Click(Component*) {
  const int last = statementColumnPages(journal_, currentItemCount()) - 1;
  if (ds->value() < last) ds->setValue(ds->value() + 1);
  ShowStatementReport();
}

// Imagen2 ("<<") moves one column page back, never below 0.
void Tsekce::Imagen2Click(Component*) {
  if (ds->value() > 0) ds->setValue(ds->value() - 1);
  ShowStatementReport();
}

// ---------------------------------------------------------------- pages and zoom

ReportPreview* Tsekce::activePreview() const {
  // okno starts as "0", so before any choice this returns the statement preview without pages;
  // every caller checks pages().
  if (okno->caption() == "0") return QRPreview2;
  if (okno->caption() == "1") return QRPreview1;
  return nullptr;
}

Report* Tsekce::activeReport() const {
  if (okno->caption() == "0") return &QuickRep2();
  if (okno->caption() == "1") return &QuickRep1();
  return nullptr;
}

// Writes only while nahled reads kPreviewing. Page 2 of 5, for example, reads "2 / 5".
void Tsekce::writePageCounter() {
  if (nahled->caption() != kPreviewing) return;
  ReportPreview* control = activePreview();
  if (!control || !control->pages()) {
    stranky->setCaption({});
    return;
  }
  stranky->setCaption(std::to_string(control->pageNumber()) + " / " + std::to_string(control->pageCount()));
}

// Each page button acts only when tisklabel reads "NE" and the active preview has pages.
void Tsekce::ToolButton1Click(Component*) {
  ReportPreview* control = activePreview();
  if (tisklabel->caption() != "NE" || !control || !control->pages()) return;
  control->setPageNumber(1);
  writePageCounter();
}
void Tsekce::ToolButton2Click(Component*) {
  ReportPreview* control = activePreview();
  if (tisklabel->caption() != "NE" || !control || !control->pages()) return;
  control->setPageNumber(control->pageNumber() - 1);
  writePageCounter();
}
void Tsekce::ToolButton3Click(Component*) {
  ReportPreview* control = activePreview();
  if (tisklabel->caption() != "NE" || !control || !control->pages()) return;
  control->setPageNumber(control->pageNumber() + 1);
  writePageCounter();
}
void Tsekce::ToolButton4Click(Component*) {
  ReportPreview* control = activePreview();
  if (tisklabel->caption() != "NE" || !control || !control->pages()) return;
  control->setPageNumber(control->pageCount());
  writePageCounter();
}

// Checks only the entry equal to marked; a null or unknown item unchecks every entry.
void Tsekce::markZoom(MenuItem* marked) {
  for (const ZoomItem& z : kZoomItems) (this->*z.field)->setChecked(this->*z.field == marked);
}

// Without an active preview nothing is zoomed, but the menu still marks the item.
void Tsekce::zoomClick(MenuItem* item) {
  if (ReportPreview* control = activePreview()) {
    for (const ZoomItem& z : kZoomItems) {
      if (this->*z.field != item) continue;
      if (z.percent == 0) control->zoomToFit();
      else if (z.percent < 0) control->zoomToWidth();
      else control->setZoom(z.percent);
    }
  }
  markZoom(item);
}

// ---------------------------------------------------------------- printing and closing

void Tsekce::ToolButton10Click(Component*) {
  // Opens only when print commands are on and okno names a report.
  if (setup_.printCommands && activeReport()) PrinterSetupDialog1->execute();
}

void Tsekce::ToolButton11Click(Component*) {
  ReportPreview* control = activePreview();
  if (!setup_.printCommands || !control || !control->pages()) return;
  if (!PrintDialog1->execute()) return;
  // The title is the statement's entry name or the chosen sheet's chooser text.
  const std::string entry = okno->caption() == "0" ? std::string(kStatementEntry) : ComboBox1->text();
  // The job runs once the click has been handled, and not at all when the window is gone by then.
  Application* app = application();
  // Without an application nothing is posted, so the dialog's choice is dropped.
  if (!app) return;
  // It prints the pages shown now, with the copies chosen in the dialog;
  // then the preview shows them from page 1, as preparing them did.
  app->post([this, alive = std::weak_ptr<bool>(alive_), title = sheetPrintTitle(entry), copies = PrintDialog1->copies(),
             report = activeReport(), document = control->pages(), sheet = okno->caption() == "1"] {
    const auto living = alive.lock();
    // Skips the job once the window is destroyed or its destructor has cleared the flag.
    if (!living || !*living) return;
    printReport(*report, document.get(), title, copies);
    // Resets zoom and page only when the same pages are still shown. A matching report means okno
    // is "0" or "1", so activePreview() is not null here.
    if (activeReport() == report && activePreview()->pages() == document) showPrepared(sheet);
  });
}

// Passes no document, so the report prints through its own print() rather than the pages shown.
bool Tsekce::printActiveReport(const std::string& title, int copies) {
  Report* report = activeReport();
  return report && printReport(*report, nullptr, title, copies);
}

bool Tsekce::printReport(Report& report, const ReportDocument* shown, const std::string& title, int copies) {
  report.setTitle(title);
  report.setCopies(copies);
  try {
    if (shown) report.print(*shown);
    else report.print();
  } catch (const std::exception& error) {
    Application* app = application();
    // With no application to show a message, the error goes to the caller.
    if (!app) throw;
    app->messageBox(error.what(), "Chyba", MessageButtons::Ok, MessageIcon::Error);
    return false;
  }
  return true;
}

void Tsekce::Button1Click(Component*) { close(); }

// Returns null and opens nothing while the program is locked. The window is made by the main form.
Tsekce* openPrintPreview(MainWindowPort& main) {
  if (main.programLocked()) return nullptr;
  Tsekce& window = main.form().make<Tsekce>(main, printPreviewSetup(main));
  // Lets the record windows close this preview; the window keeps the enrolment it is given.
  window.keepEnrolment(main.recordWindows().enrol([&window] { window.close(); }));
  window.show();
  return &window;
}

// Opens a preview owned by owner that reads layouts() on every generation, so it follows unsaved
// layout changes.
Tsekce* openLayoutPreview(MainWindowPort& main, Form& owner, Journal journal,
                          std::function<const LayoutSet&()> layouts) {
  if (main.programLocked()) return nullptr;
  SheetPreviewSetup setup;
  setup.name = "nahled";
  setup.caption = "Vzhled stránky - Náhled před tiskem";
  setup.journal = journal;
  setup.itemCount = main.stateText("pocetp");
  // With liveLayout set, the constructor skips the layout file entirely.
  setup.liveLayout = [layouts = std::move(layouts)](LayoutBlockId id) { return layouts().block(id); };
  // Hides the print buttons and leaves zakazClick uncalled on close.
  setup.printCommands = false;
  setup.enablesCommandsOnClose = false;
  Tsekce& window = owner.make<Tsekce>(main, std::move(setup));
  window.keepEnrolment(main.recordWindows().enrol([&window] { window.close(); }));
  window.show();
  return &window;
}

}  // namespace kvelbor
