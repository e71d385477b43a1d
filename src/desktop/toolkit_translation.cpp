#include "desktop/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace kvelbor::desktop {

QTranslator* installCzechToolkitTexts(QCoreApplication& app) {
  const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
  QLocale::setDefault(czech);
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(czech, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  if (!QCoreApplication::installTranslator(translator.get())) return nullptr;
  translator->setParent(&app);
  return translator.release();
}

}  // namespace kvelbor::desktop
