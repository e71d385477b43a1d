#include "desktop/font_substitution.h"

#include <QString>

namespace kvelbor::desktop {

namespace {

QString substituteFamily(const QString& family) {
  const QString lower = family.toLower();
  if (lower == "ms sans serif" || lower == "microsoft sans serif" || lower == "tahoma" ||
      lower == "verdana")
    return QStringLiteral("Liberation Sans");
  if (lower == "arial" || lower == "helvetica") return QStringLiteral("Liberation Sans");
  if (lower == "times new roman" || lower == "times") return QStringLiteral("Liberation Serif");
  if (lower == "courier new" || lower == "courier") return QStringLiteral("Liberation Mono");
  return family;
}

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

}  // namespace kvelbor::desktop
