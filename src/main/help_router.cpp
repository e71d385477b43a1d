#include "main/help_router.h"

#include <filesystem>
#include <system_error>

#include "platform/io/paths.h"
#include "platform/ui/application.h"

namespace kvelbor {

std::string helpContentsFile(HelpFormat format) {
  return format == HelpFormat::HtmlHelp ? "Témata.chm" : "Témata.hlp";
}

std::string shippedHelpPage(std::string_view dataFolder, std::string_view helpFile) {
  if (dataFolder.empty() || dataFolder.front() != '/') return {};
  std::string folder(dataFolder);
  if (folder.back() != '/') folder += '/';
  // Only the name counts: a help file given with a folder stays inside "help".
  return folder + "help/" + platform::changeFileExt(platform::extractFileName(std::string(helpFile)), ".html");
}

void HelpRouter::showContents(platform::Application& app, std::string helpFile) {
  helpFile_ = std::move(helpFile);
  const std::string page = shippedHelpPage(app.exeFolder(), helpFile_);
  std::error_code ignored;
  if (!page.empty() && std::filesystem::is_regular_file(page, ignored)) {
    // As with the web and mail links, a system without a viewer reports nothing.
    app.desktop().openExternal(page);
    return;
  }
  std::string text = "Nápověda „" + helpFile_ + "“ není k dispozici.";
  if (!page.empty()) text += "\rSoubor " + page + " nebyl nalezen.";
  app.messageBox(text, "Nápověda", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

}  // namespace kvelbor
