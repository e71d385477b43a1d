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

// Lays out the bands of one generation page by page.
class Paginator {
 public:
  Paginator(const Report& report, ReportPages& out, BandPrintContext context)
      : report_(report), setup_(report.page()), out_(out), context_(std::move(context)) {
    context_.lineBreaks = &lineBreaks_;
    forEachBand(BandType::PageFooter, [&](const ReportBand& band) { footerHeight_ += stackHeight(band); });
    areaTop_ = setup_.topMargin;
    areaBottom_ = setup_.pageHeight() - setup_.bottomMargin;
    footerTop_ = areaBottom_ - footerHeight_;
  }

  // Prints the whole report; nextRecord says whether one more detail follows.
  // Returns the number of records printed.
  int run(const std::function<bool()>& nextRecord) {
    startPage();
    int records = 0;
    while (nextRecord()) {
      ++records;
      forEachBand(BandType::Detail, [&](const ReportBand& band) { placeBody(band); });
    }
    double summaryHeight = 0;
    forEachBand(BandType::Summary, [&](const ReportBand& band) { summaryHeight += stackHeight(band); });
    if (!fits(summaryHeight)) newPage();
    forEachBand(BandType::Summary, [&](const ReportBand& band) { printStack(band); });
    finishPage(true);
    return records;
  }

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
    renderBand(band, setup_.leftMargin, y_, setup_.bandWidth(), context_, page().items);
    y_ += band.height();
    forEachChild(band, [&](const ReportBand& child) { printStack(child); });
  }
  // Whether a stack of this height fits above the footer; on a page that
  // holds nothing but its headers everything fits, so a tall band cannot
  // make pages forever.
  bool fits(double height) const { return !bodyOnPage_ || y_ + height <= footerTop_ + kFitTolerance; }
  void placeBody(const ReportBand& band) {
    if (!fits(stackHeight(band))) newPage();
    printStack(band);
    bodyOnPage_ = true;
  }

  ReportPage& page() { return out_.pages.back(); }
  void startPage() {
    ReportPage p;
    p.number = static_cast<int>(out_.pages.size()) + 1;
    p.width = setup_.pageWidth();
    p.height = setup_.pageHeight();
    // Pages of one report draw about as much as the one before.
    if (!out_.pages.empty()) p.items.reserve(out_.pages.back().items.size());
    out_.pages.push_back(std::move(p));
    context_.pageNumber = page().number;
    y_ = areaTop_;
    bodyOnPage_ = false;
    if (page().number > 1 || report_.firstPageHeader())
      forEachBand(BandType::PageHeader, [&](const ReportBand& band) { printStack(band); });
    forEachBand(BandType::ColumnHeader, [&](const ReportBand& band) { printStack(band); });
  }
  void finishPage(bool last) {
    if (!last || report_.lastPageFooter()) {
      y_ = footerTop_;
      forEachBand(BandType::PageFooter, [&](const ReportBand& band) { printStack(band); });
    }
    const MmRect area{setup_.leftMargin, areaTop_, setup_.bandWidth(), areaBottom_ - areaTop_};
    renderFrame(setup_.frame, area, page().items);
  }
  void newPage() {
    finishPage(false);
    startPage();
  }

  const Report& report_;
  const PageSetup& setup_;
  ReportPages& out_;
  BandPrintContext context_;
  LineBreakCache lineBreaks_;
  double footerHeight_ = 0;
  double areaTop_ = 0;
  double areaBottom_ = 0;
  double footerTop_ = 0;
  double y_ = 0;
  bool bodyOnPage_ = false;
};

// Clears a pointer when the generation ends, however it ends.
class BuildingScope {
 public:
  BuildingScope(ReportPages*& slot, ReportPages& pages) : slot_(slot) { slot_ = &pages; }
  ~BuildingScope() { slot_ = nullptr; }
  BuildingScope(const BuildingScope&) = delete;
  BuildingScope& operator=(const BuildingScope&) = delete;

 private:
  ReportPages*& slot_;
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

int Report::pageCount() const {
  if (building_) return building_->pageCount();
  return pages_ ? pages_->pageCount() : 0;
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
    BuildingScope scope(building_, *pages);
    fire(onBeforePrint, this);
    BandPrintContext context;
    context.today = today;
    context.metrics = &metrics;
    context.reportFont = font_;
    Paginator paginator(*this, *pages, context);
    bool askedOnce = false;
    const int records = paginator.run([&] {
      if (!onNeedData) return !std::exchange(askedOnce, true);
      bool more = false;
      onNeedData(this, more);
      return more;
    });
    if (records == 0 && !printIfEmpty_) pages->pages.clear();
  }
  pages_ = std::move(pages);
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
  generateWith(d.now().date, *metricsOn(d));
  fire(onPreview, this);
}

void Report::print() {
  Desktop& d = desktop();
  const std::shared_ptr<const ReportPages> pages = generateWith(d.now().date, *metricsOn(d));
  if (pages->pages.empty()) return;
  const PrintResult result = d.printPages(*pages, PrintJob{title_, copies_});
  if (!result.ok)
    throw PlatformError(result.error.empty() ? "Chyba při tisku." : "Chyba při tisku.\r" + result.error);
}

}  // namespace kvelbor::platform
