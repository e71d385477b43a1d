#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "desktop_fixture.h"
#include "platform/bands/report.h"
#include "platform/bands/report_label.h"
#include "platform/bands/report_preview.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

using ReportPreviewMirrorTest = testing::DesktopTest;

// The preview shows the attached pages in a scroll area of the active border
// colour with a vertical step of 56 pixels; the area it really has goes back
// to the control, so that the whole-page zoom follows the window's size, and
// the content is as large as the control's layout says.
TEST_F(ReportPreviewMirrorTest, ShowsPagesAndTheFitZoomFollowsTheWindow) {
  Form& form = app.createForm<Form>("Tkczaobdobi");
  form.setClientWidth(455);
  form.setClientHeight(340);
  Report& report = form.make<Report>("QuickRep1");
  report.page().setCustomPaper(108.7, 72.8);
  auto& band = report.make<ReportBand>("QRBand1", BandType::PageHeader);
  band.setHeight(20);
  band.frame().setAll(true);
  band.make<ReportLabel>("QRLabel26").setCaption("Výběr odbobí:");
  auto& preview = form.make<ReportPreview>("QRPreview1");
  preview.setAlign(Align::Client);
  report.onPreview = [&](Component*) { preview.setPages(report.pages()); };
  form.show();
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

}  // namespace
}  // namespace kvelbor::desktop
