/*
 * Serves report pages either from a set drawn whole and shared by pointer, or by calling a draw
 * function for each page and caching only its latest result. page() checks the range and then
 * picks the source. drawAll() returns the shared set, or draws every page into a new one.
 */
#include "platform/bands/report_document.h"

#include <stdexcept>
#include <utility>

namespace kvelbor::platform {

ReportDocument::ReportDocument(std::shared_ptr<const ReportPages> drawn)
    : title_(drawn->title),
      orientation_(drawn->orientation),
      pageCount_(drawn->pageCount()),
      drawn_(std::move(drawn)) {}

ReportDocument::ReportDocument(std::string title, Orientation orientation, int pageCount, DrawPage draw)
    : title_(std::move(title)), orientation_(orientation), pageCount_(pageCount), draw_(std::move(draw)) {}

const ReportPage& ReportDocument::page(int number) const {
  if (number < 1 || number > pageCount_) throw std::out_of_range("A report has no such page.");
  if (drawn_) return drawn_->pages[static_cast<std::size_t>(number - 1)];
  if (!last_ || last_->number != number) {
    // Resetting before the draw means that if draw_ throws, the old page is already gone and
    // nothing is cached.
    last_.reset();
    last_ = draw_(number);
    // Stamps the requested number over whatever the draw function set, so the cache check above
    // matches on the next call.
    last_->number = number;
  }
  return *last_;
}

std::shared_ptr<const ReportPages> ReportDocument::drawAll() const {
  if (drawn_) return drawn_;
  auto all = std::make_shared<ReportPages>();
  all->title = title_;
  all->orientation = orientation_;
  all->pages.reserve(static_cast<std::size_t>(pageCount_));
  // Draws every page anew, including the cached one; a throwing draw leaves the caller with no
  // partial set.
  for (int n = 1; n <= pageCount_; ++n) all->pages.push_back(draw_(n));
  return all;
}

void ReportDocument::releasePage() const { last_.reset(); }

}  // namespace kvelbor::platform
