#include "desktop/font_families.h"

#include <algorithm>

namespace kvelbor::desktop {

namespace {

// The family's own name: the database names a family that more than one
// foundry makes "Family [Foundry]", once for each foundry.
QString plainFamily(const QString& name) {
  if (!name.endsWith(u']')) return name;
  const qsizetype foundry = name.lastIndexOf(QStringLiteral(" ["));
  return foundry > 0 ? name.left(foundry) : name;
}

}  // namespace

std::vector<std::string> fontListFamilies(const QStringList& database) {
  QStringList families;
  for (const QString& name : database) families << plainFamily(name);
  families << QStringLiteral("MS Sans Serif") << QStringLiteral("Arial");
  std::stable_sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  std::vector<std::string> out;
  for (const QString& family : families)
    if (out.empty() || QString::compare(QString::fromStdString(out.back()), family, Qt::CaseInsensitive) != 0)
      out.push_back(family.toStdString());
  return out;
}

}  // namespace kvelbor::desktop
