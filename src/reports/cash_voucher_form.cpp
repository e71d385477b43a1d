#include "reports/cash_voucher_form.h"

#include <stdexcept>
#include <string>

#include "journal/main_window_port.h"
#include "platform/ui/label.h"
#include "platform/ui/application.h"
#include "reports/report_preview_window.h"
#include "reports/vat_split.h"

namespace kvelbor {

using namespace platform;

namespace {

// A fixed word of the form: red and bold.
Label& word(Form& form, Control& parent, const char* name, const char* caption, int left, int top,
            Color color = clRed) {
  Label& label = form.make<Label>(name);
  label.setParent(&parent);
  label.setCaption(caption);
  label.setLeft(left);
  label.setTop(top);
  label.font().setStyle(fsBold);
  label.font().setColor(color);
  return label;
}

// A value line of the firm box and the top line: black, plain.
Label& value(Form& form, Control& parent, const char* name, int left, int top, int width,
             Alignment alignment = Alignment::Left) {
  Label& label = form.make<Label>(name);
  label.setParent(&parent);
  label.setAutoSize(false);
  label.setBounds(left, top, width, 16);
  label.setAlignment(alignment);
  label.font().setColor(clBlack);
  return label;
}

// A single-line framed field.
Edit& field(Form& form, const char* name, int left, int top, int width, bool readOnly = true) {
  Edit& edit = form.make<Edit>(name);
  edit.setParent(&form);
  edit.setBounds(left, top, width, 21);
  edit.setReadOnly(readOnly);
  edit.setTabStop(!readOnly);
  edit.setColor(clWindow);
  return edit;
}

void setStruckOut(Label& label, bool struck) {
  const int style = label.font().style();
  label.font().setStyle(struck ? style | fsStrikeOut : style & ~fsStrikeOut);
}

Button& button(Form& form, const char* name, const char* caption, int left) {
  Button& made = form.make<Button>(name);
  made.setParent(&form);
  made.setCaption(caption);
  made.setBounds(left, 428, 75, 25);
  made.setTabStop(true);
  return made;
}

}  // namespace

Tdokladform::Tdokladform(MainWindowPort& main) : Form("dokladform"), main_(main) {
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(570);
  setClientHeight(466);
  setKeyPreview(true);

  // Top line.
  prijmy = &word(*this, *this, "prijmy", "PŘÍJMOVÝ", 12, 14);
  Label2 = &word(*this, *this, "Label2", "-", 86, 14);
  vydaje = &word(*this, *this, "vydaje", "VÝDAJOVÝ", 98, 14);
  Label3 = &word(*this, *this, "Label3", "POKLADNÍ DOKLAD č.", 178, 14);
  cislodokladu = &value(*this, *this, "cislodokladu", 318, 14, 91, Alignment::Center);
  cislodokladu->setCaption("....................................");
  Label5 = &word(*this, *this, "Label5", "ze dne", 414, 14);
  datum = &value(*this, *this, "datum", 472, 14, 81, Alignment::Center);
  for (Label* top : {prijmy, Label2, vydaje, Label3, cislodokladu, Label5, datum}) top->font().setSize(10);

  // Firm box.
  Panel1 = &make<Panel>("Panel1");
  Panel1->setParent(this);
  Panel1->setBounds(12, 44, 262, 132);
  Panel1->setBevelOuter(Bevel::Lowered);
  firma = &word(*this, *Panel1, "firma", "Firma:", 8, 10);
  nazev = &value(*this, *Panel1, "nazev", 56, 10, 198);
  adresa = &value(*this, *Panel1, "adresa", 56, 28, 198);
  mesto = &value(*this, *Panel1, "mesto", 56, 46, 198);
  psc = &value(*this, *Panel1, "psc", 56, 64, 198);
  ico = &word(*this, *Panel1, "ico", "IČO:", 8, 90);
  icocislo = &value(*this, *Panel1, "icocislo", 56, 90, 198);
  dic = &word(*this, *Panel1, "dic", "DIČ:", 8, 108);
  diccislo = &value(*this, *Panel1, "diccislo", 56, 108, 198);

  // Price, VAT and total.
  Label1 = &word(*this, *this, "Label1", "Cena bez DPH", 290, 66, clNavy);
  bezdph = &field(*this, "bezdph", 420, 62, 137);
  Label13 = &word(*this, *this, "Label13", "+", 290, 104, clNavy);
  ComboBox1 = &make<ComboBox>("ComboBox1");
  ComboBox1->setParent(this);
  ComboBox1->setBounds(304, 100, 64, 21);
  ComboBox1->setTabStop(false);
  for (const VatRate& rate : vatRates()) ComboBox1->items().add(std::string(rate.item));
  ComboBox1->onChange = [this](Component* sender) { ComboBox1Change(sender); };
  Label4 = &word(*this, *this, "Label4", "DPH", 376, 104, clNavy);
  sdph = &field(*this, "sdph", 420, 100, 137);
  Label6 = &word(*this, *this, "Label6", "Celkem Kč", 290, 142, clNavy);
  celkemplatba = &field(*this, "celkemplatba", 420, 138, 137);

  // Words, payer or payee, purpose and signature.
  Label7 = &word(*this, *this, "Label7", "Slovy", 12, 196, clNavy);
  slovytext = &field(*this, "slovytext", 52, 192, 505);
  Label8 = &word(*this, *this, "Label8", "Přijato od", 12, 230);
  Label9 = &word(*this, *this, "Label9", "-", 78, 230);
  Label10 = &word(*this, *this, "Label10", "vyplaceno komu", 88, 230);
  polozka1 = &field(*this, "polozka1", 12, 248, 545, false);
  polozka1->setMaxLength(100);
  Label11 = &word(*this, *this, "Label11", "Účel platby", 12, 282);
  polozka2 = &field(*this, "polozka2", 12, 300, 545);
  polozka2->setMaxLength(150);
  Label12 = &word(*this, *this, "Label12", "Přijal:", 12, 346);
  Panel2 = &make<Panel>("Panel2");
  Panel2->setParent(this);
  Panel2->setBounds(60, 334, 497, 64);
  Panel2->setBevelOuter(Bevel::Lowered);

  Bevel1 = &make<Panel>("Bevel1");
  Bevel1->setParent(this);
  Bevel1->setBounds(12, 414, 545, 1);
  Bevel1->setBevelOuter(Bevel::None);
  Bevel1->setColor(clBlack);

  Button2 = &button(*this, "Button2", "Náhled", 318);
  Button2->onClick = [this](Component* sender) { Button2Click(sender); };
  Button3 = &button(*this, "Button3", "Tisk", 400);
  Button3->onClick = [this](Component* sender) { Button3Click(sender); };
  Button4 = &button(*this, "Button4", "Ok", 482);
  Button4->font().setStyle(fsBold);
  Button4->onClick = [this](Component*) { close(); };

  celkemplatba1 = &make<Edit>("celkemplatba1");
  celkemplatba1->setParent(this);
  celkemplatba1->setVisible(false);
  PrintDialog1 = &make<PrintDialog>("PrintDialog1");

  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
  fire(onCreate, this);
}

void Tdokladform::showVoucher(const CashVoucher& voucher) {
  nazev->setCaption(voucher.firm.name);
  adresa->setCaption(voucher.firm.address);
  mesto->setCaption(voucher.firm.town);
  psc->setCaption(voucher.firm.postcode);
  icocislo->setCaption(voucher.firm.companyNumber);
  diccislo->setCaption(voucher.firm.taxNumber);
  cislodokladu->setCaption(voucher.documentNumber);
  datum->setCaption(voucher.date);
  polozka2->setText(voucher.purpose);
  celkemplatba->setText(voucher.total);
  celkemplatba1->setText(voucher.total);
  slovytext->setText(voucher.words);

  side_ = voucher.side;
  const bool income = side_ == Side::Income;
  setStruckOut(*prijmy, !income);
  setStruckOut(*Label8, !income);
  setStruckOut(*vydaje, income);
  setStruckOut(*Label10, income);
  setCaption(std::string(cashVoucherCaption(side_)));
}

CashVoucherPrint Tdokladform::printValues() const {
  CashVoucherPrint values;
  values.incomeWord = prijmy->caption();
  values.expenseWord = vydaje->caption();
  values.documentNumber = cislodokladu->caption();
  values.date = datum->caption();
  values.firm = {nazev->caption(), adresa->caption(),  mesto->caption(),
                 psc->caption(),   icocislo->caption(), diccislo->caption()};
  values.priceWithoutVat = bezdph->text();
  values.rateLine = cashVoucherRateLine(ComboBox1->itemIndex());
  values.vat = sdph->text();
  values.total = celkemplatba->text();
  values.words = slovytext->text();
  values.payer = polozka1->text();
  values.purpose = polozka2->text();
  return values;
}

void Tdokladform::Button2Click(Component*) {
  openReportPreview<Tdokladnahled>(
      *this, [this](Tdokladnahled& window) { window.PrepareVoucherReport(main_.component<platform::Label>("dokladnahled").caption()); },
      main_.component<platform::Label>("vzhledf").caption(), [this] { return printValues(); });
}

void Tdokladform::Button3Click(Component*) {
  Application* app = application();
  if (!app) throw std::logic_error("The cash voucher prints only as part of an application.");
  printReportDirectly<Tdokladnahled>(
      *app, *PrintDialog1,
      [this](Tdokladnahled& window) { window.PrepareVoucherReport(main_.component<platform::Label>("dokladnahled").caption()); },
      main_.component<platform::Label>("vzhledf").caption(), [this] { return printValues(); });
}

void Tdokladform::ComboBox1Change(Component*) {
  const int item = ComboBox1->itemIndex();
  if (item < 0) return;
  const VatSplit split = splitVat(celkemplatba1->text(), item);
  sdph->setText(split.vat);
  bezdph->setText(split.priceWithoutVat);
  celkemplatba->setText(split.total);
}

}  // namespace kvelbor
