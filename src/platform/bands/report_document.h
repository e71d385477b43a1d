#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/bands/report_pages.h"

namespace kvelbor::platform {

// The pages of one generation as a preview shows them and a printer takes
// them: their count is known at once, and each page is there when it is
// asked for. A document is either drawn whole when it is made, or paged: a
// paged document draws a page when it is asked for and keeps only the page
// it drew last, so that a report of thousands of pages holds one.
class ReportDocument {
 public:
  // Draws page `number` (1-based) of a paged document; may throw what the
  // report's handlers throw.
  using DrawPage = std::function<ReportPage(int number)>;

  // A document whose pages are drawn already.
  explicit ReportDocument(std::shared_ptr<const ReportPages> drawn);
  // A paged document of pageCount pages, each drawn by draw.
  ReportDocument(std::string title, Orientation orientation, int pageCount, DrawPage draw);

  const std::string& title() const { return title_; }
  Orientation orientation() const { return orientation_; }
  int pageCount() const { return pageCount_; }
  bool paged() const { return drawn_ == nullptr; }

  // Page `number` (1..pageCount()). A paged document draws it unless it is
  // the page drawn last; the reference holds until the next call. A draw
  // that fails throws and keeps nothing.
  const ReportPage& page(int number) const;
  // Every page, drawn in order (a document drawn whole gives its own pages).
  std::shared_ptr<const ReportPages> drawAll() const;
  // Lets go of the page drawn last.
  void releasePage() const;

 private:
  std::string title_;
  Orientation orientation_ = Orientation::Portrait;
  int pageCount_ = 0;
  std::shared_ptr<const ReportPages> drawn_;
  DrawPage draw_;
  mutable std::optional<ReportPage> last_;
};

}  // namespace kvelbor::platform
