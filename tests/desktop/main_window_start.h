#pragma once

#include <cstdlib>
#include <string>

#include "main/main_window.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/application.h"

namespace kvelbor::desktop::testing {

// The program's main window on an empty document, shown, its settings and
// registry in folder, no splash first.
inline TForm1& startMainWindow(platform::Application& app, const platform::testing::TempFolder& folder) {
  ::setenv("KVELBOR_REGISTRY", (folder / "registry.ini").c_str(), 1);
  platform::writeFileReplacing(folder / "Nastavení.ini",
                     std::string("[Zobrazen\xED]\r\nUv\xEDtac\xED obrazovka=Zru\x9A" "eno\r\n"));
  TForm1& window = app.createForm<TForm1>(app, folder.path());
  window.show();
  return window;
}

}  // namespace kvelbor::desktop::testing
