#include "desktop/font_substitution.h"

#include <QString>

namespace kvelbor::desktop {

namespace {

bool isScreenSansSerif(const QString& lower) { return lower == "ms sans serif" || lower == "microsoft sans serif"; }

QString substituteFamily(const QString& family) {
  const QString lower = family.toLower();
  if (isScreenSansSerif(lower) || lower == "tahoma" || lower == "verdana") return QStringLiteral("Liberation Sans");
  if (lower == "arial" || lower == "helvetica") return QStringLiteral("Liberation Sans");
  if (lower == "times new roman" || lower == "times") return QStringLiteral("Liberation Serif");
  if (lower == "courier new" || lower == "courier") return QStringLiteral("Liberation Mono");
  return family;
}

// How wide the "MS Sans Serif" bitmap screen face, which the windows were
// laid out in, draws a text, in percent of its substitute at the same size
// (97 to 98 over Czech captions).
constexpr int kScreenSansSerifStretch = 97;

}  // namespace

QFont toQFont(const platform::Font& font, int defaultPointSize) {
  QFont q(substituteFamily(QString::fromStdString(font.name())));
  q.setPointSize(font.size() > 0 ? font.size() : defaultPointSize);
  q.setBold(font.bold());
  q.setItalic(font.italic());
  q.setUnderline(font.underline());
  q.setStrikeOut(font.strikeOut());
  return q;
}

QFont toScreenQFont(const platform::Font& font, int defaultPointSize) {
  QFont q = toQFont(font, defaultPointSize);
  if (isScreenSansSerif(QString::fromStdString(font.name()).toLower()))
    q.setStretch(kScreenSansSerifStretch);
  return q;
}

}  // namespace kvelbor::desktop
