#include "desktop/qt_desktop.h"
#include "desktop/font_families.h"

#include <QApplication>
#include <QDir>
#include <QColorDialog>
#include <QFileDialog>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "desktop/file_name_note.h"
#include "desktop_fixture.h"
#include "fake_opener.h"
#include "platform/io/inherited_state.h"
#include "platform/ui/timer.h"

namespace kvelbor::desktop {
namespace {

using QtDesktopTest = testing::DesktopTest;

// The installed families always offer the Windows names the settings store,
// sorted without regard to case and without duplicates, each under its
// plain name.
TEST_F(QtDesktopTest, FontFamiliesIncludeStoredNamesSortedOnce) {
  const std::vector<std::string> families = desktop.fontFamilies();
  for (const char* name : {"MS Sans Serif", "Arial"})
    EXPECT_EQ(std::count(families.begin(), families.end(), name), 1) << name;
  for (std::size_t i = 1; i < families.size(); ++i)
    EXPECT_LT(QString::fromStdString(families[i - 1]).compare(QString::fromStdString(families[i]), Qt::CaseInsensitive), 0)
        << families[i - 1] << " / " << families[i];
  for (const std::string& family : families) EXPECT_EQ(family.find(" ["), std::string::npos) << family;
}

// A family that several foundries make is listed once under its plain name,
// as a document stores it; a name of one foundry alone stays as it is.
TEST(FontListFamilies, EachFamilyOnceUnderItsPlainName) {
  const struct {
    QStringList database;
    std::vector<std::string> listed;
  } cases[] = {
      {{"C059 [UKWN]", "C059 [urw]", "Nimbus Mono PS [urw]", "DejaVu Sans"},
       {"Arial", "C059", "DejaVu Sans", "MS Sans Serif", "Nimbus Mono PS"}},
      {{"Liberation Sans [1ASC]", "liberation sans [urw]", "Symbol [x] [y]", "Arial [urw]"},
       {"Arial", "Liberation Sans", "MS Sans Serif", "Symbol [x]"}},
      {{"[Bracket]", "Font[Tight]"}, {"[Bracket]", "Arial", "Font[Tight]", "MS Sans Serif"}},
  };
  for (const auto& c : cases) EXPECT_EQ(fontListFamilies(c.database), c.listed) << c.database.join(", ").toStdString();
}

// The colour dialog opens on the preset and answers in the stored form
// (red in the low byte); a system colour opens as what it draws.
TEST_F(QtDesktopTest, ColorDialogSpeaksTheStoredColourForm) {
  const struct {
    platform::Color preset;
    QColor shown;
    QColor picked;
    platform::Color answer;
  } cases[] = {
      {platform::clBlack, QColor(0, 0, 0), QColor(255, 0, 0), platform::clRed},
      {platform::clNavy, QColor(0, 0, 128), QColor(0, 0, 255), platform::clBlue},
      {0x00336699, QColor(0x99, 0x66, 0x33), QColor(0x12, 0x34, 0x56), 0x00563412},
  };
  for (const auto& c : cases) {
    QColor opened;
    later([&] {
      auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      opened = dialog->currentColor();
      dialog->setCurrentColor(c.picked);
      dialog->accept();
    });
    platform::ColorDialogRequest request{c.preset};
    EXPECT_TRUE(desktop.colorDialog(request));
    EXPECT_EQ(opened, c.shown);
    EXPECT_EQ(request.color, c.answer);
  }
}

// A timer ticks while a modal form runs its loop; it can close that form,
// and can go with it, from inside its own tick.
TEST_F(QtDesktopTest, TimerTicksInsideModalLoop) {
  auto& dialog = app.createForm<platform::Form>("Dialog");
  dialog.setClientWidth(100);
  dialog.setClientHeight(50);
  auto& timer = dialog.make<platform::Timer>("Timer1");
  timer.setInterval(1);
  int ticks = 0;
  timer.onTimer = [&](platform::Component*) {
    if (++ticks < 3) return;
    dialog.close();
    dialog.release();
  };
  dialog.showModal();
  EXPECT_EQ(ticks, 3);
  settle();  // the posted release destroys the dialog and its timer
  EXPECT_EQ(app.findComponent("Dialog"), nullptr);
}

// The save dialog shows the filter captions, starts in the proposed folder,
// and appends the default extension to a name typed without one. A name
// longer than a file name can be, which it will not take, says why under the
// name while it is typed; a shorter one takes the note away.
TEST_F(QtDesktopTest, SaveDialogAppendsTheDefaultExtensionAndSaysWhenANameIsTooLong) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  platform::FileDialogRequest request;
  request.save = true;
  request.filter = "Kvelbor (*.ucet)|*.ucet|Všechny soubory|*.*";
  request.defaultExt = "ucet";
  request.filterIndex = 2;
  request.fileName = (folder.path() + "/Nový.ucet").toStdString();
  QStringList filters;
  QString title, selectedFilter;
  std::vector<bool> noteShown;
  later([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    title = dialog->windowTitle();
    selectedFilter = dialog->selectedNameFilter();
    QLineEdit* name = fileDialogParts(*dialog).name;
    ASSERT_NE(name, nullptr);
    const QString tooLong = QString::fromUtf8("Název souboru je příliš dlouhý, zvolte kratší název.");
    // 251 letters and the default extension: 256 bytes. 250 Czech letters:
    // 500 bytes in 250 characters. Then 255 bytes, and a short name.
    for (const QString& typed : {QString(251, u'a'), QString(250, u'č'), QString(250, u'a'), QStringLiteral("kniha")}) {
      name->setText(typed);
      const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
      noteShown.push_back(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->isVisible() && label->text() == tooLong;
      }));
    }
    dialog->selectFile("kniha");
    QMetaObject::invokeMethod(dialog, "accept");
  });
  ASSERT_TRUE(desktop.fileDialog(request));
  EXPECT_EQ(noteShown, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(request.fileName, (folder.path() + "/kniha.ucet").toStdString());
  EXPECT_EQ(request.filterIndex, 2);
  EXPECT_EQ(filters.size(), 2);
  EXPECT_EQ(selectedFilter, QString::fromUtf8("Všechny soubory"));
  EXPECT_EQ(title, QString::fromUtf8("Uložit jako"));
}

// A wait shows its text in a note and the busy pointer until it ends, and
// once it offers to give up, a button that makes the wait end.
TEST_F(QtDesktopTest, AWaitShowsItsTextAndTheBusyPointerUntilItEnds) {
  // The shown notes with the text, and the give-up button of the one shown.
  const auto notes = [](const char* text) {
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      for (const QLabel* label : widget->findChildren<QLabel*>())
        if (widget->isVisible() && label->text() == QString::fromUtf8(text)) ++shown;
    return shown;
  };
  const auto giveUpButton = [] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* button = widget->findChild<QPushButton*>(); button && widget->isVisible()) return button;
    return static_cast<QPushButton*>(nullptr);
  };
  desktop.beginWaiting("Čeká se na jiné okno");
  EXPECT_TRUE(desktop.stillWaiting());
  EXPECT_EQ(notes("Čeká se na jiné okno"), 1);
  EXPECT_EQ(giveUpButton(), nullptr);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

  // Then it offers to give up: the note alone takes input, under the
  // normal pointer, until its button is pressed.
  desktop.offerGivingUp("Jiné okno neodpovídá.", "Vzdát to");
  EXPECT_TRUE(desktop.stillWaiting());
  EXPECT_EQ(notes("Čeká se na jiné okno"), 0);
  EXPECT_EQ(notes("Jiné okno neodpovídá."), 1);
  QPushButton* button = giveUpButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Vzdát to"));
  EXPECT_EQ(button->window()->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  // Only its button ends it: a request to close it leaves it.
  button->window()->close();
  EXPECT_TRUE(button->isVisible());
  EXPECT_TRUE(desktop.stillWaiting());
  button->click();
  EXPECT_FALSE(desktop.stillWaiting());

  desktop.endWaiting();
  EXPECT_EQ(notes("Jiné okno neodpovídá."), 0);
  EXPECT_EQ(giveUpButton(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The main loop runs until the main form closes.
TEST_F(QtDesktopTest, MainLoopEndsWithTheMainForm) {
  auto& main = app.createForm<platform::Form>("Main");
  main.setClientWidth(100);
  main.setClientHeight(50);
  later([&] { main.close(); });
  EXPECT_EQ(app.run(), 0);
  EXPECT_FALSE(main.showing());
  EXPECT_TRUE(app.terminated());
}

// A file goes to the desktop's opener, whose end the event loop learns:
// openFile returns at once, and only an opener that is missing or fails
// brings the failure call, posted to the application.
TEST_F(QtDesktopTest, TheOpenersFailureIsPostedWhenItEnds) {
  testing::FakeOpener opener;
  const struct {
    const char* name;
    const char* script;  // nullptr: no opener at all
    bool fails;
  } cases[] = {
      {"takes it", "printf '%s' \"$1\" > \"$0.received\"\nexit 0", false},
      {"no program for the kind", "exit 3", true},
      {"killed", "kill -9 $$", true},
      {"no opener", nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.script)
      opener.script(c.script);
    else
      opener.remove();
    int failures = 0;
    desktop.openFile("Kvelbor 1.4.xlsx", [&] { ++failures; });
    EXPECT_EQ(failures, 0) << "reported inside openFile";
    EXPECT_TRUE(runUntil([&] { return desktop.runningOpeners() == 0 && failures >= (c.fails ? 1 : 0); }, 30'000));
    settle();
    EXPECT_EQ(failures, c.fails ? 1 : 0);
  }
  // The file went with its full path, as one argument.
  EXPECT_EQ(platform::testing::TempFolder::read(opener.path() + ".received"),
            QDir::current().absoluteFilePath(QStringLiteral("Kvelbor 1.4.xlsx")).toStdString());
}

// Every program the window starts, the desktop's opener of a file or a link
// and a program of its own alike, begins with every signal at its default
// action and none blocked, and with only the three standard descriptors,
// whatever this program ignores, blocks or has open.
TEST_F(QtDesktopTest, StartedProgramsHaveDefaultSignalsNoneBlockedAndOnlyTheStandardDescriptors) {
  testing::FakeOpener opener;
  const std::string report = std::string(platform::testing::kListDescriptorsPassedOn) +
                             " > \"$0.part\"\n"
                             "/bin/grep -E '^Sig(Blk|Ign):' /proc/self/status >> \"$0.part\"\n"
                             "/bin/mv \"$0.part\" \"$0.status\"";
  opener.script(report);
  const std::string status = opener.path() + ".status";
  const platform::testing::StateNotToInherit inherited;
  const struct {
    const char* name;
    std::function<void()> start;
  } cases[] = {
      {"a file", [&] { desktop.openFile("Kvelbor 1.4.xlsx", {}); }},
      {"a link", [&] { EXPECT_TRUE(desktop.openExternal("https://example.cz/")); }},
      {"a program", [&] { EXPECT_TRUE(desktop.startProcess({"/bin/sh", "-c", report, opener.path()}, {})); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(status);
    c.start();
    ASSERT_TRUE(runUntil([&] { return std::filesystem::exists(status); }, 30'000));
    EXPECT_EQ(platform::testing::TempFolder::read(status),
              std::string(platform::testing::kStandardDescriptorsOnly) + platform::testing::kDefaultSignalLines);
  }
  EXPECT_TRUE(runUntil([&] { return desktop.runningOpeners() == 0; }, 30'000));
}

}  // namespace
}  // namespace kvelbor::desktop
