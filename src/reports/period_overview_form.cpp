#include "reports/period_overview_form.h"

#include <optional>
#include <stdexcept>

#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "platform/ui/label.h"
#include "platform/ui/application.h"
#include "platform/ui/events.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kClientWidth = 284;
constexpr int kRowPitch = 24;
constexpr int kResultsTop = 32;

Font boldFont(const Control& control, Color color) {
  Font font = control.font();
  font.setStyle(fsBold);
  font.setColor(color);
  return font;
}

}  // namespace

PeriodOverviewForm::PeriodOverviewForm(MainWindowPort& main, ColumnSet set)
    : Form(std::string(periodOverviewLayout(set).form).substr(1)), main_(main), set_(set) {
  const PeriodOverviewLayout& layout = periodOverviewLayout(set);
  const int rowCount = static_cast<int>(layout.rows.size());
  setCaption("Přehled Kč za určité období");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(kClientWidth);
  setClientHeight(layout.clientHeight);
  setKeyPreview(true);

  Label1 = &make<Label>("Label1");
  Label1->setCaption("Výběr období:");
  Label1->setBounds(8, 10, 90, 13);
  Label1->setFont(boldFont(*Label1, clNavy));

  ComboBox1 = &make<ComboBox>("ComboBox1");
  ComboBox1->setBounds(104, 6, 172, 21);
  ComboBox1->setTabStop(false);
  ComboBox1->setDropDownCount(12);
  for (std::string_view month : monthNames()) ComboBox1->items().add(std::string(month));
  ComboBox1->onChange = [this](Component* sender) { ComboBox1Change(sender); };
  ComboBox1->onExit = [this](Component* sender) { ComboBox1Exit(sender); };

  Panel1 = &make<Panel>("Panel1");
  Panel1->setCaption("");
  Panel1->setBounds(4, kResultsTop, kClientWidth - 8, rowCount * kRowPitch + 4);
  Panel1->setBevelOuter(Bevel::Lowered);
  for (int i = 0; i < rowCount; ++i) {
    const PeriodRowLayout& row = layout.rows[static_cast<std::size_t>(i)];
    Label& caption = make<Label>(std::string(row.captionLabel));
    caption.setParent(Panel1);
    caption.setCaption(row.fixedCaption.empty() ? std::string(row.captionLabel) : std::string(row.fixedCaption));
    caption.setBounds(8, 8 + i * kRowPitch, 124, 13);
    caption.setFont(boldFont(caption, clWindowText));
    captionLabels.push_back(&caption);

    Panel& result = make<Panel>(std::string(row.resultPanel));
    result.setParent(Panel1);
    result.setCaption("");
    result.setBounds(134, 4 + i * kRowPitch, 135, 21);
    result.setBevelOuter(Bevel::Lowered);
    result.setAlignment(Alignment::Left);
    if (row.emphasised) result.setFont(boldFont(result, clRed));
    resultPanels.push_back(&result);
  }

  const int separatorTop = kResultsTop + Panel1->height() + 3;
  Shape1 = &make<Shape>("Shape1");
  Shape1->setBounds(0, separatorTop, kClientWidth, 3);
  Shape1->setBrushColor(clBlack);
  Shape1->setPenColor(clBlack);

  Panel2 = &make<Panel>("Panel2");
  Panel2->setCaption("");
  Panel2->setBevelOuter(Bevel::None);
  Panel2->setBounds(0, separatorTop + 3, kClientWidth, layout.clientHeight - separatorTop - 3);
  const auto button = [this](const char* name, const char* caption, int left) {
    Button& made = make<Button>(name);
    made.setParent(Panel2);
    made.setCaption(caption);
    made.setBounds(left, 4, 84, 25);
    return &made;
  };
  Button1 = button("Button1", "Náhled", 8);
  Button2 = button("Button2", "Tisk", 100);
  Button3 = button("Button3", "Ok", 192);
  Button3->setFont(boldFont(*Button3, clWindowText));
  Button1->onClick = [this](Component* sender) { Button1Click(sender); };
  Button2->onClick = [this](Component* sender) { Button2Click(sender); };
  Button3->onClick = [this](Component* sender) { Button3Click(sender); };

  PrintDialog1 = &make<PrintDialog>("PrintDialog1");

  skryteveci = &make<Panel>("skryteveci");
  skryteveci->setVisible(false);
  const auto hidden = [this](const char* name) {
    Label& label = make<Label>(name);
    label.setParent(skryteveci);
    label.setCaption(name);
    return &label;
  };
  mesic = hidden("mesic");
  nazevmesice = hidden("nazevmesice");
  chyba = hidden("chyba");

  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
  onCreate = [this](Component*) { setReportButtons(false); };
  fire(onCreate, this);
}

void PeriodOverviewForm::captionRows(const std::vector<PeriodRow>& rows) {
  for (std::size_t i = 0; i < rows.size() && i < captionLabels.size(); ++i) {
    captionLabels[i]->setCaption(rows[i].caption);
    Font font = resultPanels[i]->font();
    font.setColor(rows[i].emphasised ? clRed : clBlack);
    font.setStyle(rows[i].emphasised ? font.style() | fsBold : font.style() & ~fsBold);
    resultPanels[i]->setFont(font);
  }
}

const StringGrid& PeriodOverviewForm::journal() const {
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
  const int month = ComboBox1->itemIndex() + 1;
  if (month < 1) return;
  mesic->setCaption(std::to_string(month));
  ComboBox1Exit();

  const std::string name(monthNames()[static_cast<std::size_t>(month - 1)]);
  nazevmesice->setCaption(name);
  chyba->setCaption(noRecordsMessage(name));

  // Every value is read before any is shown: an amount that is no number
  // leaves the panels empty and nothing to print.
  std::optional<std::vector<std::string>> sums;
  try {
    sums = monthSums(set_, journal(), month);
  } catch (...) {
    setReportButtons(false);
    throw;
  }
  if (!sums) {
    setReportButtons(false);
    if (Application* app = application())
      app->messageBox(chyba->caption(), std::string(kNoRecordsCaption), MessageButtons::Ok, MessageIcon::Warning);
    return;
  }
  for (std::size_t i = 0; i < resultPanels.size() && i < sums->size(); ++i) resultPanels[i]->setCaption((*sums)[i]);
  setReportButtons(true);
}

void PeriodOverviewForm::ComboBox1Exit(Component*) {
  for (Button* button : {Button1, Button2, Button3})
    if (button->canFocus()) {
      setActiveControl(button);
      return;
    }
}

void PeriodOverviewForm::writePageInputs(PeriodOverviewPage& page) const {
  const std::vector<PeriodRow> rows = periodRows(set_, windowFieldReader(main_.form()));
  std::vector<PeriodOverviewPage::Row> inputs;
  for (std::size_t i = 0; i < rows.size(); ++i) inputs.push_back({rows[i].caption, resultPanels[i]->caption()});
  page.writeInputs(periodPageCaption(nazevmesice->caption()), nazevmesice->caption(), inputs);
}

void PeriodOverviewForm::Button1Click(Component*) {
  openReportPreview<PeriodOverviewPage>(
      *this, [this](PeriodOverviewPage& page) { writePageInputs(page); }, set_, main_.component<platform::Label>("vzhledf").caption());
}

void PeriodOverviewForm::Button2Click(Component*) {
  Application* app = application();
  if (!app) throw std::logic_error("The period overview prints only as part of an application.");
  printReportDirectly<PeriodOverviewPage>(
      *app, *PrintDialog1, [this](PeriodOverviewPage& page) { writePageInputs(page); }, set_, main_.component<platform::Label>("vzhledf").caption());
}

void PeriodOverviewForm::Button3Click(Component*) { close(); }

Tobdobibez::Tobdobibez(MainWindowPort& main, ColumnSet set) : PeriodOverviewForm(main, set) {
  if (set != ColumnSet::NonPayerTaxBase3 && set != ColumnSet::NonPayerNonTax)
    throw std::logic_error("Tobdobibez serves the three-item and the non-tax journals of a non-payer");
}

Tobdobipon::Tobdobipon(MainWindowPort& main, ColumnSet set) : PeriodOverviewForm(main, set) {
  if (set != ColumnSet::PayerTaxBase && set != ColumnSet::PayerNonTax)
    throw std::logic_error("Tobdobipon serves the payer journals");
}

}  // namespace kvelbor
