/*
 * Checks file filter parsing, default extensions, and the standard dialogs as run through the
 * scripted desktop. Each execute takes the next answer queued on the desktop, records what the
 * dialog was opened with, runs onShow then onClose, and returns true only for a confirmed answer.
 * A cancelled answer leaves the dialog's value as it was. The next execute opens with the last
 * accepted value.
 */
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_desktop.h"
#include "scripted_ui.h"

namespace kvelbor::platform {
namespace {

// The form comes from the application, so dialogs made on it reach the desktop. Each dialog
// appends show; and close; to trace, so their order and count can be checked.
struct Ui : testing::ScriptedUi {
  Form& form = app.createForm<Form>("Form1");

  template <typename D>
  D& dialog() {
    D& d = form.make<D>("dialog");
    d.onShow = [this](Component*) { trace += "show;"; };
    d.onClose = [this](Component*) { trace += "close;"; };
    return d;
  }
};

// The filter alternates caption and patterns, with patterns split on ';' and spaces trimmed. A
// bare extension such as ini or .bmp becomes *.ini or *.bmp. A name with a dot inside stays as
// written, and a trailing caption without patterns is dropped.
TEST(FileFilter, SplitsCaptionsAndPatternsAndWidensPatternsWithoutAWildcard) {
  struct Case {
    const char* filter;
    std::vector<FileFilter> expected;
  };
  const Case cases[] = {
      {"Kvelbor (*.ucet)|*.ucet", {{"Kvelbor (*.ucet)", {"*.ucet"}}}},
      {"BMP - Windows bitmap|.bmp|WMF - Windows MetaFile|.wmf",
       {{"BMP - Windows bitmap", {"*.bmp"}}, {"WMF - Windows MetaFile", {"*.wmf"}}}},
      {"Texty|*.txt; *.csv;ini|Vše|*", {{"Texty", {"*.txt", "*.csv", "*.ini"}}, {"Vše", {"*"}}}},
      {"Nastavení|Nastavení.ini", {{"Nastavení", {"Nastavení.ini"}}}},
      {"Kvelbor|*.ucet|Bez vzoru", {{"Kvelbor", {"*.ucet"}}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseFileFilter(c.filter), c.expected) << c.filter;
}

// The extension is added only when the last path part has none. A dot in a directory does not
// count, and a leading dot in ext is not doubled. A file name that is only a leading-dot part
// counts as having no extension. An empty name or an empty ext is returned unchanged.
TEST(FileFilter, TheDefaultExtensionIsAppendedOnlyToANameWithoutOne) {
  struct Case {
    const char* name;
    const char* ext;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/jana/účet", "ucet", "/home/jana/účet.ucet"},
      {"/home/jana/účet.ucet", "ucet", "/home/jana/účet.ucet"},
      {"/home/jana/graf.bmp", "ucet", "/home/jana/graf.bmp"},
      {"/home/ja.na/účet", ".ucet", "/home/ja.na/účet.ucet"},
      {"/home/jana/.ucet", "ucet", "/home/jana/.ucet.ucet"},
      {"účet", "", "účet"},
      {"", "ucet", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(withDefaultExtension(c.name, c.ext), c.expected) << c.name;
}

TEST(FileDialogs, FileNamePersistsAndOnlyAConfirmedChoiceChangesIt) {
  Ui ui;
  SaveDialog& save = ui.dialog<SaveDialog>();
  save.setTitle("Uložit jako");
  save.setFilter("Kvelbor (*.ucet)|*.ucet");
  save.setDefaultExt("ucet");
  save.setOverwritePrompt(true);
  save.setFileName("/home/jana/Nový.ucet");
  // Three answers are queued in order: a name without an extension, a cancel, and a name chosen
  // with filter 2. The first execute therefore yields 2024.ucet through the default extension.
  ui.desktop.answerFileDialog("/home/jana/2024");
  ui.desktop.cancelFileDialog();
  ui.desktop.answerFileDialog("/home/jana/2025.ucet", 2);

  EXPECT_TRUE(save.execute());
  EXPECT_EQ(save.fileName(), "/home/jana/2024.ucet");
  EXPECT_FALSE(save.execute());
  EXPECT_EQ(save.fileName(), "/home/jana/2024.ucet") << "cancel keeps the name";
  EXPECT_TRUE(save.execute());
  EXPECT_EQ(save.fileName(), "/home/jana/2025.ucet");
  EXPECT_EQ(save.filterIndex(), 2);
  EXPECT_EQ(ui.trace, "show;close;show;close;show;close;");

  // The desktop records each request. The second shows the dialog reopening with the name the
  // first accepted.
  const auto& asked = ui.desktop.fileDialogs();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].title, "Uložit jako");
  EXPECT_EQ(asked[0].filter, "Kvelbor (*.ucet)|*.ucet");
  EXPECT_TRUE(asked[0].overwritePrompt);
  EXPECT_EQ(asked[0].fileName, "/home/jana/Nový.ucet");
  EXPECT_EQ(asked[1].fileName, "/home/jana/2024.ucet") << "the dialog opens with the last accepted name";

  OpenDialog& open = ui.form.make<OpenDialog>("OpenDialog1");
  ui.desktop.answerFileDialog("/home/jana/a.ucet");
  EXPECT_TRUE(open.execute());
  EXPECT_FALSE(ui.desktop.fileDialogs().back().save);
  EXPECT_EQ(open.fileName(), "/home/jana/a.ucet");
}

TEST(ColorDialogs, TheColourPersistsStartsBlackAndCloseRunsAfterOkAndCancel) {
  Ui ui;
  ColorDialog& dialog = ui.dialog<ColorDialog>();
  EXPECT_EQ(dialog.color(), clBlack);
  ui.desktop.answerColorDialog(clRed);
  ui.desktop.cancelColorDialog();
  EXPECT_TRUE(dialog.execute());
  EXPECT_FALSE(dialog.execute());
  EXPECT_EQ(dialog.color(), clRed);
  // setColor sets only what the next dialog opens with; the value returned afterwards is the
  // answer, blue.
  dialog.setColor(0x00C0FFEE);  // an opener presets the entry's colour
  ui.desktop.answerColorDialog(clBlue);
  EXPECT_TRUE(dialog.execute());
  EXPECT_EQ(dialog.color(), clBlue);
  const auto& asked = ui.desktop.colorDialogs();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].color, clBlack);
  EXPECT_EQ(asked[1].color, clRed);
  EXPECT_EQ(asked[2].color, 0x00C0FFEE);
  EXPECT_EQ(ui.trace, "show;close;show;close;show;close;");
}

// Only family, size, bold and italic come from the chosen font; underline and colour stay from the
// start font. Worked: start underline|bold, chosen italic|strikeout gives italic|underline,
// because bold is cleared and strike-out is ignored.
TEST(FontDialogs, OnlyFamilyBoldItalicAndSizeChange) {
  Ui ui;
  FontDialog& dialog = ui.dialog<FontDialog>();
  Font start;
  start.setName("MS Sans Serif");
  start.setSize(8);
  start.setStyle(fsUnderline | fsBold);
  start.setColor(clRed);
  dialog.setFont(start);
  Font chosen;
  chosen.setName("Arial");
  chosen.setSize(12);
  chosen.setStyle(fsItalic | fsStrikeOut);
  chosen.setColor(clBlue);
  ui.desktop.answerFontDialog(chosen);
  ui.desktop.cancelFontDialog();
  EXPECT_TRUE(dialog.execute());
  EXPECT_EQ(dialog.font().name(), "Arial");
  EXPECT_EQ(dialog.font().size(), 12);
  EXPECT_EQ(dialog.font().style(), fsItalic | fsUnderline);
  EXPECT_EQ(dialog.font().color(), clRed);
  const Font before = dialog.font();
  EXPECT_FALSE(dialog.execute());
  EXPECT_EQ(dialog.font(), before);
  // The first request opened with the full start font, underline and red included.
  EXPECT_EQ(ui.desktop.fontDialogs().at(0).font, start);
}

TEST(PrintDialogs, CopiesAreRememberedAndPrinterSetupConfirmsOrCancels) {
  Ui ui;
  PrintDialog& print = ui.dialog<PrintDialog>();
  // An answer of 0 copies is raised to 1. The cancelled second dialog still opened with the 3
  // copies remembered from the first.
  ui.desktop.answerPrintDialog(3);
  ui.desktop.cancelPrintDialog();
  ui.desktop.answerPrintDialog(0);
  EXPECT_TRUE(print.execute());
  EXPECT_EQ(print.copies(), 3);
  EXPECT_FALSE(print.execute());
  EXPECT_EQ(print.copies(), 3);
  EXPECT_TRUE(print.execute());
  EXPECT_EQ(print.copies(), 1) << "never fewer than one copy";
  EXPECT_EQ(ui.desktop.printDialogs().at(1).copies, 3);

  PrinterSetupDialog& setup = ui.form.make<PrinterSetupDialog>("PrinterSetupDialog1");
  ui.desktop.answerPrinterSetupDialog(true);
  ui.desktop.answerPrinterSetupDialog(false);
  EXPECT_TRUE(setup.execute());
  EXPECT_FALSE(setup.execute());

  // The orphan has no owner in the application, so execute finds no desktop and throws.
  ColorDialog orphan("ColorDialog1");
  EXPECT_THROW(orphan.execute(), std::logic_error) << "a dialog outside the application has no desktop";
}

}  // namespace
}  // namespace kvelbor::platform
