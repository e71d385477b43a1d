#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvelbor::desktop {
namespace {

// What the toolkit left of a command line: the program, then the arguments.
struct CommandLine {
  std::vector<const char*> argv;
  std::string readAhead;
  std::vector<std::string> arguments;
};

// A document's name keeps its bytes, also where they are no UTF-8 (the
// Windows-1250 "číšlo" of another machine); the toolkit's options, which
// start with "-", are never read ahead as a document.
TEST(CommandLine, ArgumentsKeepTheirBytesAndOnlyADocumentIsReadAhead) {
  const std::string foreign = "/home/jana/Firma \xe8\xed\xb9lo.ucet";
  const std::string czech = "/home/jana/Firma číšlo.ucet";
  const CommandLine lines[] = {
      {{"kvelbor"}, "", {}},
      {{"kvelbor", foreign.c_str()}, foreign, {foreign}},
      {{"kvelbor", czech.c_str(), "/tmp/druhý.ucet"}, czech, {czech, "/tmp/druhý.ucet"}},
      {{"kvelbor", "-platform", "offscreen"}, "", {"-platform", "offscreen"}},
  };
  for (const CommandLine& line : lines) {
    SCOPED_TRACE(line.argv.size() > 1 ? line.argv[1] : "(none)");
    const int argc = static_cast<int>(line.argv.size());
    EXPECT_EQ(documentToReadAhead(argc, line.argv.data()), line.readAhead);
    EXPECT_EQ(commandLineArguments(argc, line.argv.data()), line.arguments);
  }
}

}  // namespace
}  // namespace kvelbor::desktop
