#include "platform/bands/report.h"

#include <stdexcept>
#include <utility>

#include "platform/bands/band_renderer.h"
#include "platform/errors.h"
#include "platform/ui/application.h"

namespace kvelbor::platform {

namespace {

// Rounding noise allowed when a band is checked against the space left.
constexpr double kFitTolerance = 1e-6;

}  // namespace

// Where a page begins: the record position before the need-data event whose
// record (or end of records) opens it, and how many detail bands of that
// record stood on the page before.
struct Report::PageStart {
  std::int64_t position = 0;
  int bandsBefore = 0;
};

// What drawing a page of a paged generation needs.
struct Report::PagePlan {
  std::uint64_t generation = 0;
  Date today;
  std::shared_ptr<const TextMetrics> metrics;
  double width = 0;
  double height = 0;
  std::vector<PageStart> starts;  // one per page
  std::shared_ptr<const ReportSnapshot> snapshot;
};

namespace {

using PageStart = Report::PageStart;

// Lays out the bands of one generation page by page.
class Paginator {
 public:
  using NextRecord = std::function<bool()>;
  using Position = std::function<std::int64_t()>;
  // Takes each page as it is finished, with where it began.
  using PageDone = std::function<void(ReportPage&&, const PageStart&)>;

  // A paginator that draws nothing only counts the pages and learns where they begin.
  Paginator(const Report& report, BandPrintContext context, bool draw)
      : report_(report), setup_(report.page()), context_(std::move(context)), draw_(draw) {
    context_.lineBreaks = &lineBreaks_;
    forEachBand(BandType::PageFooter, [&](const ReportBand& band) { footerHeight_ += stackHeight(band); });
    areaTop_ = setup_.topMargin;
    areaBottom_ = setup_.pageHeight() - setup_.bottomMargin;
    footerTop_ = areaBottom_ - footerHeight_;
  }

  // Lays out the report from page `from` on, which begins at `start`, and
  // stops after page `until` (0: goes on to the end). nextRecord says
  // whether one more detail follows; position (when given) where the
  // records stand before it is asked. Returns the number of records laid out.
  int run(const NextRecord& nextRecord, const Position& position, int from, PageStart start, int until,
          const PageDone& done) {
    done_ = &done;
    until_ = until;
    startPage(from, start);
    int records = 0;
    int leftOut = start.bandsBefore;
    while (!stopped_) {
      if (position) lastPosition_ = position();
      if (!nextRecord()) break;
      ++records;
      int index = 0;
      forEachBand(BandType::Detail, [&](const ReportBand& band) {
        const int at = index++;
        if (!stopped_ && at >= leftOut) placeBody(band, at);
      });
      leftOut = 0;
    }
    if (stopped_) return records;
    double summaryHeight = 0;
    forEachBand(BandType::Summary, [&](const ReportBand& band) { summaryHeight += stackHeight(band); });
    if (!fits(summaryHeight)) newPage(0);
    if (stopped_) return records;
    forEachBand(BandType::Summary, [&](const ReportBand& band) { printStack(band); });
    finishPage(true);
    return records;
  }

  // The pages begun so far.
  const int& pagesBegun() const { return page_.number; }

 private:
  // Hands the bands that pass keep to use, in creation order. The bands are
  // looked up each time: a handler may retype them between records.
  template <typename Keep, typename Use>
  void forEachBandWhere(Keep&& keep, Use&& use) const {
    for (const auto& component : report_.components())
      if (const auto* band = dynamic_cast<const ReportBand*>(component.get()); band && keep(*band)) use(*band);
  }
  template <typename Use>
  void forEachBand(BandType type, Use&& use) const {
    forEachBandWhere([type](const ReportBand& band) { return band.type() == type; }, use);
  }
  template <typename Use>
  void forEachChild(const ReportBand& parent, Use&& use) const {
    forEachBandWhere(
        [&parent](const ReportBand& band) { return band.type() == BandType::Child && band.parentBand() == &parent; },
        use);
  }
  // A band with the child bands that print under it.
  double stackHeight(const ReportBand& band) const {
    double h = band.height();
    forEachChild(band, [&](const ReportBand& child) { h += stackHeight(child); });
    return h;
  }
  void printStack(const ReportBand& band) {
    if (draw_) renderBand(band, setup_.leftMargin, y_, setup_.bandWidth(), context_, page_.items);
    y_ += band.height();
    forEachChild(band, [&](const ReportBand& child) { printStack(child); });
  }
  // Whether a stack of this height fits above the footer; on a page that
  // holds nothing but its headers everything fits, so a tall band cannot
  // make pages forever.
  bool fits(double height) const { return !bodyOnPage_ || y_ + height <= footerTop_ + kFitTolerance; }
  // Places detail band `index` of the current record.
  void placeBody(const ReportBand& band, int index) {
    if (!fits(stackHeight(band))) newPage(index);
    if (stopped_) return;
    printStack(band);
    bodyOnPage_ = true;
  }

  void startPage(int number, PageStart start) {
    page_ = ReportPage{};
    page_.number = number;
    page_.width = setup_.pageWidth();
    page_.height = setup_.pageHeight();
    // Pages of one report draw about as much as the one before.
    if (draw_) page_.items.reserve(itemsPerPage_);
    start_ = start;
    context_.pageNumber = number;
    y_ = areaTop_;
    bodyOnPage_ = false;
    if (number > 1 || report_.firstPageHeader())
      forEachBand(BandType::PageHeader, [&](const ReportBand& band) { printStack(band); });
    forEachBand(BandType::ColumnHeader, [&](const ReportBand& band) { printStack(band); });
  }
  void finishPage(bool last) {
    if (!last || report_.lastPageFooter()) {
      y_ = footerTop_;
      forEachBand(BandType::PageFooter, [&](const ReportBand& band) { printStack(band); });
    }
    if (draw_) {
      const MmRect area{setup_.leftMargin, areaTop_, setup_.bandWidth(), areaBottom_ - areaTop_};
      renderFrame(setup_.frame, area, page_.items);
      itemsPerPage_ = page_.items.size();
    }
    (*done_)(std::move(page_), start_);
  }
  // Ends the page before detail band `index` of the current record (0 for the summary).
  void newPage(int index) {
    const int number = page_.number;
    finishPage(false);
    if (number == until_) {
      stopped_ = true;
      return;
    }
    startPage(number + 1, PageStart{lastPosition_, index});
  }

  const Report& report_;
  const PageSetup& setup_;
  BandPrintContext context_;
  const bool draw_;
  LineBreakCache lineBreaks_;
  const PageDone* done_ = nullptr;
  ReportPage page_;
  PageStart start_;
  std::size_t itemsPerPage_ = 0;
  std::int64_t lastPosition_ = 0;
  int until_ = 0;
  bool stopped_ = false;
  double footerHeight_ = 0;
  double areaTop_ = 0;
  double areaBottom_ = 0;
  double footerTop_ = 0;
  double y_ = 0;
  bool bodyOnPage_ = false;
};

// Points at the page count of the generation under way until it ends, however it ends.
class BuildingScope {
 public:
  explicit BuildingScope(const int*& slot) : slot_(slot) { slot_ = &none_; }
  ~BuildingScope() { slot_ = nullptr; }
  BuildingScope(const BuildingScope&) = delete;
  BuildingScope& operator=(const BuildingScope&) = delete;
  void count(const int& pages) { slot_ = &pages; }

 private:
  const int*& slot_;
  const int none_ = 0;
};

}  // namespace

Report::Report(std::string name) : Component(std::move(name)) {
  font_.setName("Arial");
  font_.setSize(10);
  font_.setColor(clWindowText);
}

std::vector<ReportBand*> Report::bands() const {
  std::vector<ReportBand*> out;
  for (const auto& c : components())
    if (auto* band = dynamic_cast<ReportBand*>(c.get())) out.push_back(band);
  return out;
}

Report::~Report() { *self_ = nullptr; }

int Report::pageCount() const {
  if (building_) return *building_;
  return pages_ ? pages_->pageCount() : 0;
}

bool Report::nextRecord(bool& askedOnce) {
  if (!onNeedData) return !std::exchange(askedOnce, true);
  bool more = false;
  onNeedData(this, more);
  return more;
}

BandPrintContext Report::contextFor(const Date& today, const TextMetrics& metrics) const {
  BandPrintContext context;
  context.today = today;
  context.metrics = &metrics;
  context.reportFont = font_;
  return context;
}

std::shared_ptr<const ReportPages> Report::generate(const Date& today) {
  const AverageTextMetrics average;
  return generateWith(today, metrics_ ? *metrics_ : average);
}

std::shared_ptr<const ReportPages> Report::generateWith(const Date& today, const TextMetrics& metrics) {
  if (building_) throw std::logic_error("A report was asked to generate while it was generating.");
  auto pages = std::make_shared<ReportPages>();
  pages->title = title_;
  pages->orientation = page_.orientation;
  {
    BuildingScope scope(building_);
    prepared_ = ++generations_;
    snapshot_.reset();
    fire(onBeforePrint, this);
    Paginator paginator(*this, contextFor(today, metrics), true);
    scope.count(paginator.pagesBegun());
    bool askedOnce = false;
    const int records =
        paginator.run([&] { return nextRecord(askedOnce); }, nullptr, 1, PageStart{}, 0,
                      [&](ReportPage&& page, const PageStart&) { pages->pages.push_back(std::move(page)); });
    if (records == 0 && !printIfEmpty_) pages->pages.clear();
  }
  pages_ = std::make_shared<ReportDocument>(pages);
  return pages;
}

std::shared_ptr<const ReportDocument> Report::paginate(const Date& today) {
  return paginateWith(today, metrics_ ? metrics_ : std::make_shared<AverageTextMetrics>());
}

std::shared_ptr<const ReportDocument> Report::paginateWith(const Date& today,
                                                           std::shared_ptr<const TextMetrics> metrics) {
  if (!recordSeek) throw std::logic_error("A report that cannot seek its records was asked for pages.");
  if (building_) throw std::logic_error("A report was asked to generate while it was generating.");
  auto plan = std::make_shared<PagePlan>();
  plan->today = today;
  plan->metrics = std::move(metrics);
  plan->width = page_.pageWidth();
  plan->height = page_.pageHeight();
  {
    BuildingScope scope(building_);
    plan->generation = prepared_ = ++generations_;
    snapshot_.reset();
    fire(onBeforePrint, this);
    plan->snapshot = snapshot_;
    Paginator paginator(*this, contextFor(today, *plan->metrics), false);
    scope.count(paginator.pagesBegun());
    bool askedOnce = false;
    const int records = paginator.run([&] { return nextRecord(askedOnce); }, recordSeek.position, 1,
                                      PageStart{recordSeek.position(), 0}, 0,
                                      [&](ReportPage&&, const PageStart& start) { plan->starts.push_back(start); });
    if (records == 0 && !printIfEmpty_) plan->starts.clear();
  }
  const int count = static_cast<int>(plan->starts.size());
  pages_ = std::make_shared<ReportDocument>(
      title_, page_.orientation, count, [self = std::weak_ptr<Report*>(self_), plan](int number) {
        const auto report = self.lock();
        if (!report || !*report) return ReportPage{number, plan->width, plan->height, {}};
        return (*report)->drawPage(*plan, number);
      });
  return pages_;
}

ReportPage Report::drawPage(const PagePlan& plan, int number) {
  if (building_) throw std::logic_error("A report was asked to draw a page while it was generating.");
  if (prepared_ != plan.generation) {
    prepared_ = plan.generation;
    snapshot_ = plan.snapshot;
    fire(onBeforePrint, this);
  }
  const PageStart& start = plan.starts.at(static_cast<std::size_t>(number - 1));
  recordSeek.seek(start.position);
  Paginator paginator(*this, contextFor(plan.today, *plan.metrics), true);
  ReportPage drawn{number, plan.width, plan.height, {}};
  bool askedOnce = false;
  paginator.run([&] { return nextRecord(askedOnce); }, nullptr, number, start, number,
                [&](ReportPage&& page, const PageStart&) {
                  if (page.number == number) drawn = std::move(page);
                });
  return drawn;
}

std::shared_ptr<const ReportDocument> Report::documentFor(const Date& today,
                                                         std::shared_ptr<const TextMetrics> metrics) {
  if (recordSeek) return paginateWith(today, std::move(metrics));
  generateWith(today, *metrics);
  return pages_;
}

Desktop& Report::desktop() const {
  Application* app = application();
  if (!app) throw std::logic_error("A report previews and prints only as part of an application.");
  return app->desktop();
}

std::shared_ptr<const TextMetrics> Report::metricsOn(Desktop& desktop) const {
  if (metrics_) return metrics_;
  if (auto fromDesktop = desktop.textMetrics()) return fromDesktop;
  return std::make_shared<AverageTextMetrics>();
}

void Report::preview() {
  Desktop& d = desktop();
  documentFor(d.now().date, metricsOn(d));
  fire(onPreview, this);
}

void Report::clearPages() {
  pages_.reset();
  snapshot_.reset();
}

void Report::print() {
  Desktop& d = desktop();
  const std::shared_ptr<const ReportDocument> document = documentFor(d.now().date, metricsOn(d));
  // The job's last page is not kept, however the job ends.
  const struct Release {
    const ReportDocument& document;
    ~Release() { document.releasePage(); }
  } release{*document};
  printDocument(d, *document);
}

void Report::print(const ReportDocument& document) {
  // The job draws its pages into a copy of its own, so the page a preview
  // shows stays drawn.
  const ReportDocument job(document);
  job.releasePage();
  printDocument(desktop(), job);
}

void Report::printDocument(Desktop& d, const ReportDocument& document) {
  if (document.pageCount() == 0) return;
  const PrintResult result = d.printPages(document, PrintJob{title_, copies_});
  if (!result.ok)
    throw PlatformError(result.error.empty() ? "Chyba při tisku." : "Chyba při tisku.\r" + result.error);
}

}  // namespace kvelbor::platform
