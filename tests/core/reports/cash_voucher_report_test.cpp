/*
 * Checks the printed voucher report without the main window. A CashVoucherReport attached to a
 * Report is given a side with setSide and the sample values with fill, in that order, before
 * generate. The single page generated is then searched: texts by their exact string, checked for
 * position in mm, colour, strike-out and font, and lines by their exact end points.
 */
#include "reports/cash_voucher_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bands/report_band.h"

namespace kvelbor {
namespace {

using namespace platform;

// Tolerance for positions, in mm, the page's unit.
constexpr double kMm = 1e-9;

// Values as the form passes them, using the rate line of item 1, so price, VAT and total agree:
// 840,34 + 159,66 = 1000.
CashVoucherPrint sample() {
  CashVoucherPrint values;
  values.documentNumber = "D-17";
  values.date = "05.03.2004";
  values.firm = {"Truhlářství Novák", "Dlouhá 5", "Brno", "602 00", "12345678", "CZ12345678"};
  values.priceWithoutVat = "840,34";
  values.rateLine = cashVoucherRateLine(1);
  values.vat = "159,66";
  values.total = "1000";
  values.words = "jedentisíckorun";
  values.payer = "Jan Dvořák";
  values.purpose = "Nájem za březen";
  return values;
}

// One text run expected on the page; struckOut marks the words of the side not chosen.
struct Expected {
  const char* text;
  double left, top;  // mm from the paper's top left corner
  Color color;
  bool struckOut;
};

TEST(CashVoucherReport, OnePageOfTheVoucherWithEveryTextInItsPlace) {
  // Header band at (10, 10), summary at 95.5, footer at the bottom: 127.3 - 10 - 10.3.
  const std::vector<Expected> common = {
      {"-", 30.9, 11.6, clRed, false},
      {"POKLADNÍ DOKLAD č.", 53.1, 12.1, clRed, false},
      {"D-17", 90.7, 12.1, clBlack, false},
      {" ze dne", 118.2, 12.1, clRed, false},
      {"05.03.2004", 130.7, 12.1, clBlack, false},
      {"Firma:", 14.5, 18.7, clRed, false},
      {"Truhlářství Novák", 26.7, 18.7, clBlack, false},
      {"Dlouhá 5", 26.7, 23.2, clBlack, false},
      {"Brno", 26.7, 27.7, clBlack, false},
      {"602 00", 26.9, 32.2, clBlack, false},
      {"IČO:", 14.5, 39.9, clRed, false},
      {"12345678", 26.9, 39.9, clBlack, false},
      {"DIČ:", 14.5, 44.7, clRed, false},
      {"CZ12345678", 26.9, 44.7, clBlack, false},
      {"Cena bez DPH", 88.6, 26.4, clRed, false},
      {"840,34", 113.7, 26.4, clBlack, false},
      {"+ ..19..% DPH", 88.6, 35.4, clRed, false},
      {"159,66", 113.7, 35.4, clBlack, false},
      {"Celkem Kč", 88.6, 44.4, clRed, false},
      {"1000", 113.7, 44.4, clBlack, false},
      {"Slovy", 12.4, 53.1, clNavy, false},
      {"jedentisíckorun", 22.7, 53.1, clBlack, false},
      {"Jan Dvořák", 12.4, 66.6, clBlack, false},
      {"Účel platby", 12.4, 73.0, clRed, false},
      {"Nájem za březen", 12.4, 78.0, clBlack, false},
      {"Přijal:", 86.2, 99.7, clRed, false},
      {"Kvelbor 1.4", 10.0, 108.0, clBlack, false},
  };
  // Only the two kind words and the two payer labels depend on the side: the other side's pair is
  // struck out, while every text in common stays as listed.
  const struct {
    Side side;
    std::vector<Expected> kind;
  } cases[] = {
      {Side::Income,
       {{"PŘÍJMOVÝ", 12.4, 12.1, clRed, false},
        {"VÝDAJOVÝ", 33.3, 12.1, clRed, true},
        {"Příjato od", 12.4, 61.6, clRed, false},
        {"vyplaceno komu", 32.8, 61.6, clRed, true}}},
      {Side::Expense,
       {{"PŘÍJMOVÝ", 12.4, 12.1, clRed, true},
        {"VÝDAJOVÝ", 33.3, 12.1, clRed, false},
        {"Příjato od", 12.4, 61.6, clRed, true},
        {"vyplaceno komu", 32.8, 61.6, clRed, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side == Side::Income ? "income" : "expense");
    Report report;
    CashVoucherReport voucher(report);
    voucher.setSide(c.side);
    voucher.fill(sample());
    const auto pages = report.generate(Date{2004, 3, 5});
    ASSERT_EQ(pages->pageCount(), 1);
    const ReportPage& page = pages->pages[0];
    // 168 by 127.3 mm: with 10 mm margins the frame's right edge is at 168 − 10 = 158 and the
    // footer's top at 127.3 − 10 − 10.3 = 107.
    EXPECT_NEAR(page.width, 168.0, kMm);
    EXPECT_NEAR(page.height, 127.3, kMm);

    std::vector<Expected> expected = common;
    expected.insert(expected.end(), c.kind.begin(), c.kind.end());
    for (const Expected& e : expected) {
      SCOPED_TRACE(e.text);
      const TextRun* run = page.findText(e.text);
      ASSERT_NE(run, nullptr);
      EXPECT_NEAR(run->rect.left, e.left, kMm);
      EXPECT_NEAR(run->rect.top, e.top, kMm);
      EXPECT_EQ(run->font.color(), e.color);
      EXPECT_EQ(run->font.strikeOut(), e.struckOut);
      EXPECT_EQ(run->font.name(), "Arial");
    }
    // These texts also carry a size, boldness or alignment; the loop above already asserted each
    // one is found, so findText is not null here.
    EXPECT_EQ(page.findText("-")->font.size(), 12);
    EXPECT_TRUE(page.findText("Kvelbor 1.4")->font.bold());
    EXPECT_EQ(page.findText("Kvelbor 1.4")->alignment, Alignment::Center);
    EXPECT_EQ(page.findText("05.03.2004")->alignment, Alignment::Right);
    EXPECT_EQ(page.findText("D-17")->alignment, Alignment::Center);
    EXPECT_EQ(page.findText("Cena bez DPH")->alignment, Alignment::Right);
  }
}

// A line of the page as its two end points.
struct Line {
  // End points in mm; hasLine matches them in this order, so a segment drawn from the other end
  // does not count.
  double x1, y1, x2, y2;
};

// Compares each segment of the page within 1e-6 mm at all four coordinates and returns on the
// first match.
bool hasLine(const ReportPage& page, const Line& l) {
  for (const LineSegment* s : page.lines())
    if (std::abs(s->x1 - l.x1) < 1e-6 && std::abs(s->y1 - l.y1) < 1e-6 && std::abs(s->x2 - l.x2) < 1e-6 &&
        std::abs(s->y2 - l.y2) < 1e-6)
      return true;
  return false;
}

TEST(CashVoucherReport, BandFramesTheFirmBoxAndTheUnderlinedLines) {
  Report report;
  CashVoucherReport voucher(report);
  voucher.setSide(Side::Income);
  voucher.fill(sample());
  const ReportPage page = report.generate(Date{2004, 3, 5})->pages.at(0);
  // The frame's right edge, 10 mm inside the 168 mm page width.
  const double right = 158.0;
  const struct {
    const char* name;
    Line line;
    bool drawn;
  } lines[] = {
      {"header top", {10, 10, right, 10}, true},
      {"header left", {10, 10, 10, 95.5}, true},
      {"header right", {right, 10, right, 95.5}, true},
      {"header bottom", {10, 95.5, right, 95.5}, false},
      {"summary left", {10, 95.5, 10, 106.1}, true},
      {"summary right", {right, 95.5, right, 106.1}, true},
      {"footer top", {10, 107.0, right, 107.0}, true},
      {"footer bottom", {10, 117.3, right, 117.3}, true},
      {"footer left", {10, 107.0, 10, 117.3}, true},
      {"firm box top", {12.4, 17.1, 83.3, 17.1}, true},
      {"firm box bottom", {12.4, 50.2, 83.3, 50.2}, true},
      {"firm box left", {12.4, 17.1, 12.4, 50.2}, true},
      {"payer underline", {12.4, 70.8, 154.5, 70.8}, true},
      {"purpose underline", {12.4, 82.2, 154.5, 82.2}, true},
  };
  // Entries with drawn false must be absent: the header has no bottom edge at 95.5, so the frame's
  // sides run on through the summary band to 106.1.
  for (const auto& l : lines) EXPECT_EQ(hasLine(page, l.line), l.drawn) << l.name;
}

TEST(CashVoucherReport, RateLineOfEachRateAndWithoutOne) {
  const struct {
    int item;
    const char* line;
  } cases[] = {{0, "+ ...5...% DPH"}, {1, "+ ..19..% DPH"}, {2, "+ ..22..% DPH"}, {-1, "+ ........% DPH"}};
  // Item -1 stands for no rate picked and gives the dotted blank the voucher prints then.
  for (const auto& c : cases) EXPECT_EQ(cashVoucherRateLine(c.item), c.line) << c.item;
}

}  // namespace
}  // namespace kvelbor
