// An owner-drawn list of font names as the toolkit shows it: each name in
// its own face, at the list's item height, its drop-down count at once.

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QTest>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/ui/combo_box.h"
#include "settings/format_choosers.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

using FontListMirrorTest = testing::DesktopTest;

TEST_F(FontListMirrorTest, TheOpenListShowsItsCountOfNamesEachInItsFace) {
  std::vector<std::string> families;
  // Five families pushed five times each give 25 names in order, with duplicates next to each
  // other, so the list holds more names than its open view can show.
  for (const char* family : {"DejaVu Sans", "DejaVu Serif", "Liberation Mono", "Liberation Sans", "Liberation Serif"})
    for (int copy = 0; copy < 5; ++copy) families.push_back(family);
  Form& form = app.createForm<Form>("Form1");
  form.setClientWidth(300);
  form.setClientHeight(100);
  ComboBox& list = form.make<ComboBox>("ComboBox1");
  list.setBounds(8, 8, 250, 25);
  // Set before the names are added, because each item's face is expected to carry this point size
  // of 10.
  list.font().setSize(10);
  // The 19 is the item height that every row of the open list is expected to report.
  showFontNames(list, families, 19);
  list.setItemIndex(0);
  form.show();
  auto* box = widgetOf<QComboBox>(list);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 25);
  for (int i = 0; i < box->count(); ++i) {
    const QFont face = box->itemData(i, Qt::FontRole).value<QFont>();
    // Item i must match families[i], so order and duplicates survive unchanged.
    EXPECT_EQ(face.family(), QString::fromStdString(families[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(face.pointSize(), 10) << i;
  }

  box->showPopup();
  // Lets the popup lay itself out before its view is measured.
  QTest::qWait(50);
  QAbstractItemView* view = box->view();
  EXPECT_EQ(view->sizeHintForRow(0), 19);
  // Integer division ignores a partial row, so a viewport from 304 to 322 pixels high passes.
  EXPECT_EQ(view->viewport()->height() / 19, 16) << "sixteen names at once";
  box->hidePopup();
  form.close();
}

}  // namespace
}  // namespace kvelbor::desktop
