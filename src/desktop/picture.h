#pragma once

#include <QIcon>
#include <QPixmap>
#include <string>

namespace kvelbor::desktop {

// Where a component's picture (a resource path such as "icons/set1/01.png")
// is found: a path that exists as given, else among the program's built-in
// resources, else beside the executable. "" stays "" (no picture).
QString picturePath(const std::string& picture);
QPixmap picturePixmap(const std::string& picture);
QIcon pictureIcon(const std::string& picture);

}  // namespace kvelbor::desktop
