#pragma once

#include <QIdentityProxyModel>

class QCoreApplication;
class QTranslator;

namespace kvelbor::desktop {

// The program speaks Czech only, whatever the process locale: the toolkit's
// own dialogs (print, page setup, colour, file) get Qt's Czech texts plus
// the few that Qt's Czech catalogue lacks, and Czech becomes the default
// locale, so that the numbers those dialogs show are Czech too. Our own texts
// never go through the locale. Returns the installed translator, owned by
// app; without Qt's catalogue only the supplement is Czech.
QTranslator* installCzechToolkitTexts(QCoreApplication& app);

// The file list of a file dialog with sizes and modification times written
// the Czech way: the toolkit writes them in the process locale.
class CzechFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace kvelbor::desktop
