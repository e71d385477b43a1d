// The program's chart windows on screen over awkward totals: thirteen
// points, twelve-digit amounts beside small ones and a negative total. Laid
// out with the font they are drawn with, every label stays whole, inside the
// chart, apart from the others and off the legend. With
// KVELBOR_CHART_PICTURES naming a folder, each window and the chooser are
// left there as Windows bitmaps to be looked at.
// The program's headers come before Qt's, whose keyword macros (slots)
// would meet their names.
#include "charts/chart_chooser.h"
#include "charts/chart_window.h"
#include "main/main_window.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "desktop/chart_painter.h"
#include "desktop_fixture.h"
#include "platform/charting/chart_label_checks.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

// The payer's tax-base totals: "Příjmy", "Výdaje" and the ten categories;
// the total (income less expense) comes out negative.
constexpr std::pair<const char*, const char*> kTotals[] = {
    {"penize1p", "987654321098,5"}, {"penize2p", "999999999999"}, {"penize3p", "456789012345"},
    {"penize4p", "5"},              {"penize5p", "0,5"},          {"penizep1p", "123456789012"},
    {"penizep2p", "12"},            {"penizep3p", "0"},           {"penizep4p", "35"},
    {"penizep5p", "876543210987"},  {"penizep6p", "8"},           {"penizep7p", "1"},
};

class ChartWindowScreenTest : public testing::DesktopTest {
 protected:
  void SetUp() override {
    ::setenv("KVELBOR_REGISTRY", (folder / "registry.ini").c_str(), 1);
    // No splash: it would run its own loop before the window shows.
    writeFileReplacing(folder / "Nastavení.ini",
                       std::string("[Zobrazen\xED]\r\nUv\xEDtac\xED obrazovka=Zru\x9A" "eno\r\n"));
    main = &app.createForm<TForm1>(app, folder.path());
    main->show();
    main->ndph->setCaption("0");
    for (const auto& [name, amount] : kTotals) dynamic_cast<Edit&>(*main->findComponent(name)).setText(amount);
    if (const char* where = std::getenv("KVELBOR_CHART_PICTURES")) pictures = QString::fromUtf8(where);
  }

  // Runs fn on the chart window once it shows, answering the message that
  // its settings file is missing first.
  void onChartWindow(std::function<void(ChartWindow&)> fn) {
    QTimer::singleShot(20, &context, [this, fn] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QTest::keyClick(box, Qt::Key_Return);
        onChartWindow(fn);
        return;
      }
      auto* window = app.modalForms().empty() ? nullptr : dynamic_cast<ChartWindow*>(app.modalForms().back());
      if (!window) {
        onChartWindow(fn);
        return;
      }
      QTest::qWait(50);
      fn(*window);
    });
  }

  void keepPicture(Form& form, const QString& name) {
    if (pictures.isEmpty()) return;
    QDir().mkpath(pictures);
    EXPECT_TRUE(windowOf(form)->grab().save(QDir(pictures).filePath(name + ".bmp"), "BMP"));
  }

  platform::testing::TempFolder folder;
  TForm1* main = nullptr;
  QString pictures;
};

TEST_F(ChartWindowScreenTest, EveryKindKeepsItsLabelsWholeAndApart) {
  auto& chooser = app.createForm<ChartChooser>(*main);
  chooser.show();
  QTest::qWait(50);
  keepPicture(chooser, "chooser");
  const char* names[] = {"pie", "column", "bar", "line"};
  for (ChartKind kind : {ChartKind::Pie, ChartKind::Column, ChartKind::Bar, ChartKind::Line}) {
    SCOPED_TRACE(names[static_cast<int>(kind)]);
    bool seen = false;
    onChartWindow([&](ChartWindow& window) {
      seen = true;
      EXPECT_EQ(window.chart().count(), 13u);
      EXPECT_LT(window.chart().points().back().value, 0);
      window.CheckBox3->setChecked(true);  // "Další popis": names and amounts
      QTest::qWait(50);
      const charting::Chart& chart = *window.Chart1;
      for (charting::LegendAlignment legend :
           {charting::LegendAlignment::Top, charting::LegendAlignment::Bottom, charting::LegendAlignment::Left,
            charting::LegendAlignment::Right}) {
        for (bool threeD : {false, true}) {
          window.legendRadios[static_cast<std::size_t>(legend)]->setChecked(true);
          window.CheckBox1->setChecked(threeD);
          SCOPED_TRACE(std::to_string(static_cast<int>(legend)) + (threeD ? " 3D" : " flat"));
          charting::checkChartLabels(chart.model(), chart.layout(), chart.width(), chart.height());
        }
      }
      QTest::qWait(50);
      keepPicture(window, names[static_cast<int>(kind)]);
      window.close();
    });
    chooser.openChart(kind);
    EXPECT_TRUE(seen);
  }
  chooser.close();
}

}  // namespace
}  // namespace kvelbor::desktop
