#include "platform/bands/report_preview.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bands/report_units.h"

namespace kvelbor::platform {
namespace {

// Pages of a given paper size (mm).
std::shared_ptr<const ReportDocument> pagesOf(int count, double width, double height) {
  auto pages = std::make_shared<ReportPages>();
  for (int i = 1; i <= count; ++i) pages->pages.push_back(ReportPage{i, width, height, {}});
  return std::make_shared<ReportDocument>(pages);
}

// An A4 page is 793.7 x 1122.5 pixels at 100 %.
struct Preview {
  Preview() {
    preview.setBounds(0, 0, 600, 400);
    preview.setPages(pagesOf(3, 210, 297));
  }
  ReportPreview preview{"QRPreview1"};
};

TEST(ReportPreview, AttachingShowsPageOneAndPagesOutsideTheRangeAreIgnored) {
  Preview p;
  EXPECT_EQ(p.preview.color(), clActiveBorder);
  EXPECT_EQ(p.preview.pageCount(), 3);
  EXPECT_EQ(p.preview.pageNumber(), 1);
  struct Step {
    int set;
    int shown;
  };
  const Step steps[] = {{2, 2}, {0, 2}, {4, 2}, {3, 3}, {-1, 3}, {1, 1}};
  for (const Step& s : steps) {
    p.preview.setPageNumber(s.set);
    EXPECT_EQ(p.preview.pageNumber(), s.shown) << s.set;
    EXPECT_EQ(p.preview.currentPage()->number, s.shown);
  }
  p.preview.setPageNumber(3);
  p.preview.setPages(pagesOf(2, 210, 297));
  EXPECT_EQ(p.preview.pageNumber(), 1);
  p.preview.clearPages();
  EXPECT_EQ(p.preview.pageNumber(), 0);
  EXPECT_EQ(p.preview.currentPage(), nullptr);
  p.preview.setPageNumber(1);
  EXPECT_EQ(p.preview.pageNumber(), 0);
}

// A page that cannot be drawn shows as nothing and is told once, when the
// control turns to it; painting it again neither draws nor tells it again,
// and the other pages still show.
TEST(ReportPreview, APageThatCannotBeDrawnIsToldOnceWhenTurnedTo) {
  int draws = 0;
  auto pages = std::make_shared<ReportDocument>("Výpis", Orientation::Portrait, 3, [&draws](int number) {
    ++draws;
    if (number == 2) throw std::runtime_error("Chybí údaje.");
    return ReportPage{number, 210, 297, {}};
  });
  ReportPreview preview;
  std::vector<std::string> told;
  preview.onPageError = [&](Component*) { told.push_back(preview.pageError()); };
  preview.setPages(pages);
  EXPECT_EQ(draws, 1);  // the first page, drawn as it is attached
  preview.setPageNumber(2);
  EXPECT_EQ(preview.currentPage(), nullptr);
  EXPECT_EQ(preview.currentPage(), nullptr);
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(told, std::vector<std::string>{"Chybí údaje."});
  EXPECT_EQ(preview.pageError(), "Chybí údaje.");
  preview.setPageNumber(3);
  ASSERT_NE(preview.currentPage(), nullptr);
  EXPECT_EQ(preview.currentPage()->number, 3);
  EXPECT_EQ(preview.pageError(), "");
  preview.setPageNumber(2);
  EXPECT_EQ(told.size(), 2u);
}

TEST(ReportPreview, ZoomPercentagesAndFitModesFollowTheVisibleArea) {
  Preview p;
  EXPECT_EQ(p.preview.zoomMode(), PreviewZoom::Percent);
  EXPECT_EQ(p.preview.zoom(), 100);
  struct Case {
    int width, height;
    PreviewZoom mode;
    int percent;  // for Percent
    int zoom;
  };
  const Case cases[] = {
      {600, 400, PreviewZoom::Percent, 30, 30},
      {600, 400, PreviewZoom::Percent, 200, 200},
      // Whole page: the height limits, (400 - 20) / 1122.5.
      {600, 400, PreviewZoom::WholePage, 0, 33},
      {600, 2000, PreviewZoom::WholePage, 0, 73},
      // Page width: a scroll bar takes its room once the page runs below.
      {600, 400, PreviewZoom::PageWidth, 0, 70},
      {600, 2000, PreviewZoom::PageWidth, 0, 73},
      {1000, 400, PreviewZoom::PageWidth, 0, 121},
      {1000, 2000, PreviewZoom::PageWidth, 0, 123},
  };
  for (const Case& c : cases) {
    p.preview.setViewport(c.width, c.height, 17);
    switch (c.mode) {
      case PreviewZoom::Percent: p.preview.setZoom(c.percent); break;
      case PreviewZoom::WholePage: p.preview.zoomToFit(); break;
      case PreviewZoom::PageWidth: p.preview.zoomToWidth(); break;
    }
    EXPECT_EQ(p.preview.zoomMode(), c.mode);
    EXPECT_EQ(p.preview.zoom(), c.zoom) << c.width << "x" << c.height;
  }
  // A fit mode follows a resize; a percentage stays.
  p.preview.zoomToFit();
  p.preview.setViewport(600, 2000, 17);
  EXPECT_EQ(p.preview.zoom(), 73);
  p.preview.setZoom(50);
  p.preview.setViewport(300, 300, 17);
  EXPECT_EQ(p.preview.zoom(), 50);
}

TEST(ReportPreview, SmallPagesStandInTheMiddleLargeOnesScroll) {
  ReportPreview preview;
  preview.setBounds(0, 0, 500, 400);
  preview.setPages(pagesOf(1, 108.7, 72.8));  // 410.8 x 275.1 pixels at 100 %
  ReportPreview::Layout small = preview.layout();
  EXPECT_EQ(small, (ReportPreview::Layout{44, 62, 411, 275, 500, 400, 500, 400}));
  preview.scrollTo(100, 100);
  EXPECT_EQ(preview.scrollX(), 0);
  EXPECT_EQ(preview.scrollY(), 0);

  preview.setZoom(200);  // 822 x 550: both scroll bars
  const ReportPreview::Layout large = preview.layout();
  EXPECT_EQ(large, (ReportPreview::Layout{10, 10, 822, 550, 842, 570, 483, 383}));
  preview.scrollTo(1000, 1000);
  EXPECT_EQ(preview.scrollX(), 842 - 483);
  EXPECT_EQ(preview.scrollY(), 570 - 383);
}

TEST(ReportPreview, EveryChangeOfPageOrZoomScrollsToTheTopLeft) {
  Preview p;
  p.preview.setViewport(300, 300, 17);
  const std::function<void(ReportPreview&)> changes[] = {
      [](ReportPreview& v) { v.setPageNumber(2); },
      [](ReportPreview& v) { v.setZoom(150); },
      [](ReportPreview& v) { v.zoomToWidth(); },
      [](ReportPreview& v) { v.setPages(pagesOf(1, 210, 297)); },
  };
  for (const auto& change : changes) {
    p.preview.setZoom(100);
    p.preview.scrollTo(40, ReportPreview::kScrollStep * 3);
    ASSERT_EQ(p.preview.scrollY(), 168);
    change(p.preview);
    EXPECT_EQ(p.preview.scrollX(), 0);
    EXPECT_EQ(p.preview.scrollY(), 0);
  }
  // A page number outside the range changes nothing, not even the scroll position.
  p.preview.scrollTo(0, 56);
  p.preview.setPageNumber(9);
  EXPECT_EQ(p.preview.scrollY(), 56);
}

}  // namespace
}  // namespace kvelbor::platform
