/*
 * Puts Qt's own dialog texts into Czech. installCzechToolkitTexts makes Czech the default locale
 * and installs a translator that asks Qt's qtbase catalogue first and falls back to a fixed table.
 * CzechFileList, a proxy over a QFileSystemModel, rewrites the size and modified columns in Czech
 * formats and passes every other role and column through.
 */
#include "desktop/toolkit_translation.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <memory>

namespace kvelbor::desktop {

namespace {

const QLocale& czech() {
  static const QLocale locale(QLocale::Czech, QLocale::CzechRepublic);
  return locale;
}

// Texts of the toolkit's dialogs that its Czech catalogue lacks.
struct MissingText {
  const char* context;
  const char* source;
  const char* czech;
};

constexpr MissingText kMissingTexts[] = {
    {"QAbstractFileIconProvider", "Drive", "Jednotka"},
    {"QAbstractFileIconProvider", "Folder", "Složka"},
    {"QAbstractFileIconProvider", "Shortcut", "Zástupce"},
    {"QAbstractFileIconProvider", "File", "Soubor"},
    {"QAbstractFileIconProvider", "Unknown", "Neznámý"},
    {"QPrintSettingsOutput", "Pages", "Stránky"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Zadejte stránky nebo rozsahy oddělené čárkami. Rozsah tvoří dvě čísla spojená pomlčkou. "
     "Např. 3,5-7,9 vytiskne stránky 3, 5, 6, 7 a 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Oboustranný tisk"},
    {"QPrintSettingsOutput", "Off", "Vypnuto"},
    {"QPrintSettingsOutput", "Long side binding", "Vazba na delší straně"},
    {"QPrintSettingsOutput", "Short side binding", "Vazba na kratší straně"},
};

// Qt's Czech catalogue, then the texts it lacks.
class CzechToolkitTranslator : public QTranslator {
 public:
  bool loadCatalogue() {
    return catalogue_.load(czech(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }

  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    QString text = catalogue_.translate(context, source, disambiguation, n);
    // An empty text means untranslated; a null context or source cannot be compared with strcmp,
    // so the empty text is returned as it is.
    if (!text.isEmpty() || !context || !source) return text;
    for (const MissingText& m : kMissingTexts)
      if (std::strcmp(m.context, context) == 0 && std::strcmp(m.source, source) == 0) return QString::fromUtf8(m.czech);
    return {};
  }
  // Always non-empty, even when the catalogue failed to load and left only the table to answer.
  bool isEmpty() const override { return false; }

 private:
  QTranslator catalogue_;
};

}  // namespace

QTranslator* installCzechToolkitTexts(QCoreApplication& app) {
  QLocale::setDefault(czech());
  auto translator = std::make_unique<CzechToolkitTranslator>();
  translator->loadCatalogue();
  // On failure the unique_ptr deletes the translator and the caller gets null.
  if (!QCoreApplication::installTranslator(translator.get())) return nullptr;
  // The application takes ownership only once installation has succeeded, so the translator lives
  // as long as app.
  translator->setParent(&app);
  return translator.release();
}

QVariant CzechFileList::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  // Only the display text of a valid index over a file system model is rewritten.
  if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  // The columns of the toolkit's file list: name, size, type, modified.
  switch (index.column()) {
    case 1:
      if (files->isDir(source)) break;
      // Counts in powers of 1024 with one decimal, so 1536 bytes gives one and a half kilobytes in
      // Czech notation.
      return czech().formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
    case 3:
      // Day, month and hour have no leading zeros; minutes always have two digits.
      return czech().toString(files->lastModified(source), QStringLiteral("d.M.yyyy H:mm"));
    default:
      break;
  }
  return QIdentityProxyModel::data(index, role);
}

}  // namespace kvelbor::desktop
