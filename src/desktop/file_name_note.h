#pragma once

#include <QString>
#include <functional>

class QFileDialog;
class QGridLayout;
class QLineEdit;

namespace kvelbor::desktop {

// The parts of the toolkit's own file dialog that the program adds to: the
// line the file's name is typed in and the grid the dialog lays its rows
// in. The toolkit makes and names them itself; this is the one place that
// looks them up. Null where it has none (a native dialog, another version).
struct FileDialogParts {
  QLineEdit* name = nullptr;
  QGridLayout* grid = nullptr;
};
FileDialogParts fileDialogParts(QFileDialog& dialog);

// The longest file name, in bytes, that the file system of `folder` takes.
long fileNameLimit(const QString& folder);

inline constexpr const char* kNameTooLongNote = "Název souboru je příliš dlouhý, zvolte kratší název.";

// The save dialog takes no name longer than a file name can be in its
// folder, and only greys its button: a note under the name says why. It
// shows while the typed name, with `suffix` (the default extension) added
// to a name without one, is longer than `limit` gives for the dialog's
// folder, and is weighed again whenever the name or the folder changes.
void noteNamesTooLong(QFileDialog& dialog, const QString& suffix,
                      std::function<long(const QString& folder)> limit = fileNameLimit);

}  // namespace kvelbor::desktop
