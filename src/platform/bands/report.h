#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bands/band_renderer.h"
#include "platform/bands/page_setup.h"
#include "platform/bands/report_band.h"
#include "platform/bands/report_document.h"
#include "platform/bands/report_pages.h"
#include "platform/bands/text_metrics.h"
#include "platform/text/date_time.h"
#include "platform/ui/component.h"
#include "platform/ui/events.h"
#include "platform/ui/font.h"

namespace kvelbor::platform {

class Desktop;

// The need-data event: set more to true to print one more detail band, whose
// labels the handler has just filled; false ends the details.
using NeedDataEvent = std::function<void(Component* sender, bool& more)>;

// Where a report's records stand between two need-data events: position()
// says where the next one goes on, seek() goes back to a position it gave.
// With both, the report's pages are drawn when they are shown or printed,
// after a pagination pass that draws nothing.
struct RecordSeek {
  std::function<std::int64_t()> position;
  std::function<void(std::int64_t)> seek;
  explicit operator bool() const { return position && seek; }
};

// What a generation's pages are drawn from, as it was when the generation
// began: a report whose records may change while its pages are shown keeps
// their texts in one of these, with the pages.
struct ReportSnapshot {
  virtual ~ReportSnapshot() = default;
};

// A banded report: page setup, report font, bands (the components it owns)
// and events; it generates pages of drawing primitives in millimetres,
// synchronously, without entering an event loop.
//
// Generation runs OnBeforePrint once, then lays out each page: page header
// (also on page 1 while FirstPageHeader is on) and its child bands, column
// header, then one detail band for every time OnNeedData answers "more" (it
// is asked before each detail and once more at the end; without a handler
// the report has exactly one record), as long as the details fit above the
// page footer, which stands at the bottom of the page's area (also on the
// last page while LastPageFooter is on). After the last detail the summary
// follows, on a new page when it does not fit. A band taller than a whole
// page still prints at the top of a page of its own, cut off by nothing. The
// frame of the area inside the margins is drawn over each page.
// A report without records and with PrintIfEmpty off has no pages.
//
// A report that can seek its records (recordSeek) previews and prints in
// pages: one pass runs OnBeforePrint and OnNeedData for every record to
// learn where each page begins and draws nothing; a page is drawn when it
// is shown or printed, from the records it begins with, exactly as a whole
// generation draws it. Only generate() draws every page at once.
//
// A generation begins without a snapshot; OnBeforePrint may take one and
// keep it (keepSnapshot). A paged generation keeps it with its pages: when
// OnBeforePrint runs again to draw one of them, snapshot() is that
// generation's, so the page shows what the pagination counted.
class Report : public Component {
 public:
  struct PageStart;
  struct PagePlan;

  explicit Report(std::string name = {});
  ~Report() override;

  PageSetup& page() { return page_; }
  const PageSetup& page() const { return page_; }
  // The report font ("Arial" 10 pt at first); labels use it unless they have their own.
  Font& font() { return font_; }
  const Font& font() const { return font_; }
  void setFont(const Font& f) { font_ = f; }
  // The print job's name.
  const std::string& title() const { return title_; }
  void setTitle(std::string t) { title_ = std::move(t); }
  // The copies a print() makes.
  int copies() const { return copies_; }
  void setCopies(int c) { copies_ = c; }
  bool printIfEmpty() const { return printIfEmpty_; }
  void setPrintIfEmpty(bool p) { printIfEmpty_ = p; }
  bool firstPageHeader() const { return firstPageHeader_; }
  void setFirstPageHeader(bool f) { firstPageHeader_ = f; }
  bool lastPageFooter() const { return lastPageFooter_; }
  void setLastPageFooter(bool l) { lastPageFooter_ = l; }

  // The bands in creation order.
  std::vector<ReportBand*> bands() const;

  NotifyEvent onBeforePrint;
  NeedDataEvent onNeedData;
  RecordSeek recordSeek;
  // Raised by preview() once the pages are generated: the handler hands
  // pages() to a preview control.
  NotifyEvent onPreview;

  // Progress in percent, as the need-data handler reports it; nothing shows it.
  int progress() const { return progress_; }
  void setProgress(int percent) { progress_ = percent; }

  // The metrics that break lines and size labels. Unless set here, the
  // desktop's (preview, print) or else AverageTextMetrics.
  void setTextMetrics(std::shared_ptr<const TextMetrics> metrics) { metrics_ = std::move(metrics); }

  // Generates every page with today's date for the date fields and keeps
  // them as pages(). A handler's exception ends the generation and leaves
  // pages() as they were.
  std::shared_ptr<const ReportPages> generate(const Date& today);
  // Generates in pages (the report must seek its records): a pass that
  // draws nothing learns where each page begins; the document draws a page
  // when it is asked for. Kept as pages() like generate()'s.
  std::shared_ptr<const ReportDocument> paginate(const Date& today);
  // The pages last generated, previewed or printed (null before the first).
  const std::shared_ptr<const ReportDocument>& pages() const { return pages_; }
  // Lets go of those pages and of the snapshot; a document still shown
  // elsewhere keeps its own.
  void clearPages();

  // The snapshot of the generation OnBeforePrint prepares: empty for a new
  // generation, the paged generation's own when one of its pages is drawn.
  const std::shared_ptr<const ReportSnapshot>& snapshot() const { return snapshot_; }
  void keepSnapshot(std::shared_ptr<const ReportSnapshot> snapshot) { snapshot_ = std::move(snapshot); }
  // The pages generated so far: while generating, the pages begun; then the final count.
  int pageCount() const;
  bool generating() const { return building_ != nullptr; }

  // Generates with the desktop's clock (in pages when the report can seek
  // its records), then raises OnPreview. The report must belong to an
  // application (through its owners).
  void preview();
  // Generates again (OnBeforePrint and OnNeedData run again) and prints all
  // pages as one job named Title, Copies times, each page drawn as it goes
  // to the printer when the report can seek its records. A failed job raises
  // PlatformError "Chyba při tisku." with the reason on a second line.
  // A report without pages prints nothing.
  void print();
  // Prints pages this report made (those a preview shows) as they are, as
  // one job named Title, Copies times; fails as print() does.
  void print(const ReportDocument& document);

 private:
  Desktop& desktop() const;
  bool nextRecord(bool& askedOnce);
  BandPrintContext contextFor(const Date& today, const TextMetrics& metrics) const;
  std::shared_ptr<const TextMetrics> metricsOn(Desktop& desktop) const;
  std::shared_ptr<const ReportPages> generateWith(const Date& today, const TextMetrics& metrics);
  // Generates for a preview or a print: in pages when the report can seek.
  std::shared_ptr<const ReportDocument> documentFor(const Date& today, std::shared_ptr<const TextMetrics> metrics);
  std::shared_ptr<const ReportDocument> paginateWith(const Date& today, std::shared_ptr<const TextMetrics> metrics);
  ReportPage drawPage(const PagePlan& plan, int number);
  void printDocument(Desktop& desktop, const ReportDocument& document);

  PageSetup page_;
  Font font_;
  std::string title_;
  int copies_ = 1;
  bool printIfEmpty_ = true;
  bool firstPageHeader_ = true;
  bool lastPageFooter_ = true;
  int progress_ = 0;
  std::shared_ptr<const TextMetrics> metrics_;
  std::shared_ptr<const ReportDocument> pages_;
  std::shared_ptr<const ReportSnapshot> snapshot_;
  const int* building_ = nullptr;  // the pages begun by the generation under way
  // The generation whose OnBeforePrint ran last; a page of another one runs it again.
  std::uint64_t generations_ = 0;
  std::uint64_t prepared_ = 0;
  // Pages drawn later reach the report through this; it is cleared when the report goes.
  std::shared_ptr<Report*> self_ = std::make_shared<Report*>(this);
};

}  // namespace kvelbor::platform
