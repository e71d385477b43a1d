#pragma once

#include <string>
#include <string_view>

namespace kvelbor::platform {
class Application;
}

namespace kvelbor {

// The two formats the Help menu offers; the ticked one names the help file.
enum class HelpFormat { HtmlHelp, WinHelp };

// The help file of the contents: "Témata.chm" (HTML Help) or "Témata.hlp"
// (WinHelp), a bare name without a folder.
std::string helpContentsFile(HelpFormat format);

// The page shipped for a help file: the folder "help" in the program's data
// folder (the executable's folder, absolute, ending in "/") and the help
// file's name with ".html" for its extension: "Témata.chm" and "Témata.hlp"
// both become <folder>help/Témata.html. A data folder that is not absolute
// gives "", so help is never looked for in the working directory.
std::string shippedHelpPage(std::string_view dataFolder, std::string_view helpFile);

// The program's help. Neither help format the help files were written in
// opens on this system, so each help file comes as an HTML page beside the
// executable, which the desktop's opener shows; a page that is not there is
// reported in Czech.
class HelpRouter {
 public:
  // The help file the last request named ("" before the first).
  const std::string& helpFile() const { return helpFile_; }

  // Opens the contents of the help file: its shipped page in the
  // application's executable folder through the desktop's opener, or a
  // message that the help is missing.
  void showContents(platform::Application& app, std::string helpFile);

 private:
  std::string helpFile_;
};

}  // namespace kvelbor
