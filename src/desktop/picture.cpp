#include "desktop/picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "desktop/builtin_icons.h"

namespace kvelbor::desktop {

QString picturePath(const std::string& picture) {
  const QString path = QString::fromStdString(picture);
  if (path.isEmpty() || path.startsWith(u':') || QFileInfo(path).isAbsolute() || QFileInfo::exists(path))
    return path;
  const QString resource = QStringLiteral(":/") + path;
  if (QFileInfo::exists(resource)) return resource;
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(path);
  if (QFileInfo::exists(beside)) return beside;
  return path;
}

// A picture found as a file or resource wins; the icon sets the program
// paints itself stand in for the ones not supplied. A path naming neither
// gives no picture.
QPixmap picturePixmap(const std::string& picture) {
  const QString path = picturePath(picture);
  if (path.isEmpty()) return {};
  if (QPixmap found(path); !found.isNull()) return found;
  return builtinPixmap(picture);
}

QIcon pictureIcon(const std::string& picture) {
  const QString path = picturePath(picture);
  if (path.isEmpty()) return {};
  return QFileInfo::exists(path) ? QIcon(path) : builtinIcon(picture);
}

}  // namespace kvelbor::desktop
