#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "desktop/toolkit_translation.h"
#include "desktop_fixture.h"

namespace kvelbor::desktop {
namespace {

// The toolkit's dialogs speak Czech once the start-up step ran, whatever the
// process locale; the test leaves the application as it found it.
TEST(ToolkitTranslationTest, ToolkitDialogsSpeakCzech) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("qtbase_cs.qm"))))
    GTEST_SKIP() << "Qt's Czech translation is not installed in " << folder.toStdString();
  const QLocale before;
  std::unique_ptr<QTranslator> translator(installCzechToolkitTexts(*QCoreApplication::instance()));
  ASSERT_NE(translator, nullptr);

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
  };
  for (const Text& t : texts)
    EXPECT_EQ(QCoreApplication::translate(t.context, t.english).toStdString(), t.czech) << t.context;
  EXPECT_EQ(QColorDialog().windowTitle().toStdString(), "Vybrat barvu");
  EXPECT_EQ(QLocale().language(), QLocale::Czech);

  QCoreApplication::removeTranslator(translator.get());
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace kvelbor::desktop
