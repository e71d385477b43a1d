/*
 * Works out what the preview shows and where: the page selected, the zoom percentage, the scroll
 * bars and the scroll position. Turning to a page or replacing the pages resets the scroll and
 * draws the new page at once through currentPage(). currentPage() records a draw failure in
 * pageError_, and that error blocks further draws until the next turn. zoom() feeds layout(), and
 * scrollTo() clamps against layout(), so a viewport change clamps the scroll again.
 */
#include "platform/bands/report_preview.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/bands/report_units.h"

namespace kvelbor::platform {

namespace {

// Screen pixels at 96 dpi of a length in millimetres at 100 %.
double screenPx(double mm) { return mmToReportPx(mm); }

// Rounds to the nearest pixel: 400 px at 75 % gives 300.
int scaled(double px100, int percent) { return static_cast<int>(std::lround(px100 * percent / 100.0)); }

// The largest percentage at which px100 fits into room, at least 1.
int fittingPercent(int room, double px100) {
  // A page without size counts as 100 %, so the fit modes never divide by zero.
  if (px100 <= 0) return 100;
  // Flooring keeps the page within the room: 790 px of room for a 794 px page gives 99 %, and zero
  // or negative room still gives 1.
  return std::max(1, static_cast<int>(std::floor(100.0 * room / px100)));
}

}  // namespace

ReportPreview::ReportPreview(std::string name) : Control(std::move(name)) { setColor(clActiveBorder); }

void ReportPreview::setPages(std::shared_ptr<const ReportDocument> pages) {
  pages_ = std::move(pages);
  // Counts clearing and re-attaching the same document too.
  ++pagesReplaced_;
  // No document or an empty one leaves page 0, which currentPage() treats as nothing to show.
  pageNumber_ = pageCount() > 0 ? 1 : 0;
  scrollHome();
  drawTurnedPage();
}

void ReportPreview::setPageNumber(int number) {
  if (number < 1 || number > pageCount()) return;
  pageNumber_ = number;
  scrollHome();
  drawTurnedPage();
}

void ReportPreview::drawTurnedPage() {
  pageError_.clear();
  // Clearing first lets currentPage() try again. It returns null with no error when no page is in
  // range, and then no event fires.
  if (currentPage() || pageError_.empty()) return;
  fire(onPageError, this);
}

const ReportPage* ReportPreview::currentPage() const {
  // A recorded error marks the page as failed without drawing again, so repainting does not repeat
  // a failing draw.
  if (pageNumber_ < 1 || pageNumber_ > pageCount() || !pageError_.empty()) return nullptr;
  try {
    return &pages_->page(pageNumber_);
  } catch (const std::exception& error) {
    // An exception with an empty message still leaves a non-empty error, because a non-empty error
    // is what marks the page as failed.
    pageError_ = *error.what() ? error.what() : "Stránku nelze vykreslit.";
    return nullptr;
  }
}

void ReportPreview::setZoom(int percent) {
  zoomMode_ = PreviewZoom::Percent;
  percent_ = std::max(1, percent);
  scrollHome();
}

void ReportPreview::zoomToFit() {
  zoomMode_ = PreviewZoom::WholePage;
  scrollHome();
}

void ReportPreview::zoomToWidth() {
  zoomMode_ = PreviewZoom::PageWidth;
  scrollHome();
}

int ReportPreview::zoom() const {
  const ReportPage* page = currentPage();
  if (zoomMode_ == PreviewZoom::Percent) return percent_;
  if (!page) return 100;
  const double w100 = screenPx(page->width);
  const double h100 = screenPx(page->height);
  const int roomW = viewportWidth() - 2 * kMargin;
  const int roomH = viewportHeight() - 2 * kMargin;
  // Takes the smaller fit: 600×400 of room and a 794×1123 page give 75 % by width and 35 % by
  // height, so 35 %.
  if (zoomMode_ == PreviewZoom::WholePage) return std::min(fittingPercent(roomW, w100), fittingPercent(roomH, h100));
  // Page width: when the page then runs below the area, a vertical scroll bar takes its room.
  const int wide = fittingPercent(roomW, w100);
  // If the page at the width fit runs below the room, the fit is computed again without the scroll
  // bar's width: 780 px of room gives 98 %, then 763 px gives 96 %.
  if (scaled(h100, wide) <= roomH) return wide;
  return fittingPercent(roomW - scrollBarExtent_, w100);
}

void ReportPreview::setViewport(int width, int height, int scrollBarExtent) {
  if (width == viewportWidth_ && height == viewportHeight_ && scrollBarExtent == scrollBarExtent_) return;
  // Negative sizes become 0; only the initial -1 means the control's own size.
  viewportWidth_ = std::max(0, width);
  viewportHeight_ = std::max(0, height);
  scrollBarExtent_ = std::max(0, scrollBarExtent);
  // Clamps the scroll again, since the content or the visible area may have shrunk.
  scrollTo(scrollX_, scrollY_);
}

ReportPreview::Layout ReportPreview::layout() const {
  Layout l;
  if (const ReportPage* page = currentPage()) {
    const int percent = zoom();
    l.pageWidth = scaled(screenPx(page->width), percent);
    l.pageHeight = scaled(screenPx(page->height), percent);
  }
  const int w = viewportWidth();
  const int h = viewportHeight();
  const int neededW = l.pageWidth + 2 * kMargin;
  const int neededH = l.pageHeight + 2 * kMargin;
  // The scroll bars depend on each other. With an 800×600 viewport and content of 805×590, no
  // vertical bar is needed at first, but a horizontal one is (805 > 800). That leaves 583 px of
  // height, so 590 brings in the vertical bar.
  bool vertical = neededH > h;
  const bool horizontal = neededW > w - (vertical ? scrollBarExtent_ : 0);
  if (horizontal && !vertical) vertical = neededH > h - scrollBarExtent_;
  l.visibleWidth = std::max(0, w - (vertical ? scrollBarExtent_ : 0));
  l.visibleHeight = std::max(0, h - (horizontal ? scrollBarExtent_ : 0));
  // Content is at least the visible area, so a small page is centred and a large one starts at the
  // margin.
  l.contentWidth = std::max(l.visibleWidth, neededW);
  l.contentHeight = std::max(l.visibleHeight, neededH);
  l.pageLeft = (l.contentWidth - l.pageWidth) / 2;
  l.pageTop = (l.contentHeight - l.pageHeight) / 2;
  return l;
}

void ReportPreview::scrollTo(int x, int y) {
  const Layout l = layout();
  // The upper bound is at least 0, keeping std::clamp's bounds ordered when the content fits.
  scrollX_ = std::clamp(x, 0, std::max(0, l.contentWidth - l.visibleWidth));
  scrollY_ = std::clamp(y, 0, std::max(0, l.contentHeight - l.visibleHeight));
}

}  // namespace kvelbor::platform
