/*
 * Works out the printed page's width and height in millimetres from the paper kind and
 * orientation, with landscape taken as the portrait size turned.
 */
#include "platform/bands/page_setup.h"

namespace kvelbor::platform {

namespace {

constexpr double kA4Width = 210.0;
constexpr double kA4Length = 297.0;

}  // namespace

double PageSetup::pageWidth() const {
  const bool a4 = paper == PaperSize::A4;
  const double w = a4 ? kA4Width : paperWidth;
  const double l = a4 ? kA4Length : paperLength;
  // A4 ignores paperWidth and paperLength, so A4 landscape gives width 297 and height 210.
  return orientation == Orientation::Portrait ? w : l;
}

double PageSetup::pageHeight() const {
  const bool a4 = paper == PaperSize::A4;
  const double w = a4 ? kA4Width : paperWidth;
  const double l = a4 ? kA4Length : paperLength;
  return orientation == Orientation::Portrait ? l : w;
}

}  // namespace kvelbor::platform
