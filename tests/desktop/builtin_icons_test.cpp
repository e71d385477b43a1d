/*
 * Checks the built-in icon pictures of sets 1 and 2. For each picture number below
 * iconSetPictureCount, the set must give a painted 16×16 pixmap and an icon that offers 16 and 32
 * pixel sizes. Each picture must differ from the same number in the other set and from every other
 * number in its own set. Malformed or out-of-range paths must give null results, and a PNG file at
 * the same relative path under the working folder must replace the painted picture. Pixmaps become
 * QImage for pixel comparison, and WorkingFolder switches the current directory for the file test
 * only.
 */
#include "desktop/builtin_icons.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <string>
#include <vector>

#include "desktop/picture.h"
#include "journal/icon_pictures.h"

namespace kvelbor::desktop {
namespace {

// Returns true at the first pixel with nonzero alpha, so a fully transparent image counts as
// unpainted and an empty image gives false.
bool hasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

// Index n holds picture number n, so sets[0][n] and sets[1][n] compare the same number across the
// two sets.
std::vector<QImage> setImages(int set) {
  std::vector<QImage> images;
  for (int n = 0; n < iconSetPictureCount; ++n) images.push_back(picturePixmap(iconPicture(set, n)).toImage());
  return images;
}

TEST(BuiltinIcons, EveryPictureOfBothSetsIsPainted) {
  for (int set : {1, 2}) {
    for (int n = 0; n < iconSetPictureCount; ++n) {
      const std::string path = iconPicture(set, n);
      SCOPED_TRACE(path);
      const QPixmap pixmap = picturePixmap(path);
      ASSERT_FALSE(pixmap.isNull());
      EXPECT_EQ(pixmap.size(), QSize(16, 16));
      EXPECT_TRUE(hasInk(pixmap.toImage()));
      const QIcon icon = pictureIcon(path);
      ASSERT_FALSE(icon.isNull());
      EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
      EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    }
  }
}

// QImage equality compares pixels, so two pictures count as alike only when every pixel matches;
// each pair n < m within a set is compared once.
TEST(BuiltinIcons, EachPictureDiffersFromTheOtherSetAndFromEveryOtherNumber) {
  const std::array<std::vector<QImage>, 2> sets{setImages(1), setImages(2)};
  for (int n = 0; n < iconSetPictureCount; ++n) {
    EXPECT_NE(sets[0][n], sets[1][n]) << "picture " << n << " is alike in both sets";
    for (const auto& images : sets)
      for (int m = n + 1; m < iconSetPictureCount; ++m) EXPECT_NE(images[n], images[m]) << n << " and " << m;
  }
}

TEST(BuiltinIcons, PathsNamingNoPictureStayEmpty) {
  // Each path breaks one part of the accepted form: an empty path, a set outside 1 and 2, an
  // out-of-range number, a number with one or three digits or a non-digit, another extension, a
  // two-digit set, a missing icons folder, a dash in place of the slash, or another folder.
  for (const std::string path : {"", "icons/set3/01.png", "icons/set0/01.png", "icons/set1/37.png", "icons/set1/7.png",
                                 "icons/set1/007.png", "icons/set1/0x.png", "icons/set1/01.bmp", "icons/set11/01.png",
                                 "set1/01.png", "icons/set1-01.png", "icons/other/01.png"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(picturePixmap(path).isNull());
    EXPECT_TRUE(pictureIcon(path).isNull());
  }
}

// Restores the working folder when the test ends.
class WorkingFolder {
 public:
  // The current folder is switched in the constructor and restored in the destructor; copying is
  // deleted so the restore happens exactly once.
  explicit WorkingFolder(const QString& path) : previous_(QDir::currentPath()) { QDir::setCurrent(path); }
  ~WorkingFolder() { QDir::setCurrent(previous_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  QString previous_;
};

TEST(BuiltinIcons, ASuppliedPictureFileWinsOverThePaintedOne) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkpath("icons/set2"));
  QImage supplied(16, 16, QImage::Format_ARGB32);
  supplied.fill(QColor(255, 0, 0));
  ASSERT_TRUE(supplied.save(folder.filePath("icons/set2/05.png")));
  const WorkingFolder inside(folder.path());

  // convertToFormat brings the loaded image to the saved ARGB32 format so that the equality test
  // compares pixels rather than formats.
  const QImage shown = picturePixmap("icons/set2/05.png").toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(shown, supplied);
  EXPECT_EQ(pictureIcon("icons/set2/05.png").pixmap(16, 16).toImage().pixel(8, 8), supplied.pixel(8, 8));
  // Picture 06 has no file in the folder, so it must still be the painted one.
  EXPECT_NE(picturePixmap("icons/set2/06.png").toImage().convertToFormat(QImage::Format_ARGB32), supplied)
      << "a number without a file keeps its painted picture";
}

}  // namespace
}  // namespace kvelbor::desktop
