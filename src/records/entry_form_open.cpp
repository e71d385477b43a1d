// Opening the entry form of a tax-base journal: for a new record from the
// record chooser, for an edit from the main window's current record.
#include <string>

#include "journal/journal_rows.h"
#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/application.h"
#include "platform/ui/modal_run.h"
#include "records/entry_form.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kAmountLeft = 299;
constexpr int kAmountTop = 74;
constexpr int kAmountTitleLeft = 292;
constexpr int kAmountTitleTop = 46;

}  // namespace

TaxBaseEntryForm& createTaxBaseEntryForm(Component& owner, MainWindowPort& main, ColumnSet set) {
  switch (set) {
    case ColumnSet::NonPayerTaxBase3: return owner.make<Thlavnizaznam>(main);
    case ColumnSet::NonPayerTaxBase4: return owner.make<Thlavnizaznamp1>(main);
    case ColumnSet::NonPayerTaxBase5: return owner.make<Thlavnizaznamp2>(main);
    case ColumnSet::NonPayerTaxBase6: return owner.make<Thlavnizaznamp3>(main);
    case ColumnSet::NonPayerTaxBase7: return owner.make<Thlavnizaznamp4>(main);
    case ColumnSet::NonPayerTaxBase8: return owner.make<Thlavnizaznamp5>(main);
    case ColumnSet::PayerTaxBase: return owner.make<Thlavnizaznampo>(main);
    default: break;
  }
  // Raises for a non-tax set before anything is created.
  entryFormVariant(set);
  throw std::logic_error("unreachable");
}

void setupNewRecordForm(MainWindowPort& main, Form& chooser, ColumnSet set, Side side, const TaxBaseEntryFormSetup& setup) {
  TaxBaseEntryForm& form = createTaxBaseEntryForm(chooser, main, set);
  runThenFree(form, [&] {
    if (setup) setup(form);
    form.prepareNewRecord(side, chooser);
    form.showModal();
    chooser.close();
  });
}

void openEditRecordForm(MainWindowPort& main, ColumnSet set, const TaxBaseEntryFormSetup& setup) {
  // Only a record can be edited; the spare row of an empty journal is none.
  const auto& grid = namedComponent<StringGrid>(main.form(), columnSetInfo(set).grid);
  if (grid.row() >= recordCount(grid)) return;
  TaxBaseEntryForm& form = createTaxBaseEntryForm(main.form(), main, set);
  runThenFree(form, [&] {
    if (setup) setup(form);
    form.prepareEdit();
    form.showModal();
  });
}

// ---------------------------------------------------------------- preparation steps

const std::vector<int>& TaxBaseEntryForm::categoryColumns(Side side) const {
  return side == Side::Income ? variant_.incomeCategoryColumns : variant_.expenseCategoryColumns;
}

void TaxBaseEntryForm::showSide(Side side) {
  const bool income = side == Side::Income;
  Panel& title = income ? *Label7 : *Label8;
  Edit& amount = income ? *Prijem : *Vydaje;
  title.setLeft(kAmountTitleLeft);
  title.setTop(kAmountTitleTop);
  title.setVisible(true);
  amount.setLeft(kAmountLeft);
  amount.setTop(kAmountTop);
  amount.setVisible(true);
  // The other side's amount stays "0" and out of sight.
  (income ? Label8 : Label7)->setVisible(false);
  Edit& other = income ? *Vydaje : *Prijem;
  other.setText("0");
  other.setVisible(false);
}

void TaxBaseEntryForm::showCategories(std::size_t count, bool visible) {
  for (std::size_t i = 0; i < categories_.size(); ++i) {
    const bool shown = visible && i < count;
    for (Control* c : std::initializer_list<Control*>{categories_[i].title, categories_[i].field, categories_[i].box})
      c->setVisible(shown);
  }
}

void TaxBaseEntryForm::zeroCategories() {
  for (const Category& c : categories_) c.field->setText("0");
}

void TaxBaseEntryForm::applyRows(int categoryRows) {
  const EntryFormRows& rows = entryFormRows(categoryRows);
  panelprijmy->setTop(rows.cashBankTop);
  Panel2->setTop(rows.separatorTop);
  for (Button* button : commandButtons()) button->setTop(rows.buttonsTop);
  setClientHeight(rows.clientHeight);
}

void TaxBaseEntryForm::placeVolba(const Form& chooser) {
  // The chooser's flag of the system version: "0" moves the button one pixel
  // up and left; "1" and "K" keep its place.
  const auto* flag = dynamic_cast<const Label*>(chooser.findComponent("kontrola"));
  if (!flag) return;
  if (flag->caption() == "0") {
    volba->setLeft(675);
    volba->setTop(58);
  } else if (flag->caption() == "1") {
    volba->setLeft(676);
    volba->setTop(59);
  }
}

void TaxBaseEntryForm::copyTitles(Side side, bool fromHeaderPanels) {
  const FieldReader field = windowFieldReader(main_.form());
  const auto titleOf = [&](int column) {
    const AmountColumn* c = findAmountColumn(setInfo_, column);
    return c ? field(fromHeaderPanels ? c->headerPanel : c->titleField) : std::string();
  };
  Label7->setCaption(titleOf(4));
  Label8->setCaption(titleOf(5));
  // The non-payer forms have categories on the expense side only.
  const std::vector<int>& columns =
      categoryColumns(side).empty() ? variant_.expenseCategoryColumns : categoryColumns(side);
  for (std::size_t i = 0; i < categories_.size() && i < columns.size(); ++i)
    categories_[i].title->setCaption(titleOf(columns[i]));
}

// ---------------------------------------------------------------- new record

void TaxBaseEntryForm::prepareNewRecord(Side side, Form& chooser) {
  const bool income = side == Side::Income;
  chooser_ = &chooser;
  datum->setDate(main_.app().today());
  for (Edit* field : {Vydaje, Prijem, cdokladu}) field->setText({});
  Text->setMaxLength(main_.component<platform::SpinEdit>("ns19").value());
  Text->setText({});
  cislo->setCaption(std::to_string(journal().rowCount()));

  (income ? Label13 : Label14)->setVisible(true);
  showSide(side);
  copyTitles(side, false);
  (income ? Hotovop : Hotovov)->setVisible(true);
  (income ? Zrusitp : Zrusitv)->setVisible(true);
  setCaption(income ? "Nový záznam - Příjmy" : "Nový záznam - Výdaje");
  placeVolba(chooser);

  // The category entry defaults belong to the expense side; a payer's income
  // categories start empty and unticked.
  if (!income) h1->click();
  zjisti->setCaption(std::string(income ? kIncomeSide : kExpenseSide));
  h2Click();

  const std::size_t shown = categoryColumns(side).size();
  panelprijmy->setVisible(true);
  showCategories(shown, true);
  applyRows(categoryRowsFor(static_cast<int>(shown)));
  if (shown > 0 && breakdownOff()) {
    showCategories(0, false);
    zeroCategories();
    applyRows(0);
  }
  test->setCaption(std::string(kPrepared));
}

// ---------------------------------------------------------------- edit

void TaxBaseEntryForm::prepareEdit() {
  const StringGrid& grid = journal();
  const StringGrid& cashBank = companion();
  // The companion row of a record is the record's own row.
  const int row = editRow_ = grid.row();
  const auto cell = [&](int column) { return grid.cell(column, row); };

  // A record without an income is an expense record, also one whose amounts
  // are all "0", so that every record can be opened and corrected.
  const Side side = cell(4) != "0" ? Side::Income : Side::Expense;
  const bool income = side == Side::Income;

  Prijem->setText(cell(4));
  Vydaje->setText(cell(5));
  // The non-payer forms write every amount column back, so their category
  // fields hold the record's own cells on both sides.
  const std::vector<int>& filled =
      categoryColumns(side).empty() ? variant_.expenseCategoryColumns : categoryColumns(side);
  for (std::size_t i = 0; i < categories_.size() && i < filled.size(); ++i)
    categories_[i].field->setText(cell(filled[i]));
  Text->setMaxLength(main_.component<platform::SpinEdit>("ns19").value());
  Text->setText(cell(3));
  cdokladu->setText(cell(2));
  cislo->setCaption(cell(0));
  datumtext->setText(cell(1));
  datumtext->setVisible(true);
  datum->setVisible(false);

  const std::string_view sideText = income ? kIncomeSide : kExpenseSide;
  kontrola->setCaption(std::string(sideText));
  zjisti->setCaption(std::string(sideText));
  setCaption(income ? "Editace záznamu - Příjmy" : "Editace záznamu - Výdaje");
  editace->setCaption(std::string(kYes));
  for (Control* c : std::initializer_list<Control*>{cislo, Label4, Label15}) c->setVisible(true);

  // The cash/bank split: a part stored as "0" is not used.
  const std::string cash = cashBank.cell(income ? kCashIncomeColumn : kCashExpenseColumn, row);
  const std::string bank = cashBank.cell(income ? kBankIncomeColumn : kBankExpenseColumn, row);
  if (cash == "0") nevyplnovatvh->setChecked(true);
  if (bank == "0") nevyplnovatvb->setChecked(true);
  hotovost->setText(cash);
  banka->setText(bank);

  showSide(side);
  for (Control* c : std::initializer_list<Control*>{Upravit, zrusite, panelprijmy}) c->setVisible(true);

  const std::vector<int>& shownColumns = categoryColumns(side);
  for (std::size_t i = 0; i < categories_.size() && i < shownColumns.size(); ++i)
    if (cell(shownColumns[i]) == "0") categories_[i].box->setChecked(true);
  showCategories(shownColumns.size(), true);
  applyRows(categoryRowsFor(static_cast<int>(shownColumns.size())));
  // An income keeps its categories whatever the breakdown switch says.
  if (!income && breakdownOff()) {
    showCategories(0, false);
    zeroCategories();
    applyRows(0);
  }
  copyTitles(side, true);

  if (variant_.appliesDefaultsToOldDocuments && oldDocument()) h2Click();
  test->setCaption(std::string(kPrepared));
}

}  // namespace kvelbor
