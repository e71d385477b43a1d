#include "main/program.h"

#include <utility>

#include "main/main_window.h"
#include "platform/io/paths.h"
#include "platform/ui/application.h"

namespace kvelbor {

int runCashBook(platform::Application& app, DataFileReadAhead commandLineReadAhead) {
  // Shown on the task bar until the window builds its own title.
  app.setTitle("Kvelbor [ Neplátci DPH ] - Nový.ucet");
  app.createForm<TForm1>(app, platform::programFolder(app.exeName()))
      .setCommandLineReadAhead(std::move(commandLineReadAhead));
  return app.run();
}

}  // namespace kvelbor
