/*
 * Builds the cash voucher form from a constexpr table of control descriptions, binds each
 * described control to its member pointer by name, and wires the events. showVoucher fills the
 * form from a CashVoucher and strikes out the words of the other voucher kind. ComboBox1Change
 * re-splits the hidden original total at the picked VAT rate. printValues reads the form's current
 * texts; the preview and print buttons hand it to a Tdokladnahled window as a callback, so each
 * report generation reads the form afresh. Every way of closing the form calls the main window's
 * zakazClick.
 */
#include "reports/cash_voucher_form.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "journal/main_window_port.h"
#include "platform/ui/label.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "reports/report_preview_window.h"
#include "reports/vat_split.h"

namespace kvelbor {

using namespace platform;

namespace {

// A fixed word of the form: bold, red unless told otherwise, at the size of a fresh label.
constexpr ControlDescription word(std::string_view name, std::string_view caption, int left, int top,
                                  std::string_view parent = {}, Color color = clRed) {
  // Every word gets the same 32 × 13 bounds whatever its caption; autoSize is left at the
  // description's default, unlike value(), which turns it off.
  return {.kind = ControlKind::Label,
          .name = name,
          .caption = caption,
          .bounds = {left, top, 32, 13},
          .font = {.style = fsBold, .color = color},
          .parent = parent};
}

// A value line of the firm box and the top line: black, plain.
constexpr ControlDescription value(std::string_view name, int left, int top, int width, std::string_view parent = {},
                                   Alignment alignment = Alignment::Left) {
  // Values carry no caption of their own and are 16 high; autoSize is off so the label keeps the
  // width given here, which the centred and right alignments of the top line rely on.
  return {.kind = ControlKind::Label,
          .name = name,
          .bounds = {left, top, width, 16},
          .font = {.color = clBlack},
          .parent = parent,
          .alignment = alignment,
          .autoSize = false};
}

// A single-line framed field; the read-only ones are no tab stops.
constexpr ControlDescription field(std::string_view name, int left, int top, int width, bool readOnly = true,
                                   std::optional<int> maxLength = {}) {
  // tabStop is the negation of readOnly, so only editable fields take focus by Tab; an empty
  // maxLength leaves the description's default.
  return {.kind = ControlKind::Edit,
          .name = name,
          .bounds = {left, top, width, 21},
          .tabStop = !readOnly,
          .color = clWindow,
          .readOnly = readOnly,
          .maxLength = maxLength};
}

// All buttons share the row at top 428 and the 75 × 25 size; only the left edge varies. "Ok" is
// spelled out in the table because it also needs a bold font.
constexpr ControlDescription button(std::string_view name, std::string_view caption, int left) {
  return {
      .kind = ControlKind::Button, .name = name, .caption = caption, .bounds = {left, 428, 75, 25}, .tabStop = true};
}

// The top line's texts are larger.
constexpr ControlDescription topLine(ControlDescription row) {
  // Works on the copy it was given, so the same word() or value() helper serves both the 10 pt top
  // line and the default-size rest.
  row.font.size = 10;
  return row;
}

// Each entry's name is the key that bind() looks up in the constructor. Entries naming "Panel1" as
// parent sit inside the firm box. polozka1 is the only editable field (readOnly false, at most 100
// characters). The last entry, celkemplatba1, has no bounds because it is never shown.
constexpr ControlDescription kControls[] = {
    // Top line.
    topLine(word("prijmy", "PŘÍJMOVÝ", 12, 14)),
    topLine(word("Label2", "-", 86, 14)),
    topLine(word("vydaje", "VÝDAJOVÝ", 98, 14)),
    topLine(word("Label3", "POKLADNÍ DOKLAD č.", 178, 14)),
    {.kind = ControlKind::Label,
     .name = "cislodokladu",
     .caption = "....................................",
     .bounds = {318, 14, 91, 16},
     .font = {.size = 10, .color = clBlack},
     .alignment = Alignment::Center,
     .autoSize = false},
    topLine(word("Label5", "ze dne", 414, 14)),
    topLine(value("datum", 472, 14, 81, {}, Alignment::Center)),
    // Firm box.
    {.kind = ControlKind::Panel, .name = "Panel1", .bounds = {12, 44, 262, 132}, .bevelOuter = Bevel::Lowered},
    word("firma", "Firma:", 8, 10, "Panel1"),
    value("nazev", 56, 10, 198, "Panel1"),
    value("adresa", 56, 28, 198, "Panel1"),
    value("mesto", 56, 46, 198, "Panel1"),
    value("psc", 56, 64, 198, "Panel1"),
    word("ico", "IČO:", 8, 90, "Panel1"),
    value("icocislo", 56, 90, 198, "Panel1"),
    word("dic", "DIČ:", 8, 108, "Panel1"),
    value("diccislo", 56, 108, 198, "Panel1"),
    // Price, VAT and total.
    word("Label1", "Cena bez DPH", 290, 66, {}, clNavy),
    field("bezdph", 420, 62, 137),
    word("Label13", "+", 290, 104, {}, clNavy),
    {.kind = ControlKind::ComboBox, .name = "ComboBox1", .bounds = {304, 100, 64, 21}, .tabStop = false},
    word("Label4", "DPH", 376, 104, {}, clNavy),
    field("sdph", 420, 100, 137),
    word("Label6", "Celkem Kč", 290, 142, {}, clNavy),
    field("celkemplatba", 420, 138, 137),
    // Words, payer or payee, purpose and signature.
    word("Label7", "Slovy", 12, 196, {}, clNavy),
    field("slovytext", 52, 192, 505),
    word("Label8", "Přijato od", 12, 230),
    word("Label9", "-", 78, 230),
    word("Label10", "vyplaceno komu", 88, 230),
    field("polozka1", 12, 248, 545, false, 100),
    word("Label11", "Účel platby", 12, 282),
    field("polozka2", 12, 300, 545, true, 150),
    word("Label12", "Přijal:", 12, 346),
    {.kind = ControlKind::Panel, .name = "Panel2", .bounds = {60, 334, 497, 64}, .bevelOuter = Bevel::Lowered},
    {.kind = ControlKind::Panel,
     .name = "Bevel1",
     .bounds = {12, 414, 545, 1},
     .color = clBlack,
     .bevelOuter = Bevel::None},
    button("Button2", "Náhled", 318),
    button("Button3", "Tisk", 400),
    {.kind = ControlKind::Button,
     .name = "Button4",
     .caption = "Ok",
     .bounds = {482, 428, 75, 25},
     .font = {.style = fsBold},
     .tabStop = true},
    {.kind = ControlKind::Edit, .name = "celkemplatba1", .visible = false},
};

// Only the fsStrikeOut bit changes, so bold and other styles survive. For example, bold|strike
// with struck false gives bold, and repeating a call with the same flag changes nothing.
void setStruckOut(Label& label, bool struck) {
  const int style = label.font().style();
  label.font().setStyle(struck ? style | fsStrikeOut : style & ~fsStrikeOut);
}

}  // namespace

Tdokladform::Tdokladform(MainWindowPort& main) : Form("dokladform"), main_(main) {
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(570);
  setClientHeight(466);
  // Key preview lets the form's onKeyDown see Esc before the focused control does, so Esc closes
  // the form from any field.
  setKeyPreview(true);

  buildControls(*this, kControls)
      .bind(prijmy, "prijmy")
      .bind(Label2, "Label2")
      .bind(vydaje, "vydaje")
      .bind(Label3, "Label3")
      .bind(cislodokladu, "cislodokladu")
      .bind(Label5, "Label5")
      .bind(datum, "datum")
      .bind(Panel1, "Panel1")
      .bind(firma, "firma")
      .bind(nazev, "nazev")
      .bind(adresa, "adresa")
      .bind(mesto, "mesto")
      .bind(psc, "psc")
      .bind(ico, "ico")
      .bind(icocislo, "icocislo")
      .bind(dic, "dic")
      .bind(diccislo, "diccislo")
      .bind(Label1, "Label1")
      .bind(bezdph, "bezdph")
      .bind(Label13, "Label13")
      .bind(ComboBox1, "ComboBox1")
      .bind(Label4, "Label4")
      .bind(sdph, "sdph")
      .bind(Label6, "Label6")
      .bind(celkemplatba, "celkemplatba")
      .bind(Label7, "Label7")
      .bind(slovytext, "slovytext")
      .bind(Label8, "Label8")
      .bind(Label9, "Label9")
      .bind(Label10, "Label10")
      .bind(polozka1, "polozka1")
      .bind(Label11, "Label11")
      .bind(polozka2, "polozka2")
      .bind(Label12, "Label12")
      .bind(Panel2, "Panel2")
      .bind(Bevel1, "Bevel1")
      .bind(Button2, "Button2")
      .bind(Button3, "Button3")
      .bind(Button4, "Button4")
      .bind(celkemplatba1, "celkemplatba1");
  // Items are added in vatRates() order, so ComboBox1's itemIndex is an index into vatRates();
  // ComboBox1Change and cashVoucherRateLine both rely on this.
  for (const VatRate& rate : vatRates()) ComboBox1->items().add(std::string(rate.item));
  ComboBox1->onChange = [this](Component* sender) { ComboBox1Change(sender); };
  Button2->onClick = [this](Component* sender) { Button2Click(sender); };
  Button3->onClick = [this](Component* sender) { Button3Click(sender); };
  // close() goes through onClose, so "Ok", Esc and the window's own close all end in zakazClick.
  Button4->onClick = [this](Component*) { close(); };
  PrintDialog1 = &make<PrintDialog>("PrintDialog1");

  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component*, CloseAction&) { main_.zakazClick(); };
  // onCreate fires only after every control is bound and every handler is set, so a handler sees a
  // complete form.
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
  // The total goes to both fields: celkemplatba is later overwritten by each VAT split, while the
  // hidden celkemplatba1 keeps the original that every split starts from.
  celkemplatba1->setText(voucher.total);
  slovytext->setText(voucher.words);

  // side_ is kept for side(). Income strikes out vydaje and Label10 ("vyplaceno komu"); expense
  // strikes out prijmy and Label8 ("Přijato od").
  side_ = voucher.side;
  const bool income = side_ == Side::Income;
  setStruckOut(*prijmy, !income);
  setStruckOut(*Label8, !income);
  setStruckOut(*vydaje, income);
  setStruckOut(*Label10, income);
  setCaption(std::string(cashVoucherCaption(side_)));
}

// Reads the controls as they are at the moment of the call, so a payer typed into polozka1 after
// the window opened is included. The rate line comes from itemIndex, and -1 (no rate picked)
// yields the line without a rate.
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

// The setup lambda enrols the new preview window in the main window's record windows and prepares
// it for the kind that the main window's "dokladnahled" label names. The icon set comes from
// "vzhledf". The values callback captures this form.
void Tdokladform::Button2Click(Component*) {
  openReportPreview<Tdokladnahled>(
      *this, [this](Tdokladnahled& window) {
        window.enrolWith(main_.recordWindows());
        window.PrepareVoucherReport(main_.component<platform::Label>("dokladnahled").caption());
      },
      main_.component<platform::Label>("vzhledf").caption(), [this] { return printValues(); });
}

// Unlike the preview, the directly printed window is not enrolled in the record windows. Without
// an Application a std::logic_error is thrown before anything is built.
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
  // itemIndex is negative while no rate is picked; the VAT fields are then left as they are.
  if (item < 0) return;
  // The split always starts from celkemplatba1, never from the visible total. Picking 19 % and
  // then 5 % therefore gives the 5 % split of the original amount, not a split of an already split
  // one.
  const VatSplit split = splitVat(celkemplatba1->text(), item);
  sdph->setText(split.vat);
  bezdph->setText(split.priceWithoutVat);
  celkemplatba->setText(split.total);
}

}  // namespace kvelbor
