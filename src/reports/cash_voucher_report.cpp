/*
 * Lays out the printed cash voucher in a band report and ties it to a preview window. The
 * CashVoucherReport constructor sets up the page, builds the header, summary and footer bands and
 * their labels, and keeps a pointer to each label. setSide strikes out the words of the other
 * kind, and fill copies a CashVoucherPrint into the labels. Tdokladnahled builds a
 * CashVoucherReport on its QuickRep1 and refills it before each print from its Values callback.
 * cashVoucherRateLine turns a rate list index into the printed rate line.
 */
#include "reports/cash_voucher_report.h"

#include <cstddef>

#include "journal/program_links.h"
#include "journal/program_name.h"
#include "platform/bands/report_band.h"
#include "reports/report_parts.h"
#include "reports/vat_split.h"

namespace kvelbor {

using namespace platform;

namespace {

// Page sizes and positions are in millimetres; kLineHeight is the default label height used by
// place().
constexpr double kPaperWidth = 168.0;
constexpr double kPaperLength = 127.3;
constexpr double kLineHeight = 4.2;  // one line of 10 pt text

// Each unset member keeps its default: black, left-aligned, 10 pt, no style. kFixed{clRed}
// therefore changes only the colour.
struct Look {
  Color color = clBlack;
  Alignment alignment = Alignment::Left;
  int size = 10;
  int style = 0;
};
constexpr Look kFixed{clRed};
constexpr Look kValue{clBlack};

// A one-line text on the band; a text longer than its width is cut off.
ReportLabel& place(ReportBand& band, const char* name, std::string caption, double left, double top, double width,
                   const Look& look, double height = kLineHeight) {
  return reportText(band, name, std::move(caption), left, top, width, height,
                    {.size = look.size, .style = look.style, .color = look.color, .alignment = look.alignment});
}

// Every band is framed on its left and right sides; callers add the top frame or the full frame
// where they need it.
ReportBand& band(Report& report, const char* name, BandType type, double height) {
  ReportBand& made = report.make<ReportBand>(name, type);
  made.setHeight(height);
  made.frame().left = made.frame().right = true;
  return made;
}

// Works on a copy of the label's font and writes it back with setFont, changing only the
// fsStrikeOut bit.
void setStruckOut(ReportLabel& label, bool struck) {
  Font font = label.font();
  font.setStyle(struck ? font.style() | fsStrikeOut : font.style() & ~fsStrikeOut);
  label.setFont(font);
}

}  // namespace

std::string cashVoucherRateLine(int rateItem) {
  const auto rates = vatRates();
  // Any index outside the rate list falls back to kNoVatRateLine, including -1 from an unpicked
  // combo box and, with three rates, index 3.
  if (rateItem < 0 || rateItem >= static_cast<int>(rates.size())) return std::string(kNoVatRateLine);
  return std::string(rates[static_cast<std::size_t>(rateItem)].reportLine);
}

CashVoucherReport::CashVoucherReport(Report& report) : report_(report) {
  report.page().setCustomPaper(kPaperWidth, kPaperLength);
  report.page().orientation = Orientation::Portrait;
  report.page().setMargins(10.0);
  Font font;
  font.setName("Arial");
  font.setSize(10);
  font.setColor(clBlack);
  report.setFont(font);
  // The report has no detail band and all content sits in the page header, so it has to print even
  // with no data.
  report.setPrintIfEmpty(true);
  report.setFirstPageHeader(true);
  // With a single page, these two settings make that page carry both the header and the footer.
  report.setLastPageFooter(true);

  ReportBand& header = band(report, "PageHeaderBand1", BandType::PageHeader, 85.5);
  header.frame().top = true;
  PageHeaderBand1 = &header;
  prijmy = &place(header, "prijmy", "PŘÍJMOVÝ ", 2.4, 2.1, 19.1, kFixed);
  // The dash is 12 pt and 5.0 high, set 0.5 mm above the kind words at 2.1 so it lines up with
  // them.
  dash = &place(header, "dash", "-", 20.9, 1.6, 2.1, {clRed, Alignment::Left, 12}, 5.0);
  vydaje = &place(header, "vydaje", " VÝDAJOVÝ", 23.3, 2.1, 20.4, kFixed);
  heading = &place(header, "heading", "POKLADNÍ DOKLAD č.", 43.1, 2.1, 37.6, kFixed);
  cislodokladu = &place(header, "cislodokladu", "", 80.7, 2.1, 25.9, {clBlack, Alignment::Center});
  onDay = &place(header, "onDay", " ze dne", 108.2, 2.1, 11.9, kFixed);
  datum = &place(header, "datum", "", 120.7, 2.1, 24.1, {clBlack, Alignment::Right});

  // This empty label, framed on all sides, draws the firm box. It spans 7.1 to 40.2 mm, and the
  // last firm line (34.7 + 4.2 = 38.9) ends inside it.
  firmFrame = &place(header, "firmFrame", "", 2.4, 7.1, 70.9, kValue, 33.1);
  firmFrame->frame().setAll(true);
  firma = &place(header, "firma", "Firma:", 4.5, 8.7, 10.8, kFixed);
  nazev = &place(header, "nazev", "", 16.7, 8.7, 53.2, kValue);
  adresa = &place(header, "adresa", "", 16.7, 13.2, 53.2, kValue);
  mesto = &place(header, "mesto", "", 16.7, 17.7, 53.2, kValue);
  psc = &place(header, "psc", "", 16.9, 22.2, 52.9, kValue);
  ico = &place(header, "ico", "IČO:", 4.5, 29.9, 10.8, kFixed);
  icocislo = &place(header, "icocislo", "", 16.9, 29.9, 53.2, kValue);
  dic = &place(header, "dic", "DIČ:", 4.5, 34.7, 10.8, kFixed);
  diccislo = &place(header, "diccislo", "", 16.9, 34.7, 53.2, kValue);

  constexpr Look kRightFixed{clRed, Alignment::Right};
  priceCaption = &place(header, "priceCaption", "Cena bez DPH", 78.6, 16.4, 23.3, kRightFixed);
  bezdph = &place(header, "bezdph", "", 103.7, 16.4, 40.7, kValue);
  // Until fill() runs, the rate line shows the line without a rate.
  rateLine = &place(header, "rateLine", std::string(kNoVatRateLine), 78.6, 25.4, 23.3, kRightFixed);
  sdph = &place(header, "sdph", "", 103.7, 25.4, 40.7, kValue);
  totalCaption = &place(header, "totalCaption", "Celkem Kč", 78.6, 34.4, 23.3, kRightFixed);
  celkemplatba = &place(header, "celkemplatba", "", 103.7, 34.4, 40.7, kValue);

  wordsCaption = &place(header, "wordsCaption", "Slovy", 2.4, 43.1, 8.5, {clNavy});
  slovytext = &place(header, "slovytext", "", 12.7, 43.1, 131.8, kValue);
  receivedFrom = &place(header, "receivedFrom", "Příjato od", 2.4, 51.6, 14.8, kFixed);
  fromToDash = &place(header, "fromToDash", "-", 18.8, 51.6, 2.1, kFixed);
  paidTo = &place(header, "paidTo", "vyplaceno komu", 22.8, 51.6, 26.0, kFixed);
  polozka1 = &place(header, "polozka1", "", 2.4, 56.6, 142.1, kValue);
  // The bottom frame gives the payer line, and the purpose line below it, an underline.
  polozka1->frame().bottom = true;
  purposeCaption = &place(header, "purposeCaption", "Účel platby", 2.4, 63.0, 44.2, kFixed);
  polozka2 = &place(header, "polozka2", "", 2.4, 68.0, 142.1, kValue);
  polozka2->frame().bottom = true;

  ReportBand& summary = band(report, "SummaryBand1", BandType::Summary, 10.6);
  SummaryBand1 = &summary;
  received = &place(summary, "received", "Přijal:", 76.2, 4.2, 9.0, kFixed);

  ReportBand& footer = band(report, "PageFooterBand1", BandType::PageFooter, 10.3);
  footer.frame().setAll(true);
  PageFooterBand1 = &footer;
  // The footer lines span the whole band width, so their centred text sits in the middle of the
  // page.
  const double width = report.page().bandWidth();
  constexpr Look kFooter{clBlack, Alignment::Center, 9, fsBold};
  productLine = &place(footer, "productLine", std::string(programNameVersion()), 0, 1.0, width, kFooter, 3.9);
  webLine = &place(footer, "webLine", std::string(links::kWebSite), 0, 5.2, width, kFooter, 3.9);
}

// Same pattern as the form: income strikes out vydaje and paidTo, expense strikes out prijmy and
// receivedFrom.
void CashVoucherReport::setSide(Side side) {
  const bool income = side == Side::Income;
  setStruckOut(*prijmy, !income);
  setStruckOut(*receivedFrom, !income);
  setStruckOut(*vydaje, income);
  setStruckOut(*paidTo, income);
}

// fill() changes captions only, so the strike-out set by setSide() stays on the kind words even
// though their captions are replaced.
void CashVoucherReport::fill(const CashVoucherPrint& values) {
  prijmy->setCaption(values.incomeWord);
  vydaje->setCaption(values.expenseWord);
  cislodokladu->setCaption(values.documentNumber);
  datum->setCaption(values.date);
  nazev->setCaption(values.firm.name);
  adresa->setCaption(values.firm.address);
  mesto->setCaption(values.firm.town);
  psc->setCaption(values.firm.postcode);
  icocislo->setCaption(values.firm.companyNumber);
  diccislo->setCaption(values.firm.taxNumber);
  bezdph->setCaption(values.priceWithoutVat);
  rateLine->setCaption(values.rateLine);
  sdph->setCaption(values.vat);
  celkemplatba->setCaption(values.total);
  slovytext->setCaption(values.words);
  polozka1->setCaption(values.payer);
  polozka2->setCaption(values.purpose);
}

namespace {

ReportWindowDesign voucherWindowDesign() {
  ReportWindowDesign design;
  design.name = "dokladnahled";
  design.caption = "dokladnahled";
  design.border = BorderStyle::ToolWindow;
  design.clientWidth = 690;
  design.clientHeight = 520;
  design.largestZoom = 200;
  design.startZoom = StartZoom::WholePage;
  return design;
}

}  // namespace

Tdokladnahled::Tdokladnahled(std::string_view iconSet, Values values)
    : ReportPreviewWindow(voucherWindowDesign(), iconSet), values_(std::move(values)), voucher_(*QuickRep1) {
  // The before-print hook runs on each generation, for the screen and again for the printer,
  // refilling the labels each time.
  QuickRep1->onBeforePrint = [this](Component* sender) { QuickRep1BeforePrint(sender); };
}

void Tdokladnahled::PrepareVoucherReport(std::string_view kindCode) {
  const Side side = cashVoucherSideOfCode(kindCode);
  voucher_.setSide(side);
  setCaption(std::string(cashVoucherCaption(side)));
}

void Tdokladnahled::QuickRep1BeforePrint(Component*) {
  // With an empty Values, nothing is copied and the labels keep their previous captions.
  if (values_) voucher_.fill(values_());
}

}  // namespace kvelbor
