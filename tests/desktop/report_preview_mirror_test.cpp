#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop_fixture.h"
#include "platform/bands/report.h"
#include "platform/bands/report_label.h"
#include "platform/bands/report_preview.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

class ReportPreviewMirrorTest : public testing::DesktopTest {
 protected:
  // A shown form of 455 x 340 that the preview fills, previewing a one-page
  // report of small paper.
  struct Previewed {
    Form& form;
    Report& report;
    ReportBand& band;
    ReportPreview& preview;
  };
  Previewed previewed() {
    Form& form = app.createForm<Form>("Tkczaobdobi");
    form.setClientWidth(455);
    form.setClientHeight(340);
    Report& report = form.make<Report>("QuickRep1");
    report.page().setCustomPaper(108.7, 72.8);
    auto& band = report.make<ReportBand>("QRBand1", BandType::PageHeader);
    band.setHeight(20);
    band.make<ReportLabel>("QRLabel26").setCaption("Výběr odbobí:");
    auto& preview = form.make<ReportPreview>("QRPreview1");
    preview.setAlign(Align::Client);
    report.onPreview = [&report, &preview](Component*) { preview.setPages(report.pages()); };
    form.show();
    report.preview();
    desktop.refresh();
    settle();
    return {form, report, band, preview};
  }
};

// The preview shows the attached pages in a scroll area of the active border
// colour with a vertical step of 56 pixels; the area it really has goes back
// to the control, so that the whole-page zoom follows the window's size, and
// the content is as large as the control's layout says.
TEST_F(ReportPreviewMirrorTest, ShowsPagesAndTheFitZoomFollowsTheWindow) {
  auto [form, report, band, preview] = previewed();
  band.frame().setAll(true);
  report.preview();
  desktop.refresh();
  settle();

  auto* area = widgetOf<QScrollArea>(preview);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->verticalScrollBar()->singleStep(), 56);
  EXPECT_EQ(area->viewport()->palette().color(QPalette::Window), qtColor(clActiveBorder));
  EXPECT_EQ(preview.viewportWidth(), 455);
  EXPECT_EQ(preview.viewportHeight(), 340);
  EXPECT_EQ(preview.pageNumber(), 1);
  const ReportPreview::Layout at100 = preview.layout();
  EXPECT_EQ(area->widget()->size(), QSize(at100.contentWidth, at100.contentHeight));
  EXPECT_FALSE(windowOf(form)->grab().isNull());  // paints the page

  preview.zoomToFit();
  desktop.refresh();
  const int small = preview.zoom();
  windowOf(form)->resize(800, 600);
  desktop.windowOf(form)->userMovedOrResized();  // as when the user drags the border
  settle();
  EXPECT_EQ(preview.viewportWidth(), 800);
  EXPECT_GT(preview.zoom(), small);
  const ReportPreview::Layout fitted = preview.layout();
  EXPECT_EQ(area->widget()->size(), QSize(fitted.contentWidth, fitted.contentHeight));

  // The user's scrolling is the control's; a new zoom scrolls back to the top left.
  preview.setZoom(300);
  desktop.refresh();
  settle();
  area->verticalScrollBar()->setValue(56);
  EXPECT_EQ(preview.scrollY(), 56);
  preview.setZoom(250);
  desktop.refresh();
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(windowOf(form)->grab().isNull());
}

// A page turned or a document shown anew at the same zoom shows from its
// top left, as the scroll bars say: the content moves with them.
TEST_F(ReportPreviewMirrorTest, TheContentShowsWhereTheScrollBarsStand) {
  auto [form, report, band, preview] = previewed();
  auto* area = widgetOf<QScrollArea>(preview);
  preview.setZoom(300);
  desktop.refresh();
  settle();
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"the same document shown anew", [&] { report.preview(); }},
      {"the page turned to", [&] { preview.setPageNumber(1); }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    area->horizontalScrollBar()->setValue(40);
    area->verticalScrollBar()->setValue(112);
    settle();
    ASSERT_EQ(preview.scrollY(), 112);
    ASSERT_EQ(area->widget()->pos(), QPoint(-40, -112));
    change();
    desktop.refresh();
    settle();
    EXPECT_EQ(preview.scrollY(), 0);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(area->widget()->pos(), QPoint(0, 0));
  }
}

// Whether the page was painted while fn ran and the events settled.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// A refresh runs after every handler and timer tick: the page is painted
// again only when another page, document or zoom shows.
TEST_F(ReportPreviewMirrorTest, PaintsThePageAgainOnlyWhenWhatShowsChanged) {
  auto [form, report, band, preview] = previewed();
  QWidget& content = *widgetOf<QScrollArea>(preview)->widget();

  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"nothing", [] {}},
      {"zoom", [&] { preview.setZoom(150); }},
      {"same zoom", [&] { preview.setZoom(150); }},
      {"document", [&] { report.preview(); }},
  };
  for (const auto& [name, change] : cases) {
    PaintWatch watch(content);
    change();
    desktop.refresh();
    settle();
    desktop.refresh();
    settle();
    EXPECT_EQ(watch.painted, std::string_view(name) == "zoom" || std::string_view(name) == "document") << name;
  }
}

}  // namespace
}  // namespace kvelbor::desktop
