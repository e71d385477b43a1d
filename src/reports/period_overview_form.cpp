/*
 * Builds the period overview window from a layout chosen by the column set. formControls places a
 * caption label and a result panel per layout row inside Panel1, then a separator, a button strip
 * and hidden labels for the month number, the month name and the no-records message. The
 * constructor binds these and keeps the row controls in layout order, so index i of captionLabels
 * and of resultPanels is one row. A month pick sums that month through monthSums into the panels.
 * Preview and print both fill a PeriodOverviewPage through writePageInputs. Tobdobibez and
 * Tobdobipon accept only their own sets.
 */
#include "reports/period_overview_form.h"

#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "platform/ui/label.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kClientWidth = 284;
// Each result row sits 24 pixels below the one before.
constexpr int kRowPitch = 24;
constexpr int kResultsTop = 32;

// The form's controls: the month choice, a caption and a result panel a row
// of the layout, the separator and the buttons, and the hidden fields.
std::vector<ControlDescription> formControls(const PeriodOverviewLayout& layout) {
  const int rowCount = static_cast<int>(layout.rows.size());
  // With 3 rows, resultsHeight is 3 * 24 + 4 = 76 and the separator top is 32 + 76 + 3 = 111.
  // Panel2 then starts at 114 and takes the rest of the client height.
  const int resultsHeight = rowCount * kRowPitch + 4;
  const int separatorTop = kResultsTop + resultsHeight + 3;
  std::vector<ControlDescription> controls = {
      {.kind = ControlKind::Label,
       .name = "Label1",
       .caption = "Výběr období:",
       .bounds = {8, 10, 90, 13},
       .font = {.style = fsBold, .color = clNavy}},
      {.kind = ControlKind::ComboBox, .name = "ComboBox1", .bounds = {104, 6, 172, 21}, .tabStop = false},
      {.kind = ControlKind::Panel,
       .name = "Panel1",
       .bounds = {4, kResultsTop, kClientWidth - 8, resultsHeight},
       .bevelOuter = Bevel::Lowered},
  };
  for (int i = 0; i < rowCount; ++i) {
    const PeriodRowLayout& row = layout.rows[static_cast<std::size_t>(i)];
    // A row without a fixed caption shows its own label name until captionRows writes the real
    // caption.
    controls.push_back({.kind = ControlKind::Label,
                        .name = row.captionLabel,
                        .caption = row.fixedCaption.empty() ? row.captionLabel : row.fixedCaption,
                        .bounds = {8, 8 + i * kRowPitch, 124, 13},
                        .font = {.style = fsBold, .color = clWindowText},
                        .parent = "Panel1"});
    // The panel is 21 pixels tall and starts 4 pixels above its 13-pixel caption, so the two line
    // up across the row.
    ControlDescription result{.kind = ControlKind::Panel,
                              .name = row.resultPanel,
                              .bounds = {134, 4 + i * kRowPitch, 135, 21},
                              .parent = "Panel1",
                              .alignment = Alignment::Left,
                              .bevelOuter = Bevel::Lowered};
    // Emphasised rows start red and bold; captionRows can restyle them later.
    if (row.emphasised) result.font = {.style = fsBold, .color = clRed};
    controls.push_back(result);
  }
  const ControlDescription rest[] = {
      {.kind = ControlKind::Shape, .name = "Shape1", .bounds = {0, separatorTop, kClientWidth, 3}},
      {.kind = ControlKind::Panel,
       .name = "Panel2",
       .bounds = {0, separatorTop + 3, kClientWidth, layout.clientHeight - separatorTop - 3},
       .bevelOuter = Bevel::None},
      {.kind = ControlKind::Button,
       .name = "Button1",
       .caption = "Náhled",
       .bounds = {8, 4, 84, 25},
       .parent = "Panel2"},
      {.kind = ControlKind::Button,
       .name = "Button2",
       .caption = "Tisk",
       .bounds = {100, 4, 84, 25},
       .parent = "Panel2"},
      {.kind = ControlKind::Button,
       .name = "Button3",
       .caption = "Ok",
       .bounds = {192, 4, 84, 25},
       .font = {.style = fsBold, .color = clWindowText},
       .parent = "Panel2"},
      {.kind = ControlKind::Panel, .name = "skryteveci", .visible = false},
      {.kind = ControlKind::Label, .name = "mesic", .caption = "mesic", .parent = "skryteveci"},
      {.kind = ControlKind::Label, .name = "nazevmesice", .caption = "nazevmesice", .parent = "skryteveci"},
      {.kind = ControlKind::Label, .name = "chyba", .caption = "chyba", .parent = "skryteveci"},
  };
  controls.insert(controls.end(), std::begin(rest), std::end(rest));
  return controls;
}

}  // namespace

PeriodOverviewForm::PeriodOverviewForm(MainWindowPort& main, ColumnSet set)
    : Form(std::string(periodOverviewLayout(set).form).substr(1)), main_(main), set_(set) {
  const PeriodOverviewLayout& layout = periodOverviewLayout(set);
  setCaption("Přehled Kč za určité období");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(kClientWidth);
  setClientHeight(layout.clientHeight);
  setKeyPreview(true);

  const BuiltControls built = buildControls(*this, formControls(layout));
  built.bind(Label1, "Label1")
      .bind(ComboBox1, "ComboBox1")
      .bind(Panel1, "Panel1")
      .bind(Shape1, "Shape1")
      .bind(Panel2, "Panel2")
      .bind(Button1, "Button1")
      .bind(Button2, "Button2")
      .bind(Button3, "Button3")
      .bind(skryteveci, "skryteveci")
      .bind(mesic, "mesic")
      .bind(nazevmesice, "nazevmesice")
      .bind(chyba, "chyba");
  // Pushed in layout order; captionRows, ComboBox1Change and writePageInputs all pair entries by
  // index.
  for (const PeriodRowLayout& row : layout.rows) {
    captionLabels.push_back(&built.get<Label>(row.captionLabel));
    resultPanels.push_back(&built.get<Panel>(row.resultPanel));
  }
  ComboBox1->setDropDownCount(12);
  for (std::string_view month : monthNames()) ComboBox1->items().add(std::string(month));
  ComboBox1->onChange = [this](Component* sender) { ComboBox1Change(sender); };
  ComboBox1->onExit = [this](Component* sender) { ComboBox1Exit(sender); };
  Shape1->setBrushColor(clBlack);
  Shape1->setPenColor(clBlack);
  Button1->onClick = [this](Component* sender) { Button1Click(sender); };
  Button2->onClick = [this](Component* sender) { Button2Click(sender); };
  Button3->onClick = [this](Component* sender) { Button3Click(sender); };
  // Used only by the print handler.
  PrintDialog1 = &make<PrintDialog>("PrintDialog1");

  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
  // Fired at the end of the constructor, so Náhled and Tisk start disabled until a month has been
  // summed.
  onCreate = [this](Component*) { setReportButtons(false); };
  fire(onCreate, this);
}

void PeriodOverviewForm::captionRows(const std::vector<PeriodRow>& rows) {
  // Bounded by both sizes, so surplus rows or labels are left untouched.
  for (std::size_t i = 0; i < rows.size() && i < captionLabels.size(); ++i) {
    captionLabels[i]->setCaption(rows[i].caption);
    Font font = resultPanels[i]->font();
    font.setColor(rows[i].emphasised ? clRed : clBlack);
    // Only the bold bit is switched; other style bits stay as the panel had them.
    font.setStyle(rows[i].emphasised ? font.style() | fsBold : font.style() & ~fsBold);
    resultPanels[i]->setFont(font);
  }
}

const StringGrid& PeriodOverviewForm::journal() const {
  // The grid is looked up by name on the main form at every call, so each sum reads the journal as
  // it is now.
  return namedComponent<StringGrid>(main_.form(), columnSetInfo(set_).grid);
}

void PeriodOverviewForm::setReportButtons(bool enabled) {
  Button1->setEnabled(enabled);
  Button2->setEnabled(enabled);
}

void PeriodOverviewForm::emptyResults() {
  for (Panel* panel : resultPanels) panel->setCaption("");
}

void PeriodOverviewForm::ComboBox1Change(Component*) {
  emptyResults();
  // itemIndex is -1 when nothing is selected, giving month 0 and a return with the panels already
  // emptied. Picking the third entry gives month 3.
  const int month = ComboBox1->itemIndex() + 1;
  if (month < 1) return;
  mesic->setCaption(std::to_string(month));
  // Focus leaves the month list before the sums and any message box.
  ComboBox1Exit();

  const std::string name(monthNames()[static_cast<std::size_t>(month - 1)]);
  nazevmesice->setCaption(name);
  // The message is stored in the hidden label and read back for the message box.
  chyba->setCaption(noRecordsMessage(name));

  // Every value is read before any is shown: an amount that is no number
  // leaves the panels empty and nothing to print.
  std::optional<std::vector<std::string>> sums;
  // If summing throws, the report buttons are disabled so empty panels cannot be previewed or
  // printed, and the error goes on to the caller.
  try {
    sums = monthSums(set_, journal(), month);
  } catch (...) {
    setReportButtons(false);
    throw;
  }
  // No value means the month has no records.
  if (!sums) {
    setReportButtons(false);
    // The message needs an application, but the buttons are disabled either way.
    if (Application* app = application())
      app->messageBox(chyba->caption(), std::string(kNoRecordsCaption), MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  for (std::size_t i = 0; i < resultPanels.size() && i < sums->size(); ++i) resultPanels[i]->setCaption((*sums)[i]);
  setReportButtons(true);
}

void PeriodOverviewForm::ComboBox1Exit(Component*) {
  // Tries Náhled, Tisk and Ok in that order; if none can take focus, the focus stays where it is.
  for (Button* button : {Button1, Button2, Button3})
    if (button->canFocus()) {
      setActiveControl(button);
      return;
    }
}

void PeriodOverviewForm::writePageInputs(PeriodOverviewPage& page) const {
  // Captions are reread from the main window at each call and paired by index with the current
  // amounts in the result panels.
  const std::vector<PeriodRow> rows = periodRows(set_, windowFieldReader(main_.form()));
  std::vector<PeriodOverviewPage::Row> inputs;
  for (std::size_t i = 0; i < rows.size(); ++i) inputs.push_back({rows[i].caption, resultPanels[i]->caption()});
  page.writeInputs(periodPageCaption(nazevmesice->caption()), nazevmesice->caption(), inputs);
}

void PeriodOverviewForm::Button1Click(Component*) {
  // The preview page is enrolled with the main window's record windows before its inputs are
  // written. The icon set is the caption of the main window's vzhledf label.
  openReportPreview<PeriodOverviewPage>(
      *this,
      [this](PeriodOverviewPage& page) {
        page.enrolWith(main_.recordWindows());
        writePageInputs(page);
      },
      set_, main_.component<platform::Label>("vzhledf").caption());
}

void PeriodOverviewForm::Button2Click(Component*) {
  Application* app = application();
  // Direct printing needs the application object, so without one this throws before any page is
  // made.
  if (!app) throw std::logic_error("The period overview prints only as part of an application.");
  printReportDirectly<PeriodOverviewPage>(
      *app, *PrintDialog1, [this](PeriodOverviewPage& page) { writePageInputs(page); }, set_, main_.component<platform::Label>("vzhledf").caption());
}

void PeriodOverviewForm::Button3Click(Component*) { close(); }

Tobdobibez::Tobdobibez(MainWindowPort& main, ColumnSet set) : PeriodOverviewForm(main, set) {
  // Only these two sets, whose layouts this window serves as Tobdobibez, are accepted.
  if (set != ColumnSet::NonPayerTaxBase3 && set != ColumnSet::NonPayerNonTax)
    throw std::logic_error("Tobdobibez serves the three-item and the non-tax journals of a non-payer");
}

Tobdobipon::Tobdobipon(MainWindowPort& main, ColumnSet set) : PeriodOverviewForm(main, set) {
  if (set != ColumnSet::PayerTaxBase && set != ColumnSet::PayerNonTax)
    throw std::logic_error("Tobdobipon serves the payer journals");
}

}  // namespace kvelbor
