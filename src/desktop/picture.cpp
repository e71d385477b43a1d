#include "desktop/picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

QPixmap picturePixmap(const std::string& picture) {
  const QString path = picturePath(picture);
  return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QIcon pictureIcon(const std::string& picture) {
  const QString path = picturePath(picture);
  return path.isEmpty() ? QIcon() : QIcon(path);
}

}  // namespace kvelbor::desktop
