/*
 * Checks that what a chart draws matches its model and layout. It renders each series kind, flat
 * and 3D, and finds the first point's colour where `layoutChart` puts it. It checks that a white
 * line segment stays visible on the white plot. Bitmap saving must write a BMP signature and fail
 * with a `FilePlaceError`, printing must leave a PDF, and a raw render must give three bytes per
 * pixel. Last, the on-screen chart must pass mouse moves and clicks to the component's handlers.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "desktop/chart_painter.h"
#include "desktop_fixture.h"
#include "platform/charting/chart.h"
#include "platform/charting/chart_layout.h"
#include "platform/io/file_errors.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using charting::ChartModel;
using charting::SeriesKind;

// Four points: two positives of different size, a negative total and a zero, so each kind meets a
// below-zero value and an empty slice or bar.
ChartModel sample(SeriesKind kind) {
  ChartModel model(kind);
  model.append(25000, "Příjmy", clMaroon);
  model.append(13000, "Výdaje", clBlue);
  model.append(-500, "Celkem", clWhite);
  model.append(0, "Nic", clBtnFace);
  return model;
}

class ChartOutputTest : public testing::DesktopTest {};

TEST_F(ChartOutputTest, EveryKindAndLookDrawsWhatTheModelSays) {
  for (SeriesKind kind : {SeriesKind::Pie, SeriesKind::Bar, SeriesKind::HorizontalBar, SeriesKind::Line}) {
    for (bool threeD : {false, true}) {
      ChartModel model = sample(kind);
      model.look().view3D = threeD;
      model.look().usePatterns = threeD;
      model.look().gradientVisible = !threeD;
      model.look().legendShadowSize = 1000;  // drawn clamped
      model.look().marksStyle = charting::MarksStyle::LabelAndValue;
      // The image and the layout below use the same 500×300 size, so the layout's coordinates
      // address the image's pixels directly.
      const QImage image = chartImage(model, 500, 300);
      ASSERT_EQ(image.size(), QSize(500, 300));
      // The first point's colour is where the layout put it.
      const charting::ChartLayout layout = charting::layoutChart(model, 500, 300, ChartTextMetrics());
      // Pie: 5 px right of the centre and half the vertical radius up is taken to fall in the
      // first slice. Bars: 4 px in from the first bar's left and bottom corner.
      QPoint inside;
      if (kind == SeriesKind::Pie)
        inside = QPoint(static_cast<int>(layout.centre.x + 5), static_cast<int>(layout.centre.y - layout.radiusY / 2));
      else if (kind == SeriesKind::Line)
        continue;  // a line has no area of its own colour to look at
      else
        inside = QPoint(static_cast<int>(layout.bars[0].left + 4), static_cast<int>(layout.bars[0].bottom() - 4));
      // QColor(128, 0, 0) is the first point's clMaroon. The kind and look are streamed so a
      // failure names its case.
      EXPECT_EQ(image.pixelColor(inside), QColor(128, 0, 0)) << static_cast<int>(kind) << threeD;
    }
  }
  // Nothing to draw is no trouble either.
  EXPECT_FALSE(chartImage(ChartModel(SeriesKind::Bar), 0, 0).isNull());
}

// A flat line's segment in the plot's own white (the total's colour) shows:
// it has an outline, and its middle keeps the point's colour.
TEST_F(ChartOutputTest, AWhiteLineSegmentShowsOnTheWhitePlot) {
  ChartModel model = sample(SeriesKind::Line);
  model.look().view3D = false;
  const QImage image = chartImage(model, 500, 300);
  const charting::ChartLayout layout = charting::layoutChart(model, 500, 300, ChartTextMetrics());
  // Indices 1 and 2 are read below, so at least three vertices are needed.
  ASSERT_GE(layout.vertices.size(), 3u);
  // Across the segment to "Celkem", halfway along it.
  const charting::PointF& a = layout.vertices[1];
  const charting::PointF& b = layout.vertices[2];
  const QPointF middle((a.x + b.x) / 2, (a.y + b.y) / 2);
  std::vector<int> dark;
  std::vector<int> white;
  // Samples an 11-pixel vertical strip through the segment's middle. Dark pixels mark the outline,
  // near-white ones its fill. For example, dark at −2 and 2 with white at 0 passes the check
  // below.
  for (int dy = -5; dy <= 5; ++dy) {
    const QColor c = image.pixelColor(QPoint(static_cast<int>(middle.x()), static_cast<int>(middle.y()) + dy));
    if (c.lightness() < 128) dark.push_back(dy);
    if (c.lightness() > 240) white.push_back(dy);
  }
  ASSERT_GE(dark.size(), 2u);
  EXPECT_TRUE(std::any_of(white.begin(), white.end(), [&](int dy) { return dy > dark.front() && dy < dark.back(); }));
}

TEST_F(ChartOutputTest, BitmapsStartWithTheirSignatureAndPrintingMakesAPdf) {
  QTemporaryDir dir;
  // An upper-case ".BMP" extension still has to give a bitmap.
  const std::string bmp = QDir(dir.path()).filePath("graf.BMP").toStdString();
  ASSERT_TRUE(desktop.saveChartBitmap(sample(SeriesKind::Pie), 300, 200, bmp));
  QFile file(QString::fromStdString(bmp));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(2), QByteArray("BM"));
  EXPECT_EQ(QImage(QString::fromStdString(bmp), "BMP").size(), QSize(300, 200));
  // A file that cannot be written raises its write's error, naming the cause.
  try {
    // The folder does not exist, so the write must throw. Its message joins the file's error and
    // the cause with "\r".
    desktop.saveChartBitmap(sample(SeriesKind::Pie), 30, 20, "/nonexistent folder/graf.bmp");
    ADD_FAILURE() << "no error";
  } catch (const platform::FilePlaceError& error) {
    EXPECT_STREQ(error.what(), "Soubor „/nonexistent folder/graf.bmp“ nelze zapsat.\rSložka „/nonexistent folder“ neexistuje.");
  }

  const QString prints = QDir(dir.path()).filePath("tisk");
  // The variable is set only around `printChart` and unset right after, so no later test prints
  // into this folder.
  qputenv("KVELBOR_PRINT_DIR", prints.toUtf8());
  const PrintResult printed =
      desktop.printChart(sample(SeriesKind::Bar), {"Sloupcový graf", Orientation::Landscape, 600, 400});
  qunsetenv("KVELBOR_PRINT_DIR");
  EXPECT_TRUE(printed.ok) << printed.error;
  // The PDF is named after the print's title.
  QFile pdf(QDir(prints).filePath("Sloupcový graf.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(4), QByteArray("%PDF"));

  const charting::RasterImage raster = desktop.renderChart(sample(SeriesKind::Line), 40, 30);
  EXPECT_EQ(raster.rgb.size(), 40u * 30u * 3u);
}

TEST_F(ChartOutputTest, TheMirrorPassesMouseMovesAndClicksOnPoints) {
  Form& form = app.createForm<Form>("okno");
  form.setClientWidth(300);
  form.setClientHeight(300);
  auto& chart = form.make<charting::Chart>("Chart1", SeriesKind::Pie);
  chart.setParent(&form);
  chart.setBounds(0, 0, 300, 300);
  chart.model() = sample(SeriesKind::Pie);
  // With the legend off, the layout's centre and radius alone decide where the first slice lies.
  chart.model().look().showInLegend = false;
  int moves = 0;
  int clicked = -1;
  chart.onMouseMove = [&](Component*, int, int, int) { ++moves; };
  chart.onClickSeries = [&](Component*, int index, int, int) { clicked = index; };
  form.show();
  settle();
  QWidget* widget = widgetOf(chart);
  ASSERT_NE(widget, nullptr);
  // Taken from the chart on screen, so the point matches the widget's own coordinates.
  const charting::ChartLayout layout = chart.layout();
  const QPoint onFirst(static_cast<int>(layout.centre.x + 5), static_cast<int>(layout.centre.y - layout.radiusY / 2));
  QMouseEvent move(QEvent::MouseMove, onFirst, widget->mapToGlobal(onFirst), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
  QMouseEvent press(QEvent::MouseButtonPress, onFirst, widget->mapToGlobal(onFirst), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  EXPECT_EQ(moves, 1);
  // Index 0 is the first point, the one under the cursor.
  EXPECT_EQ(clicked, 0);
  form.hide();
}

}  // namespace
}  // namespace kvelbor::desktop
