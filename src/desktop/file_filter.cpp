/*
 * Splits the filter text on "|" and reads the parts in pairs, caption then patterns, turning each
 * pair into one name filter of the form "caption (patterns)".
 */
#include "desktop/file_filter.h"

#include <QString>

namespace kvelbor::desktop {

namespace {

QString matchPattern(QString pattern) {
  pattern = pattern.trimmed();
  if (pattern.isEmpty()) return {};
  if (!pattern.contains(u'*') && !pattern.contains(u'?')) pattern.prepend(u'*');
  return pattern;
}

}  // namespace

QStringList nameFilters(const std::string& filter) {
  QStringList out;
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  if (filter.empty()) return out;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString caption = parts[i];
    QStringList patterns;
    if (i + 1 < parts.size()) {
      for (const QString& p : parts[i + 1].split(u';')) {
        const QString m = matchPattern(p);
        if (!m.isEmpty()) patterns << m;
      }
    }
    // A caption with no usable pattern, or a last caption with no pattern part after it, lists
    // "*"; "Obrázky|.bmp;" gives "Obrázky (*.bmp)", the empty piece after ";" being dropped.
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    out << caption + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return out;
}

}  // namespace kvelbor::desktop
