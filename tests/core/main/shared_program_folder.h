#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "documents_fixture.h"
#include "platform/io/ini_file.h"
#include "platform/io/paths.h"
#include "platform/text/cp1250.h"
#include "platform/ui/button.h"
#include "platform/ui/string_list.h"

namespace kvelbor::testing {

// Program windows over one program folder, each a program of its own, as
// "Nový prázdný list" leaves them.
class SharedProgramFolderTest : public DocumentsTest {
 protected:
  struct Program {
    platform::ScriptedDesktop desktop;
    std::unique_ptr<platform::Application> app;
    TForm1* form = nullptr;
  };
  // A program started in the test's program folder, its window shown.
  std::unique_ptr<Program> startWindow() {
    ::setenv("KVELBOR_REGISTRY", registryFile().c_str(), 1);
    auto program = std::make_unique<Program>();
    platform::ScriptedDesktop* d = &program->desktop;
    d->onModal<Tlogo>([d](Tlogo&) { d->advance(1800); });
    program->app = std::make_unique<platform::Application>(program->desktop, exePath());
    program->form = &program->app->createForm<TForm1>(*program->app, folder.path());
    program->form->show();
    return program;
  }
  void removeSettingsFiles() {
    for (const char* name : {"Nastavení.ini", "Zkrácená cesta.dat", "Celá cesta.dat"})
      std::filesystem::remove(folder / name);
  }
  std::string recentPaths() const {
    return platform::fromCp1250(platform::testing::TempFolder::read(folder / "Celá cesta.dat"));
  }
  std::string recentNames() const {
    return platform::fromCp1250(platform::testing::TempFolder::read(folder / "Zkrácená cesta.dat"));
  }
  void writeSettings(const std::string& text) {
    platform::testing::TempFolder::write(folder / "Nastavení.ini", platform::toCp1250(text));
  }
  // A key of "Nastavení.ini", "<none>" where the file lacks it.
  std::string setting(const std::string& section, const std::string& key) const {
    return platform::IniFile(folder / "Nastavení.ini").readString(section, key, "<none>");
  }
  // What the settings file and the two list files hold (none: no file).
  std::vector<std::optional<std::string>> settingsFiles() const {
    std::vector<std::optional<std::string>> contents;
    for (const char* name : {"Nastavení.ini", "Zkrácená cesta.dat", "Celá cesta.dat"})
      contents.push_back(std::filesystem::exists(folder / name)
                             ? std::optional(platform::testing::TempFolder::read(folder / name))
                             : std::nullopt);
    return contents;
  }

  // "Uložit jako" to `path` in a window.
  static void saveDocument(Program& program, const std::string& path) {
    program.desktop.answerFileDialog(path);
    program.form->commands.Ulozitjako->click();
  }
  // Presses "Smazat konfigurační soubory" in a window, agrees, and closes
  // the "Smazat" window.
  static void deleteConfiguration(Program& program) {
    program.desktop.answerNextMessage(platform::MessageResult::Yes);
    program.desktop.answerMessagesWhere([](const platform::MessageBoxRequest& m) { return m.caption != "Otázka"; },
                                        platform::MessageResult::Ok);
    program.desktop.onModalCaption("Smazat", [](platform::Form& window) {
      platform::namedComponent<platform::Button>(window, "Button1").click();
      platform::namedComponent<platform::Button>(window, "Button3").click();
    });
    program.form->commands.smazatm->click();
  }

  // The menu's captions that the settings file holds are those of the
  // short names in the list file, and these line up with the paths.
  void expectCaptionsInStepWithTheLists() const {
    platform::StringList names;
    names.setText(recentNames());
    platform::StringList paths;
    paths.setText(recentPaths());
    ASSERT_EQ(names.count(), paths.count());
    const platform::IniFile settings(folder / "Nastavení.ini");
    for (int i = 0; i < names.count(); ++i) {
      EXPECT_EQ(names.item(i), platform::extractFileName(paths.item(i))) << i;
      EXPECT_EQ(settings.readString("Poslední soubory", std::to_string(24 + i), "<none>"), names.item(i)) << i;
    }
  }
};

}  // namespace kvelbor::testing
