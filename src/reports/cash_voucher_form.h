#pragma once

#include "reports/cash_voucher.h"
#include "reports/cash_voucher_report.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace kvelbor {

class MainWindowPort;

// The cash voucher form: one record's income or expense voucher as it will
// be printed. The fixed words are red and bold, the values black; the word
// of the other voucher kind ("PŘÍJMOVÝ" or "VÝDAJOVÝ", and "Přijato od" or
// "vyplaceno komu") is struck out. The user picks a VAT rate, which splits
// the total into the price without VAT and the VAT, and types who paid or
// was paid. "Náhled" previews the voucher, "Tisk" prints it, "Ok" or Esc
// closes the form; closing it runs the main window's command enabling.
class Tdokladform : public platform::Form {
 public:
  explicit Tdokladform(MainWindowPort& main);

  // Fills the form with the voucher: firm lines, record, total, words, kind
  // and caption. The VAT fields stay empty until a rate is picked.
  void showVoucher(const CashVoucher& voucher);
  // Which voucher the form shows.
  Side side() const { return side_; }

  // What the voucher report prints now: the current values of the form.
  CashVoucherPrint printValues() const;

  // "Náhled": a further report window owned by the form previews the
  // voucher beside it; all of them close with the form.
  void Button2Click(platform::Component* sender = nullptr);
  // "Tisk": the print dialog, then the voucher printed directly with the
  // chosen copies; cancelled, nothing prints and no window stays behind.
  void Button3Click(platform::Component* sender = nullptr);

  // A rate picked: the total of the command (celkemplatba1) split at it.
  // Without a picked rate nothing changes.
  void ComboBox1Change(platform::Component* sender = nullptr);

  // Top line.
  platform::Label* prijmy = nullptr;  // "PŘÍJMOVÝ"
  platform::Label* Label2 = nullptr;  // "-"
  platform::Label* vydaje = nullptr;  // "VÝDAJOVÝ"
  platform::Label* Label3 = nullptr;  // "POKLADNÍ DOKLAD č."
  platform::Label* cislodokladu = nullptr;
  platform::Label* Label5 = nullptr;  // "ze dne"
  platform::Label* datum = nullptr;
  // Firm box.
  platform::Panel* Panel1 = nullptr;
  platform::Label* firma = nullptr;  // "Firma:"
  platform::Label* nazev = nullptr;
  platform::Label* adresa = nullptr;
  platform::Label* mesto = nullptr;
  platform::Label* psc = nullptr;
  platform::Label* ico = nullptr;  // "IČO:"
  platform::Label* icocislo = nullptr;
  platform::Label* dic = nullptr;  // "DIČ:"
  platform::Label* diccislo = nullptr;
  // Price, VAT and total.
  platform::Label* Label1 = nullptr;  // "Cena bez DPH"
  platform::Edit* bezdph = nullptr;
  platform::Label* Label13 = nullptr;  // "+"
  platform::ComboBox* ComboBox1 = nullptr;  // "  5 %", "19 %", "22 %"
  platform::Label* Label4 = nullptr;        // "DPH"
  platform::Edit* sdph = nullptr;
  platform::Label* Label6 = nullptr;  // "Celkem Kč"
  platform::Edit* celkemplatba = nullptr;
  // Words, payer or payee, purpose, signature.
  platform::Label* Label7 = nullptr;  // "Slovy"
  platform::Edit* slovytext = nullptr;
  platform::Label* Label8 = nullptr;   // "Přijato od"
  platform::Label* Label9 = nullptr;   // "-"
  platform::Label* Label10 = nullptr;  // "vyplaceno komu"
  platform::Edit* polozka1 = nullptr;  // typed by the user
  platform::Label* Label11 = nullptr;  // "Účel platby"
  platform::Edit* polozka2 = nullptr;  // the record's text
  platform::Label* Label12 = nullptr;  // "Přijal:"
  platform::Panel* Panel2 = nullptr;   // room for the signature
  platform::Panel* Bevel1 = nullptr;   // the black line above the buttons
  platform::Button* Button2 = nullptr;  // "Náhled"
  platform::Button* Button3 = nullptr;  // "Tisk"
  platform::Button* Button4 = nullptr;  // "Ok"
  // Hidden: the total as the command gave it; every split starts from it.
  platform::Edit* celkemplatba1 = nullptr;
  platform::PrintDialog* PrintDialog1 = nullptr;

 private:
  MainWindowPort& main_;
  Side side_ = Side::Income;
};

}  // namespace kvelbor
