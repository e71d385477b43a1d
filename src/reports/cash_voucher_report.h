#pragma once

// The printed cash voucher: one page of custom paper 168.0 × 127.3 mm,
// portrait, margins of 10 mm, Arial 10 pt, printed even when empty. The page
// header (85.5 mm, framed top, left and right) holds the whole voucher, the
// summary (10.6 mm, framed left and right) the signature line "Přijal:", the
// page footer (10.3 mm, framed all round) the program's name and web
// address. Fixed words are red ("Slovy" navy), values black. Income and
// expense vouchers are one layout: the kind only decides which words are
// struck out.

#include <functional>
#include <string>
#include <string_view>

#include "journal/column_sets.h"
#include "platform/bands/report.h"
#include "platform/bands/report_label.h"
#include "reports/cash_voucher.h"
#include "reports/report_preview_window.h"

namespace kvelbor {

// What the voucher prints, as the voucher form holds it when the report is
// generated.
struct CashVoucherPrint {
  std::string incomeWord = "PŘÍJMOVÝ";
  std::string expenseWord = "VÝDAJOVÝ";
  std::string documentNumber;
  std::string date;
  VoucherFirm firm;
  std::string priceWithoutVat;
  std::string rateLine;  // "+ ..19..% DPH"; see cashVoucherRateLine()
  std::string vat;
  std::string total;
  std::string words;
  std::string payer;    // who paid or was paid
  std::string purpose;  // the record's text
};

// The rate line of the voucher for the rate list's item (0..2), or the line
// without a rate ("+ ........% DPH") for any other item.
std::string cashVoucherRateLine(int rateItem);

// The voucher's bands and labels, built into a report and kept by name.
class CashVoucherReport {
 public:
  // Lays the voucher out in the report (page, font, bands and labels). The
  // report holds no bands yet.
  explicit CashVoucherReport(platform::Report& report);

  platform::Report& report() const { return report_; }

  // Strikes out the kind word and the "from" or "to" words that do not
  // belong to the voucher's kind: an income voucher strikes out " VÝDAJOVÝ"
  // and "vyplaceno komu", an expense voucher "PŘÍJMOVÝ " and "Příjato od".
  void setSide(Side side);
  // Copies the values into their labels.
  void fill(const CashVoucherPrint& values);

  // Page header.
  platform::ReportBand* PageHeaderBand1 = nullptr;
  platform::ReportLabel* prijmy = nullptr;  // first kind word
  platform::ReportLabel* dash = nullptr;
  platform::ReportLabel* vydaje = nullptr;  // second kind word
  platform::ReportLabel* heading = nullptr;
  platform::ReportLabel* cislodokladu = nullptr;
  platform::ReportLabel* onDay = nullptr;
  platform::ReportLabel* datum = nullptr;
  platform::ReportLabel* firmFrame = nullptr;
  platform::ReportLabel* firma = nullptr;
  platform::ReportLabel* nazev = nullptr;
  platform::ReportLabel* adresa = nullptr;
  platform::ReportLabel* mesto = nullptr;
  platform::ReportLabel* psc = nullptr;
  platform::ReportLabel* ico = nullptr;
  platform::ReportLabel* icocislo = nullptr;
  platform::ReportLabel* dic = nullptr;
  platform::ReportLabel* diccislo = nullptr;
  platform::ReportLabel* priceCaption = nullptr;
  platform::ReportLabel* bezdph = nullptr;
  platform::ReportLabel* rateLine = nullptr;
  platform::ReportLabel* sdph = nullptr;
  platform::ReportLabel* totalCaption = nullptr;
  platform::ReportLabel* celkemplatba = nullptr;
  platform::ReportLabel* wordsCaption = nullptr;
  platform::ReportLabel* slovytext = nullptr;
  platform::ReportLabel* receivedFrom = nullptr;  // "Příjato od"
  platform::ReportLabel* fromToDash = nullptr;
  platform::ReportLabel* paidTo = nullptr;  // "vyplaceno komu"
  platform::ReportLabel* polozka1 = nullptr;
  platform::ReportLabel* purposeCaption = nullptr;
  platform::ReportLabel* polozka2 = nullptr;
  // Summary and page footer.
  platform::ReportBand* SummaryBand1 = nullptr;
  platform::ReportLabel* received = nullptr;  // "Přijal:"
  platform::ReportBand* PageFooterBand1 = nullptr;
  platform::ReportLabel* productLine = nullptr;
  platform::ReportLabel* webLine = nullptr;

 private:
  platform::Report& report_;
};

// The report window of the cash voucher. It reads the voucher form: before
// every generation, for the screen and again for the printer, the report
// takes the form's values as they are then, so a payer typed or a rate
// picked later reaches every report generated after it.
class Tdokladnahled : public ReportPreviewWindow {
 public:
  using Values = std::function<CashVoucherPrint()>;

  // iconSet is the main window's `vzhledf`; values answers what the form shows now.
  Tdokladnahled(std::string_view iconSet, Values values);

  // Prepares a new window for the voucher kind that the main window's
  // `dokladnahled` names ("P" income, "V" expense): the other kind's words
  // struck out and the caption "Příjmový pokladní doklad" or "Výdajový
  // pokladní doklad", the base of the print title.
  void PrepareVoucherReport(std::string_view kindCode);

  // The before-print step.
  void QuickRep1BeforePrint(platform::Component* sender = nullptr);

  const CashVoucherReport& voucher() const { return voucher_; }

 private:
  Values values_;
  CashVoucherReport voucher_;
};

}  // namespace kvelbor
