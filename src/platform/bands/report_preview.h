#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bands/report_document.h"
#include "platform/ui/events.h"
#include "platform/ui/control.h"
#include "platform/ui/panel.h"

namespace kvelbor::platform {

enum class PreviewZoom { Percent, WholePage, PageWidth };

// The preview control: shows one page of a generated report at a time on a
// background of the active border colour.
// - Attaching pages shows page 1 and lets go of the pages shown before;
//   clearing them leaves the control empty. Pages drawn when they are shown
//   are drawn as the control turns to them. A page that cannot be drawn
//   shows as nothing: the control keeps why (pageError) and raises
//   OnPageError once, when it turned to the page, not each time it paints.
// - A page number outside 1..page count is ignored.
// - The zoom is a fixed percentage, or fits the whole page or the page width
//   into the visible area; the fit modes follow every change of that area.
// - A page smaller than the visible area stands in its middle, a larger one
//   scrolls (the vertical step is 56 pixels); every change of page or zoom
//   scrolls back to the top left corner.
// Sizes are in screen pixels at 96 dpi, 100 % showing a page at its paper size.
class ReportPreview : public Control {
 public:
  static constexpr int kMargin = 10;          // the space kept around the page
  static constexpr int kScrollStep = 56;      // one step of the vertical scroll bar
  static constexpr int kScrollBarExtent = 17;  // until the desktop says otherwise

  explicit ReportPreview(std::string name = {});

  void setPages(std::shared_ptr<const ReportDocument> pages);
  void clearPages() { setPages(nullptr); }
  const std::shared_ptr<const ReportDocument>& pages() const { return pages_; }
  // How often pages were attached or cleared: the pages shown are new
  // whenever it changes, even where they took the place (and the address)
  // of the ones before.
  std::uint64_t pagesReplaced() const { return pagesReplaced_; }
  int pageCount() const { return pages_ ? pages_->pageCount() : 0; }
  // The page shown, 1-based; 0 without pages.
  int pageNumber() const { return pageNumber_; }
  void setPageNumber(int number);
  // The page shown, or null when none shows or it cannot be drawn.
  const ReportPage* currentPage() const;
  // Why the page shown cannot be drawn; empty when it can.
  const std::string& pageError() const { return pageError_; }
  // Raised when the control turned to a page that cannot be drawn.
  NotifyEvent onPageError;

  PreviewZoom zoomMode() const { return zoomMode_; }
  // A fixed percentage (30, 50, 75, 100, 150, 200 in the menus); below 1 counts as 1.
  void setZoom(int percent);
  void zoomToFit();
  void zoomToWidth();
  // The percentage in effect; the fit modes compute it for the visible area
  // (100 without pages).
  int zoom() const;

  // The visible area as the desktop shows it, without scroll bars, and how
  // much room a scroll bar takes. Until it is reported the control's own size
  // and 17 pixels count.
  void setViewport(int width, int height, int scrollBarExtent);
  int viewportWidth() const { return viewportWidth_ >= 0 ? viewportWidth_ : width(); }
  int viewportHeight() const { return viewportHeight_ >= 0 ? viewportHeight_ : height(); }

  // Where the page lies in the scrolled content at the zoom in effect, and
  // how large the content and the part of it in view are.
  struct Layout {
    int pageLeft = 0;
    int pageTop = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int contentWidth = 0;
    int contentHeight = 0;
    int visibleWidth = 0;   // the viewport less a vertical scroll bar, if one shows
    int visibleHeight = 0;  // the viewport less a horizontal scroll bar, if one shows
    friend bool operator==(const Layout&, const Layout&) = default;
  };
  Layout layout() const;

  int scrollX() const { return scrollX_; }
  int scrollY() const { return scrollY_; }
  // Scrolls the content; the position stays inside it.
  void scrollTo(int x, int y);

 private:
  void scrollHome() { scrollX_ = scrollY_ = 0; }
  // Draws the page just turned to, so that a failure is told at once.
  void drawTurnedPage();

  std::shared_ptr<const ReportDocument> pages_;
  std::uint64_t pagesReplaced_ = 0;
  int pageNumber_ = 0;
  mutable std::string pageError_;
  PreviewZoom zoomMode_ = PreviewZoom::Percent;
  int percent_ = 100;
  int viewportWidth_ = -1;
  int viewportHeight_ = -1;
  int scrollBarExtent_ = kScrollBarExtent;
  int scrollX_ = 0;
  int scrollY_ = 0;
};

}  // namespace kvelbor::platform
