/*
 * Checks that once installCzechToolkitTexts has run, Qt's own texts, a live dialog and the file
 * dialog's listing come out in Czech. The fixture skips the test when Qt's Czech catalogue is not
 * installed. SetUp installs the translator, and TearDown removes it and restores the default
 * locale saved at construction. One test looks texts up by context and builds a colour dialog. The
 * other opens a file dialog on a temporary folder, reads two of its rows while it is modal, then
 * cancels it and checks the rows afterwards.
 */
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <memory>

#include "desktop/toolkit_translation.h"
#include "desktop_fixture.h"
#include "platform/ui/dialogs.h"

namespace kvelbor::desktop {
namespace {

// Installs the Czech toolkit texts for one test and leaves the application
// as it found it.
class ToolkitTranslationTest : public testing::DesktopTest {
 protected:
  void SetUp() override {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("qtbase_cs.qm"))))
      GTEST_SKIP() << "Qt's Czech translation is not installed in " << folder.toStdString();
    // reset takes ownership of the returned translator. TearDown unregisters it before the
    // unique_ptr deletes it, so the application never keeps a pointer to a freed translator.
    translator_.reset(installCzechToolkitTexts(*QCoreApplication::instance()));
    ASSERT_NE(translator_, nullptr);
  }
  void TearDown() override {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    QLocale::setDefault(before_);
  }

 private:
  // Built with the fixture, before SetUp, so it holds the default locale as it was before the
  // Czech texts changed it.
  const QLocale before_;
  std::unique_ptr<QTranslator> translator_;
};

// The toolkit's dialogs speak Czech once the start-up step ran, whatever the
// process locale, also where Qt's own Czech catalogue lacks a text.
TEST_F(ToolkitTranslationTest, ToolkitDialogsSpeakCzech) {
  struct Text {
    const char* context;
    const char* english;
    const char* czech;
  };
  const Text texts[] = {
      {"QPrintDialog", "Print", "Tisk"},
      {"QColorDialog", "Select Color", "Vybrat barvu"},
      {"QFileDialog", "Look in:", "Hledat v:"},
      {"QPageSetupWidget", "Paper", "Papír"},
      {"QPrintSettingsOutput", "Pages", "Stránky"},
      {"QPrintSettingsOutput", "Double Sided Printing", "Oboustranný tisk"},
      {"QAbstractFileIconProvider", "Folder", "Složka"},
  };
  for (const Text& t : texts)
    EXPECT_EQ(QCoreApplication::translate(t.context, t.english).toStdString(), t.czech) << t.context;
  // A real widget's title, not only a lookup, shows that the translation reaches constructed
  // dialogs.
  EXPECT_EQ(QColorDialog().windowTitle().toStdString(), "Vybrat barvu");
  EXPECT_EQ(QLocale().language(), QLocale::Czech);
}

// The file list of the open dialog: folder type, sizes and times are Czech
// although the process locale is not.
TEST_F(ToolkitTranslationTest, FileDialogListsFilesTheCzechWay) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("doklady")));
  QFile file(folder.filePath(QStringLiteral("kniha.ucet")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 1536 bytes is 1.5 × 1024, so the size column should read "1,5 kB" with a Czech decimal comma.
  file.write(QByteArray(1536, 'x'));
  file.close();

  platform::FileDialogRequest request;
  request.filter = "Kvelbor (*.ucet)|*.ucet";
  request.initialDir = folder.path().toStdString();
  QStringList folderRow, fileRow;
  later([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    // Collects every column's text of the row whose first column is name, under the view's root;
    // the list is empty while the row is not yet listed.
    const auto rowOf = [&](const QString& name) {
      QStringList texts;
      const QAbstractItemModel& model = *list->model();
      const QModelIndex root = list->rootIndex();
      for (int r = 0; r < model.rowCount(root); ++r) {
        if (model.index(r, 0, root).data().toString() != name) continue;
        for (int c = 0; c < model.columnCount(root); ++c) texts << model.index(r, c, root).data().toString();
      }
      return texts;
    };
    // The file system model fills its rows asynchronously, so reading them at once could find
    // nothing.
    const bool listed = QTest::qWaitFor([&] { return !rowOf(QStringLiteral("kniha.ucet")).isEmpty() && !rowOf(QStringLiteral("doklady")).isEmpty(); });
    EXPECT_TRUE(listed);
    folderRow = rowOf(QStringLiteral("doklady"));
    fileRow = rowOf(QStringLiteral("kniha.ucet"));
    // Cancelling makes fileDialog return false and ends the modal loop, so the checks below can
    // run.
    dialog->reject();
  });
  EXPECT_FALSE(desktop.fileDialog(request));

  // Qt's file system model has four columns: name, size, type and date modified.
  ASSERT_EQ(folderRow.size(), 4);
  ASSERT_EQ(fileRow.size(), 4);
  EXPECT_EQ(folderRow[2].toStdString(), "Složka");
  EXPECT_EQ(fileRow[1].toStdString(), "1,5 kB");
  // Day.month.year then hour:minute, as in 1.2.2026 9:05.
  const QRegularExpression czechTime(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4} \\d{1,2}:\\d{2}$"));
  EXPECT_TRUE(czechTime.match(fileRow[3]).hasMatch()) << fileRow[3].toStdString();
  EXPECT_TRUE(czechTime.match(folderRow[3]).hasMatch()) << folderRow[3].toStdString();
}

}  // namespace
}  // namespace kvelbor::desktop
