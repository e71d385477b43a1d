#pragma once

// "Přehled Kč za určité období": the modal window that sums the active
// journal's amount columns over the records of the month the user picks and
// previews or prints the sums as the period overview page.
//
// One window serves every column set; the set gives it its result rows (a
// caption label and a result panel each, 24 pixels apart), its height, the
// journal it reads and the page it prints. The opening routine of the main
// window captions the rows and gives each result panel its colour.
//
// - No month is chosen when it opens; "Náhled" and "Tisk" wait for a month
//   with records.
// - A month pick empties the result panels, moves the focus from the month
//   list to the first enabled button of the bottom strip, then sums the
//   month: its sums stand in the result panels and "Náhled" and "Tisk" are
//   enabled. A month without records shows "Za měsíc <month> nebyly
//   nalezeny žádné záznamy" (caption "Upozornění", warning icon) and leaves
//   the panels empty and both buttons disabled; so does an amount that is no
//   number (the error is reported).
// - "Náhled" opens one more page window beside the overview (the overview
//   owns it); "Tisk" asks the print dialog and prints the page directly.
// - "Ok", Esc and the close box close it; closing runs the main window's
//   command enabling.

#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"
#include "platform/ui/string_grid.h"
#include "reports/period_overview_report.h"
#include "reports/period_sums.h"

namespace kvelbor {

class MainWindowPort;

class PeriodOverviewForm : public platform::Form {
 public:
  PeriodOverviewForm(MainWindowPort& main, ColumnSet set);

  ColumnSet columnSet() const { return set_; }

  platform::Label* Label1 = nullptr;        // "Výběr období:"
  platform::ComboBox* ComboBox1 = nullptr;  // the months
  platform::Panel* Panel1 = nullptr;        // the result rows
  // The rows top to bottom: caption labels (Label2, ...) and result panels
  // (castka1, ..., castkacelkem, ...), as the set's layout names them.
  std::vector<platform::Label*> captionLabels;
  std::vector<platform::Panel*> resultPanels;
  platform::Shape* Shape1 = nullptr;    // the black separator
  platform::Panel* Panel2 = nullptr;    // the bottom strip
  platform::Button* Button1 = nullptr;  // "Náhled"
  platform::Button* Button2 = nullptr;  // "Tisk"
  platform::Button* Button3 = nullptr;  // "Ok"
  platform::PrintDialog* PrintDialog1 = nullptr;
  platform::Panel* skryteveci = nullptr;   // hidden working state:
  platform::Label* mesic = nullptr;        // the month's number "1".."12"
  platform::Label* nazevmesice = nullptr;  // the month's name
  platform::Label* chyba = nullptr;        // the message of a month without records

  // The opening step: each row's caption, and its result panel red and bold
  // for a total, black and not bold for a column sum.
  void captionRows(const std::vector<PeriodRow>& rows);

  // Handlers.
  void ComboBox1Change(platform::Component* sender = nullptr);
  void ComboBox1Exit(platform::Component* sender = nullptr);
  void Button1Click(platform::Component* sender = nullptr);  // preview
  void Button2Click(platform::Component* sender = nullptr);  // print
  void Button3Click(platform::Component* sender = nullptr);  // close

 private:
  // The journal the set reads, as the main window holds it now.
  const platform::StringGrid& journal() const;
  // The page inputs: captions read from the main window's header panels now,
  // amounts from the result panels.
  void writePageInputs(PeriodOverviewPage& page) const;
  void setReportButtons(bool enabled);
  void emptyResults();

  MainWindowPort& main_;
  ColumnSet set_;
};

// The window class names, one per variant ("T" and the form's name), over
// the one window.
class Tobdobibez : public PeriodOverviewForm {
 public:
  // The non-payer tax-base journal with three items, or the non-payer non-tax journal.
  Tobdobibez(MainWindowPort& main, ColumnSet set);
};
class Tobdobi1 : public PeriodOverviewForm {
 public:
  explicit Tobdobi1(MainWindowPort& main) : PeriodOverviewForm(main, ColumnSet::NonPayerTaxBase4) {}
};
class Tobdobi2 : public PeriodOverviewForm {
 public:
  explicit Tobdobi2(MainWindowPort& main) : PeriodOverviewForm(main, ColumnSet::NonPayerTaxBase5) {}
};
class Tobdobi3 : public PeriodOverviewForm {
 public:
  explicit Tobdobi3(MainWindowPort& main) : PeriodOverviewForm(main, ColumnSet::NonPayerTaxBase6) {}
};
class Tobdobi4 : public PeriodOverviewForm {
 public:
  explicit Tobdobi4(MainWindowPort& main) : PeriodOverviewForm(main, ColumnSet::NonPayerTaxBase7) {}
};
class Tobdobi5 : public PeriodOverviewForm {
 public:
  explicit Tobdobi5(MainWindowPort& main) : PeriodOverviewForm(main, ColumnSet::NonPayerTaxBase8) {}
};
class Tobdobipon : public PeriodOverviewForm {
 public:
  // Either payer journal.
  Tobdobipon(MainWindowPort& main, ColumnSet set);
};

}  // namespace kvelbor
