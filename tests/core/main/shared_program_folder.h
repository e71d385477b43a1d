#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "documents_fixture.h"
#include "platform/text/cp1250.h"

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
};

}  // namespace kvelbor::testing
