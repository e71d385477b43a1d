/*
 * Finds the toolkit file dialog's name line and grid, asks the file system how long a file name
 * may be, and keeps a hidden note under the grid that is shown while the typed name has more bytes
 * than that.
 */
#include "desktop/file_name_note.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <climits>
#include <unistd.h>

#include <utility>

namespace kvelbor::desktop {

FileDialogParts fileDialogParts(QFileDialog& dialog) {
  return {dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), qobject_cast<QGridLayout*>(dialog.layout())};
}

long fileNameLimit(const QString& folder) {
  // pathconf gives -1 on an error or where the file system sets no limit; NAME_MAX is used then.
  const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
  return limit > 0 ? limit : NAME_MAX;
}

void noteNamesTooLong(QFileDialog& dialog, const QString& suffix, std::function<long(const QString& folder)> limit) {
  const FileDialogParts parts = fileDialogParts(dialog);
  if (!parts.name || !parts.grid) return;
  auto* note = new QLabel(QString::fromUtf8(kNameTooLongNote), &dialog);
  note->hide();
  parts.grid->addWidget(note, parts.grid->rowCount(), 0, 1, parts.grid->columnCount());
  QLineEdit* name = parts.name;
  const auto weigh = [&dialog, name, note, suffix, limit = std::move(limit)] {
    // Only the part after the last "/" is a file name, and its length is counted in bytes of the
    // file system's encoding, not in characters.
    QString file = name->text().section(u'/', -1);
    // A name with any dot keeps its own extension.
    if (!suffix.isEmpty() && !file.isEmpty() && !file.contains(u'.')) file += u'.' + suffix;
    note->setVisible(QFile::encodeName(file).size() > limit(dialog.directory().absolutePath()));
  };
  // The note is the context of both connections, so they end when the note goes with the dialog.
  QObject::connect(name, &QLineEdit::textChanged, note, weigh);
  QObject::connect(&dialog, &QFileDialog::directoryEntered, note, weigh);
}

}  // namespace kvelbor::desktop
