#include "desktop/file_name_note.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

namespace kvelbor::desktop {
namespace {

std::unique_ptr<QFileDialog> saveDialog(const QString& folder) {
  auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Uložit jako"), folder);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  return dialog;
}

// The toolkit's save dialog has the name line and the grid the note goes
// into, under the names looked for: the line is the one the dialog fills
// with a chosen file's name, and it lies in that grid.
TEST(FileNameNote, TheToolkitsDialogHasTheNameLineAndItsGrid) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto dialog = saveDialog(folder.path());
  const FileDialogParts parts = fileDialogParts(*dialog);
  ASSERT_NE(parts.name, nullptr);
  ASSERT_NE(parts.grid, nullptr);
  dialog->selectFile(QStringLiteral("kniha.ucet"));
  EXPECT_EQ(parts.name->text(), QStringLiteral("kniha.ucet"));
  EXPECT_GE(parts.grid->indexOf(parts.name), 0);
}

// The note weighs the name against the folder it would go into: entering a
// folder whose file system takes shorter names shows it without a key
// pressed, and coming back takes it away.
TEST(FileNameNote, IsWeighedAgainWhenTheFolderChanges) {
  QTemporaryDir roomy;
  QTemporaryDir tight;
  ASSERT_TRUE(roomy.isValid() && tight.isValid());
  const auto dialog = saveDialog(roomy.path());
  noteNamesTooLong(*dialog, QStringLiteral("ucet"),
                   [&](const QString& folder) { return folder == QDir(tight.path()).absolutePath() ? 20L : 255L; });
  const auto noteShown = [&] {
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
      return !label->isHidden() && label->text() == QString::fromUtf8(kNameTooLongNote);
    });
  };
  const auto enter = [&](const QString& folder) {
    // What the dialog does when the user opens a folder.
    dialog->setDirectory(folder);
    Q_EMIT dialog->directoryEntered(folder);
  };
  std::vector<bool> shown;
  fileDialogParts(*dialog).name->setText(QString(16, u'a'));  // 21 bytes with the extension
  shown.push_back(noteShown());
  enter(tight.path());
  shown.push_back(noteShown());
  enter(roomy.path());
  shown.push_back(noteShown());
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace kvelbor::desktop
