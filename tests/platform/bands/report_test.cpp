#include "platform/bands/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fixed_metrics.h"
#include "platform/bands/report_label.h"
#include "platform/bands/report_shape.h"
#include "platform/errors.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_ui.h"

namespace kvelbor::platform {
namespace {

constexpr double kEps = 1e-9;
const Date kToday{2024, 3, 5};

// Geometry to the micrometre, so that sums of millimetres compare as written.
double um(double mm) { return std::round(mm * 1000.0) / 1000.0; }
MmRect um(const MmRect& r) { return {um(r.left), um(r.top), um(r.width), um(r.height)}; }
LineSegment um(const LineSegment& l) { return {um(l.x1), um(l.y1), um(l.x2), um(l.y2), l.color, um(l.width)}; }
std::vector<LineSegment> linesOf(const ReportPage& page) {
  std::vector<LineSegment> out;
  for (const LineSegment* line : page.lines()) out.push_back(um(*line));
  return out;
}

// A listing in the shape the program's reports take: A4 with 10 mm margins
// and a framed area; a page header with the page number and the date, a
// one-pixel child band under it, a column header, a detail row filled from a
// list of records, a summary and a footer.
struct Listing {
  Listing() {
    report.setTextMetrics(std::make_shared<testing::FixedMetrics>());
    report.page().frame.setAll(true);

    header.setHeight(20);
    auto& pageNo = header.make<ReportSystemField>("QRSysData1", SystemData::PageNumber);
    pageNo.setCaption("Strana: ");
    pageNo.setBounds(150, 1, 30, 5);
    auto& date = header.make<ReportSystemField>("QRSysData2", SystemData::Date);
    date.setCaption("Datum: ");
    date.setBounds(150, 7, 30, 5);
    child.setHeight(reportPx(1));
    child.setParentBand(&header);
    child.frame().setAll(true);
    columns.setHeight(10);
    auto& sekcel = columns.make<ReportLabel>("sekcel");
    sekcel.setBounds(0, 1, 40, 5);
    sekcel.setCaption("sekcel");
    detail.setHeight(10);
    cell.setBounds(0, 2, 40, 5);
    summary.setHeight(15);
    total.setBounds(5, 3, 100, 5);
    footer.setHeight(10);
    footer.frame().setAll(true);
    product.setCaption("Kvelbor 1.4");
    product.setBounds(0, 1, 0, 4);
    product.setAutoSize(true);
    product.setAlignToBand(true);
    product.setAlignment(Alignment::Center);

    report.onBeforePrint = [this](Component*) {
      trace += "before;";
      next = 0;
      total.setCaption("Celkem: " + std::to_string(records.size()));
    };
    report.onNeedData = [this](Component*, bool& more) {
      trace += "need;";
      more = next < records.size();
      if (more) cell.setCaption(records[next++]);
    };
  }

  void fill(int count) {
    records.clear();
    for (int i = 1; i <= count; ++i) records.push_back("řádek " + std::to_string(i));
  }
  // The detail rows of a page, as printed.
  static std::vector<std::string> rowsOf(const ReportPage& page) {
    std::vector<std::string> rows;
    for (const TextRun* run : page.texts())
      if (run->text.starts_with("řádek ")) rows.push_back(run->text);
    return rows;
  }

  Report report{"QuickRep1"};
  ReportBand& header = report.make<ReportBand>("QRBand6", BandType::PageHeader);
  ReportBand& child = report.make<ReportBand>("ChildBand1", BandType::Child);
  ReportBand& columns = report.make<ReportBand>("QRBand7", BandType::ColumnHeader);
  ReportBand& detail = report.make<ReportBand>("QRBand8", BandType::Detail);
  ReportLabel& cell = detail.make<ReportLabel>("q1");
  ReportBand& summary = report.make<ReportBand>("QRBand1", BandType::Summary);
  ReportLabel& total = summary.make<ReportLabel>("celek");
  ReportBand& footer = report.make<ReportBand>("QRBand3", BandType::PageFooter);
  ReportLabel& product = footer.make<ReportLabel>("QRLabel2");
  std::vector<std::string> records;
  std::size_t next = 0;
  std::string trace;
};

// Headers: 10 + 20 + 1 px + 10 = 40.26 mm; the footer starts at 287 - 10 =
// 277 mm, so 23 detail rows of 10 mm fit on a page; the summary needs 15 mm.
TEST(ReportPagination, HeadersAndFooterOnEveryPageDetailsWhileTheyFitSummaryAfterTheLast) {
  struct Case {
    int records;
    std::vector<std::size_t> rowsPerPage;
    int summaryPage;
  };
  const Case cases[] = {
      {0, {0}, 1},
      {1, {1}, 1},
      {23, {23, 0}, 2},  // the summary does not fit under row 23 and moves on
      {22, {22}, 1},
      {50, {23, 23, 4}, 3},
      {46, {23, 23, 0}, 3},
  };
  for (const Case& c : cases) {
    Listing l;
    l.fill(c.records);
    const auto pages = l.report.generate(kToday);
    SCOPED_TRACE(c.records);
    ASSERT_EQ(pages->pageCount(), static_cast<int>(c.rowsPerPage.size()));
    EXPECT_EQ(l.report.pageCount(), pages->pageCount());
    std::vector<std::string> all;
    for (const ReportPage& page : pages->pages) {
      SCOPED_TRACE(page.number);
      EXPECT_EQ(page.width, 210);
      EXPECT_EQ(page.height, 297);
      const std::vector<std::string> rows = Listing::rowsOf(page);
      EXPECT_EQ(rows.size(), c.rowsPerPage[static_cast<std::size_t>(page.number - 1)]);
      all.insert(all.end(), rows.begin(), rows.end());
      // Header, its child band and the column header at the top of every page.
      const TextRun* pageNo = page.findText("Strana: " + std::to_string(page.number));
      ASSERT_NE(pageNo, nullptr);
      EXPECT_NEAR(pageNo->rect.top, 11, kEps);
      EXPECT_NE(page.findText("Datum: 05.03.2024"), nullptr);
      const TextRun* sekcel = page.findText("sekcel");
      ASSERT_NE(sekcel, nullptr);
      EXPECT_NEAR(sekcel->rect.top, 30 + reportPx(1) + 1, kEps);
      // The footer at the bottom of the area, its label centred on the band.
      const TextRun* product = page.findText("Kvelbor 1.4");
      ASSERT_NE(product, nullptr);
      EXPECT_NEAR(product->rect.top, 278, kEps);
      EXPECT_NEAR(product->rect.left, 10 + (190 - 11) / 2.0, kEps);
      EXPECT_NEAR(product->rect.width, 11, kEps);
      // Rows lie between the column header and the footer.
      for (const TextRun* run : page.texts()) {
        if (!run->text.starts_with("řádek ")) continue;
        EXPECT_LE(run->rect.bottom(), 277 + kEps) << run->text;
      }
      const bool summaryHere = page.number == c.summaryPage;
      EXPECT_EQ(page.findText("Celkem: " + std::to_string(c.records)) != nullptr, summaryHere);
    }
    EXPECT_EQ(all, l.records);
    // Before print once; need data before each row and once more at the end.
    std::string expected = "before;";
    for (int i = 0; i <= c.records; ++i) expected += "need;";
    EXPECT_EQ(l.trace, expected);
  }
}

TEST(ReportPagination, TheSummaryFollowsTheLastRowOrStartsTheNewPageBelowTheHeaders) {
  Listing l;
  l.fill(50);
  const auto pages = l.report.generate(kToday);
  const ReportPage& last = pages->pages.back();
  const TextRun* row = last.findText("řádek 50");
  const TextRun* total = last.findText("Celkem: 50");
  ASSERT_NE(row, nullptr);
  ASSERT_NE(total, nullptr);
  // Row 50 is the 4th row of page 3: its band starts at 40.26 + 30 mm.
  const double headers = 40 + reportPx(1);
  EXPECT_NEAR(row->rect.top, headers + 30 + 2, kEps);
  EXPECT_NEAR(total->rect.top, headers + 40 + 3, kEps);

  l.fill(46);
  const auto moved = l.report.generate(kToday);
  const TextRun* alone = moved->pages.back().findText("Celkem: 46");
  ASSERT_NE(alone, nullptr);
  EXPECT_NEAR(alone->rect.top, headers + 3, kEps);
}

TEST(ReportPagination, PrintIfEmptyAndTheFirstAndLastPageOptions) {
  Listing empty;
  empty.report.setPrintIfEmpty(false);
  EXPECT_EQ(empty.report.generate(kToday)->pageCount(), 0);
  empty.fill(1);
  EXPECT_EQ(empty.report.generate(kToday)->pageCount(), 1);

  Listing l;
  l.fill(30);
  l.report.setFirstPageHeader(false);
  l.report.setLastPageFooter(false);
  const auto pages = l.report.generate(kToday);
  ASSERT_EQ(pages->pageCount(), 2);
  EXPECT_EQ(pages->pages[0].findText("Strana: 1"), nullptr);
  EXPECT_NE(pages->pages[0].findText("Kvelbor 1.4"), nullptr);
  EXPECT_NE(pages->pages[1].findText("Strana: 2"), nullptr);
  EXPECT_EQ(pages->pages[1].findText("Kvelbor 1.4"), nullptr);
  // Without the page header, page 1 starts with the column header.
  EXPECT_NEAR(pages->pages[0].findText("sekcel")->rect.top, 11, kEps);
}

TEST(ReportPagination, AReportWithoutDataHandlerHasOneRecordAndABandOfAnUnprintedTypeNeverPrints) {
  Listing l;
  l.report.onNeedData = nullptr;
  l.cell.setCaption("jediný");
  auto pages = l.report.generate(kToday);
  ASSERT_EQ(pages->pageCount(), 1);
  EXPECT_NE(pages->pages[0].findText("jediný"), nullptr);

  l.detail.setType(BandType::GroupFooter);
  pages = l.report.generate(kToday);
  EXPECT_EQ(pages->pages[0].findText("jediný"), nullptr);
}

// A report that seeks its records draws each page when it is asked for,
// in any order, exactly as a whole generation draws it: a record whose
// second detail band starts a page, a summary alone on the last page, the
// first and last page options, and no records at all.
TEST(ReportPagination, PagesDrawnWhenAskedForAreThoseOfAWholeGeneration) {
  struct Case {
    int records;
    double secondDetail;  // mm; 0: one detail band
    bool firstHeader;
    bool lastFooter;
    bool printIfEmpty;
  };
  const Case cases[] = {
      {50, 0, true, true, true},  {46, 0, true, true, true},  {0, 0, true, true, true},
      {0, 0, true, true, false},  {30, 0, false, false, true}, {33, 7, true, true, true},
      {1, 300, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records * 1000 + static_cast<int>(c.secondDetail));
    Listing l;
    l.fill(c.records);
    l.report.setFirstPageHeader(c.firstHeader);
    l.report.setLastPageFooter(c.lastFooter);
    l.report.setPrintIfEmpty(c.printIfEmpty);
    if (c.secondDetail > 0) {
      auto& second = l.report.make<ReportBand>("QRBand9", BandType::Detail);
      second.setHeight(c.secondDetail);
      auto& note = second.make<ReportLabel>("q2");
      note.setBounds(0, 1, 40, 5);
      l.report.onNeedData = [&l, &note](Component*, bool& more) {
        more = l.next < l.records.size();
        if (!more) return;
        l.cell.setCaption(l.records[l.next]);
        note.setCaption("pozn. " + l.records[l.next++]);
      };
    }
    const auto whole = l.report.generate(kToday);
    l.report.recordSeek = {[&l] { return static_cast<std::int64_t>(l.next); },
                           [&l](std::int64_t at) { l.next = static_cast<std::size_t>(at); }};
    const auto paged = l.report.paginate(kToday);
    ASSERT_TRUE(paged->paged());
    ASSERT_EQ(paged->pageCount(), whole->pageCount());
    const int n = paged->pageCount();
    // Last page first, then the others from the first; a whole generation in
    // between leaves the report prepared for it, not for the paged one.
    std::vector<int> order;
    if (n > 0) order.push_back(n);
    for (int page = 1; page < n; ++page) order.push_back(page);
    for (int page : order) {
      SCOPED_TRACE(page);
      if (page == 1) l.report.generate(kToday);
      const ReportPage& drawn = paged->page(page);
      const ReportPage& expected = whole->pages[static_cast<std::size_t>(page - 1)];
      EXPECT_EQ(drawn.number, expected.number);
      EXPECT_EQ(drawn.width, expected.width);
      EXPECT_EQ(drawn.height, expected.height);
      EXPECT_TRUE(drawn.items == expected.items);
    }
  }
}

// A report that keeps what its generation reads draws every page of a paged
// generation from it, whatever its records became since and whatever other
// generations ran in between.
TEST(ReportPagination, APageIsDrawnFromTheSnapshotOfItsOwnGeneration) {
  struct Kept : ReportSnapshot {
    std::vector<std::string> records;
  };
  Listing l;
  l.fill(50);
  const Kept* kept = nullptr;
  l.report.onBeforePrint = [&](Component*) {
    auto snapshot = std::dynamic_pointer_cast<const Kept>(l.report.snapshot());
    if (!snapshot) {
      auto taken = std::make_shared<Kept>();
      taken->records = l.records;
      l.report.keepSnapshot(taken);
      snapshot = taken;
    }
    kept = snapshot.get();
    l.next = 0;
    l.total.setCaption("Celkem: " + std::to_string(kept->records.size()));
  };
  l.report.onNeedData = [&](Component*, bool& more) {
    more = l.next < kept->records.size();
    if (more) l.cell.setCaption(kept->records[l.next++]);
  };
  l.report.recordSeek = {[&l] { return static_cast<std::int64_t>(l.next); },
                         [&l](std::int64_t at) { l.next = static_cast<std::size_t>(at); }};
  const auto whole = l.report.generate(kToday);
  const auto paged = l.report.paginate(kToday);
  l.fill(3);
  ASSERT_EQ(paged->pageCount(), whole->pageCount());
  for (int page : {3, 1, 2}) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(paged->page(page).items == whole->pages[static_cast<std::size_t>(page - 1)].items);
    // A generation of the changed records in between.
    EXPECT_NE(l.report.generate(kToday)->pages.at(0).findText("Celkem: 3"), nullptr);
  }
  // Clearing the pages lets go of the snapshot; a paged document still held keeps its own.
  const std::weak_ptr<const ReportSnapshot> latest = l.report.snapshot();
  l.report.clearPages();
  EXPECT_EQ(l.report.pages(), nullptr);
  EXPECT_TRUE(latest.expired());
  EXPECT_NE(paged->page(3).findText("řádek 50"), nullptr);
}

// One band alone on a custom page, so every primitive can be checked.
struct OneBand {
  explicit OneBand(double height) {
    report.page().setCustomPaper(108.7, 72.8);
    report.setTextMetrics(std::make_shared<testing::FixedMetrics>());
    band.setHeight(height);
  }
  const ReportPage& page() {
    pages = report.generate(kToday);
    return pages->pages.at(0);
  }
  Report report;
  ReportBand& band = report.make<ReportBand>("QRBand6", BandType::PageHeader);
  std::shared_ptr<const ReportPages> pages;
};

TEST(ReportBands, BandsOfHeightZeroAndOneStillDrawTheirFrameSides) {
  struct Case {
    double height;
    bool top, bottom, left, right;
    std::vector<LineSegment> lines;
    bool filled;
  };
  const double px = um(reportPx(1));
  const double w = 88.7;
  const Case cases[] = {
      {0, true, false, false, false, {{10, 10, 10 + w, 10, clBlack, px}}, false},
      {0, true, true, true, true,
       {{10, 10, 10 + w, 10, clBlack, px},
        {10, 10, 10 + w, 10, clBlack, px},
        {10, 10, 10, 10, clBlack, px},
        {10 + w, 10, 10 + w, 10, clBlack, px}},
       false},
      {px, true, true, false, false,
       {{10, 10, 10 + w, 10, clBlack, px}, {10, 10 + px, 10 + w, 10 + px, clBlack, px}}, true},
      {px, false, false, true, true,
       {{10, 10, 10, 10 + px, clBlack, px}, {10 + w, 10, 10 + w, 10 + px, clBlack, px}}, true},
      {px, false, false, false, false, {}, true},
  };
  for (const Case& c : cases) {
    OneBand b(c.height == 0 ? 0 : reportPx(1));
    b.band.frame().top = c.top;
    b.band.frame().bottom = c.bottom;
    b.band.frame().left = c.left;
    b.band.frame().right = c.right;
    const ReportPage& page = b.page();
    std::vector<LineSegment> expected;
    for (const LineSegment& l : c.lines) expected.push_back(um(l));
    EXPECT_EQ(linesOf(page), expected) << c.height << c.top << c.bottom << c.left << c.right;
    EXPECT_EQ(page.fills().size(), c.filled ? 1u : 0u);
  }
}

TEST(ReportBands, FrameColourAndPenWidthOfBandsAndPage) {
  OneBand b(10);
  b.band.frame().bottom = true;
  b.band.frame().color = clNavy;
  b.band.frame().width = 3;
  b.report.page().frame.left = true;
  b.report.page().frame.color = clRed;
  const std::vector<LineSegment> lines = linesOf(b.page());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], um(LineSegment{10, 20, 98.7, 20, clNavy, reportPx(3)}));
  // The page frame goes around the area inside the margins, over the bands.
  EXPECT_EQ(lines[1], um(LineSegment{10, 10, 10, 62.8, clRed, reportPx(1)}));
}

TEST(ReportLabels, GeometryInMillimetresAndReportPixelsFontsAndBackground) {
  OneBand b(reportPx(42));
  auto& titulek = b.band.make<ReportLabel>("titulek");
  titulek.setBounds(reportPx(3), reportPx(4), reportPx(582), reportPx(17));
  titulek.setCaption("TEST.ucet");
  auto& month = b.band.make<ReportLabel>("QRLabel3");
  month.setBounds(50.5, 2.9, 19.1, 4.5);
  month.setCaption("Březen");
  Font red;
  red.setName("Arial");
  red.setSize(9);
  red.setStyle(fsBold);
  red.setColor(clRed);
  month.setFont(red);
  month.setColor(clScrollBar);
  month.setAlignment(Alignment::Right);
  auto& sized0 = b.band.make<ReportLabel>("nula");
  Font zero = red;
  zero.setSize(0);
  sized0.setFont(zero);
  sized0.setBounds(0, 0, 10, 4);
  sized0.setCaption("0");
  sized0.setTransparent(true);

  const ReportPage& page = b.page();
  const TextRun* t = page.findText("TEST.ucet");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->rect.left, 10 + 3 * 25.4 / 96, kEps);
  EXPECT_NEAR(t->rect.top, 10 + 4 * 25.4 / 96, kEps);
  EXPECT_NEAR(t->rect.width, 582 * 25.4 / 96, kEps);
  EXPECT_EQ(t->font, b.report.font());
  EXPECT_EQ(t->font.name(), "Arial");
  EXPECT_EQ(t->font.size(), 10);
  EXPECT_EQ(t->alignment, Alignment::Left);

  const TextRun* m = page.findText("Březen");
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->rect.left, 60.5, kEps);
  EXPECT_NEAR(m->rect.top, 12.9, kEps);
  EXPECT_EQ(m->font, red);
  EXPECT_EQ(m->alignment, Alignment::Right);
  EXPECT_EQ(um(m->clip), (MmRect{60.5, 12.9, 19.1, 4.5}));
  bool background = false;
  for (const FillRect* f : page.fills())
    if (f->color == clScrollBar) background = um(f->rect) == MmRect{60.5, 12.9, 19.1, 4.5};
  EXPECT_TRUE(background);

  // Size 0 prints at the report font's size; the label keeps its 0.
  const TextRun* z = page.findText("0");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->font.size(), 10);
  EXPECT_EQ(sized0.font().size(), 0);
  // Band background, the two opaque labels; the transparent one paints nothing.
  EXPECT_EQ(page.fills().size(), 3u);
}

TEST(ReportLabels, DisabledAndZeroWidthLabelsPrintNothing) {
  OneBand b(20);
  auto& shown = b.band.make<ReportLabel>("shown");
  auto& disabled = b.band.make<ReportLabel>("disabled");
  auto& narrow = b.band.make<ReportLabel>("narrow");
  for (ReportLabel* l : {&shown, &disabled, &narrow}) {
    l->setBounds(5, 5, 20, 5);
    l->setCaption(l->name());
    l->frame().setAll(true);
  }
  disabled.setEnabled(false);
  narrow.setWidth(0);
  const ReportPage& page = b.page();
  std::vector<std::string> texts;
  for (const TextRun* run : page.texts()) texts.push_back(run->text);
  EXPECT_EQ(texts, std::vector<std::string>{"shown"});
  EXPECT_EQ(page.fills().size(), 2u);  // the band and "shown"
  EXPECT_EQ(page.lines().size(), 4u);  // the frame of "shown"
}

TEST(ReportLabels, WordWrapBreaksIntoLinesThatTheHeightCutsOff) {
  OneBand b(30);
  auto& text = b.band.make<ReportLabel>("q4");
  text.setBounds(2, 1, 10, 11);  // 10 characters wide, two and three quarter lines high
  text.setCaption("aaaa bbbb cccc dddd eeee");
  text.setAlignment(Alignment::Center);
  const ReportPage& page = b.page();
  const auto runs = page.texts();
  ASSERT_EQ(runs.size(), 2u);  // "eeee" would reach below the label
  const MmRect clip{12, 11, 10, 11};
  EXPECT_EQ(runs[0]->text, "aaaa bbbb");
  EXPECT_EQ(runs[0]->rect, (MmRect{12, 11, 10, 4}));
  EXPECT_EQ(runs[1]->text, "cccc dddd");
  EXPECT_EQ(runs[1]->rect, (MmRect{12, 15, 10, 4}));
  for (const TextRun* run : runs) {
    EXPECT_EQ(run->clip, clip);
    EXPECT_EQ(run->alignment, Alignment::Center);
  }

  text.setWordWrap(false);
  const auto single = b.page().texts();
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0]->text, "aaaa bbbb cccc dddd eeee");
  EXPECT_EQ(single[0]->clip, clip);

  // A label lower than one line still prints its first line, cut off.
  text.setWordWrap(true);
  text.setHeight(3);
  const auto low = b.page().texts();
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(low[0]->text, "aaaa bbbb");
  EXPECT_EQ(low[0]->clip, (MmRect{12, 11, 10, 3}));
}

// A detail label prints once per record; whatever of its text, width or
// font changed since the record before, each record prints its own lines.
TEST(ReportLabels, ADetailLabelBreaksEachRecordByItsOwnTextWidthAndFont) {
  struct Row {
    const char* text;
    double width;
    int size;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"aaaa bbbb", 40, 10, {"aaaa bbbb"}},
      {"aaaa bbbb", 5, 10, {"aaaa", "bbbb"}},  // narrower
      {"aaaa bbbb", 5, 10, {"aaaa", "bbbb"}},  // unchanged
      {"aaaa bbbb", 10, 10, {"aaaa bbbb"}},
      {"aaaa bbbb", 10, 12, {"aaaa", "bbbb"}},  // larger: 10.8 mm
      {"aaaa  cc", 10, 12, {"aaaa  cc"}},       // another text
      {"", 10, 12, {}},
      {"bbbb\ncc", 40, 10, {"bbbb", "cc"}},
  };
  Listing l;
  l.cell.setBounds(0, 0, 40, 10);
  std::size_t next = 0;
  l.report.onNeedData = [&](Component*, bool& more) {
    more = next < std::size(rows);
    if (!more) return;
    const Row& row = rows[next++];
    l.cell.setCaption(row.text);
    l.cell.setWidth(row.width);
    Font font = l.report.font();
    font.setSize(row.size);
    l.cell.setFont(font);
  };
  const auto pages = l.report.generate(kToday);
  ASSERT_EQ(pages->pageCount(), 1);
  std::vector<std::string> printed;
  for (const TextRun* run : pages->pages[0].texts())
    if (run->text[0] >= 'a' && run->text[0] <= 'c')
      printed.push_back(run->text + "@" + std::to_string(run->font.size()));
  std::vector<std::string> expected;
  for (const Row& row : rows)
    for (const std::string& line : row.lines) expected.push_back(line + "@" + std::to_string(row.size));
  EXPECT_EQ(printed, expected);
}

TEST(ReportLabels, ItemsReachingBeyondTheirBandAreCutOffByIt) {
  // 41-pixel separators in a 27-pixel band; a one-pixel label draws a rule.
  OneBand b(reportPx(27));
  auto& separator = b.band.make<ReportLabel>("QRLabel17");
  separator.setBounds(reportPx(68), 0, reportPx(1), reportPx(41));
  separator.setColor(clBlack);
  auto& cell = b.band.make<ReportLabel>("cislo");
  cell.setBounds(reportPx(3), reportPx(20), reportPx(63), reportPx(20));
  cell.setCaption("Číslo");
  cell.frame().bottom = true;
  cell.frame().left = true;
  auto& line = b.band.make<ReportShape>("QRShape1", ReportShapeKind::VerticalLine);
  line.setBounds(20, 0, 0.3, 40);

  const ReportPage& page = b.page();
  const double bandBottom = 10 + reportPx(27);
  bool rule = false;
  for (const FillRect* f : page.fills())
    if (f->color == clBlack) rule = um(f->rect) == um(MmRect{10 + reportPx(68), 10, reportPx(1), reportPx(27)});
  EXPECT_TRUE(rule);
  const TextRun* text = page.findText("Číslo");
  ASSERT_NE(text, nullptr);
  EXPECT_NEAR(text->clip.bottom(), bandBottom, kEps);
  EXPECT_NEAR(text->clip.height, reportPx(7), kEps);
  // The bottom side lies below the band and goes; the left side is cut short.
  const std::vector<LineSegment> lines = linesOf(page);
  ASSERT_EQ(lines.size(), 2u);
  const double x = 10 + reportPx(3);
  EXPECT_EQ(lines[0], um(LineSegment{x, 10 + reportPx(20), x, bandBottom, clBlack, reportPx(1)}));
  EXPECT_EQ(lines[1], um(LineSegment{30.15, 10, 30.15, bandBottom, clBlack, reportPx(1)}));
}

TEST(ReportPages, PaperSizesAndOrientation) {
  struct Case {
    PaperSize paper;
    double width, length;
    Orientation orientation;
    double pageWidth, pageHeight;
  };
  const Case cases[] = {
      {PaperSize::A4, 0, 0, Orientation::Portrait, 210, 297},
      {PaperSize::A4, 0, 0, Orientation::Landscape, 297, 210},
      {PaperSize::Custom, 108.7, 99.0, Orientation::Portrait, 108.7, 99.0},
      {PaperSize::Custom, 168.0, 127.3, Orientation::Landscape, 127.3, 168.0},
  };
  for (const Case& c : cases) {
    Report report;
    report.page().paper = c.paper;
    if (c.paper == PaperSize::Custom) report.page().setCustomPaper(c.width, c.length);
    report.page().orientation = c.orientation;
    const auto pages = report.generate(kToday);
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(pages->orientation, c.orientation);
    EXPECT_EQ(pages->pages[0].width, c.pageWidth);
    EXPECT_EQ(pages->pages[0].height, c.pageHeight);
  }
}

// A report on a window of a running application: preview and print go
// through the desktop.
struct ReportWindow : testing::ScriptedUi {
  ReportWindow() {
    desktop.setNow({{2024, 12, 31}, 10, 0, 0, 0});
    auto& band = report.make<ReportBand>("QRBand6", BandType::PageHeader);
    band.setHeight(10);
    auto& date = band.make<ReportSystemField>("QRSysData2", SystemData::Date);
    date.setCaption("Datum: ");
    date.setBounds(0, 0, 50, 5);
    report.setTitle("Přehled kč za měsíc Březen - Kvelbor 1.4");
    report.onBeforePrint = [this](Component*) { trace += "before;"; };
    report.onPreview = [this](Component*) { trace += "preview " + std::to_string(report.pageCount()) + ";"; };
  }
  Form& form = app.createForm<Form>("Tkczaobdobi");
  Report& report = form.make<Report>("QuickRep1");
};

TEST(ReportOutput, PreviewGeneratesWithTheDesktopClockThenRaisesThePreviewEvent) {
  ReportWindow w;
  w.report.preview();
  EXPECT_EQ(w.trace, "before;preview 1;");
  ASSERT_NE(w.report.pages(), nullptr);
  EXPECT_NE(w.report.pages()->page(1).findText("Datum: 31.12.2024"), nullptr);
  EXPECT_TRUE(w.desktop.printJobs().empty());
}

TEST(ReportOutput, PrintGeneratesAgainAndSendsOneJobWithTitleAndCopies) {
  ReportWindow w;
  w.report.preview();
  const auto previewed = w.report.pages();
  w.report.setCopies(3);
  w.report.print();
  EXPECT_EQ(w.trace, "before;preview 1;before;");
  ASSERT_EQ(w.desktop.printJobs().size(), 1u);
  const auto& job = w.desktop.printJobs()[0];
  EXPECT_EQ(job.title, "Přehled kč za měsíc Březen - Kvelbor 1.4");
  EXPECT_EQ(job.copies, 3);
  EXPECT_EQ(job.pages.title, job.title);
  ASSERT_EQ(job.pages.pageCount(), 1);
  EXPECT_NE(job.pages.pages[0].findText("Datum: 31.12.2024"), nullptr);
  // The pages a preview holds stay as they were.
  EXPECT_NE(w.report.pages(), previewed);
}

TEST(ReportOutput, AFailedJobRaisesAnErrorAndRecordsNothing) {
  ReportWindow w;
  w.desktop.failNextPrintJob("Tiskárna neodpovídá.");
  try {
    w.report.print();
    FAIL() << "the failed job claimed success";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), "Chyba při tisku.\rTiskárna neodpovídá.");
  }
  EXPECT_TRUE(w.desktop.printJobs().empty());

  // A report without pages sends no job at all.
  w.report.setPrintIfEmpty(false);
  w.report.onNeedData = [](Component*, bool& more) { more = false; };
  w.report.print();
  EXPECT_TRUE(w.desktop.printJobs().empty());
}

TEST(ReportOutput, AHandlerErrorLeavesTheLastPagesAndTheReportReady) {
  Listing l;
  l.fill(2);
  const auto before = l.report.generate(kToday);
  l.report.onNeedData = [](Component*, bool&) { throw PlatformError("Kliknuto mimo"); };
  EXPECT_THROW(l.report.generate(kToday), PlatformError);
  EXPECT_EQ(l.report.pages()->drawAll(), before);
  EXPECT_FALSE(l.report.generating());
  EXPECT_EQ(l.report.pageCount(), 1);
}

}  // namespace
}  // namespace kvelbor::platform
