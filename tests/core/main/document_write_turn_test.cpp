#include "main/document_write_turn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/scripted_desktop.h"

namespace kvelbor {
namespace {

using platform::testing::TempFolder;

// Within a save's span the kept turn serves the next write only while it is
// still that of the file the path names: where another program put its own
// file there, removed the file, or made one where there was none, the next
// write takes the turn on what is there now, so that another window's
// writer still has to wait for the save.
TEST(DocumentWriteTurns, AKeptTurnThatNoLongerCoversTheFileIsTakenAnew) {
  const struct {
    const char* what;
    bool fileBefore;
    std::function<void(const std::string&)> change;
  } cases[] = {
      {"another program's file took the name", true,
       [](const std::string& path) { platform::writeFileReplacing(path, "cizí"); }},
      {"the file was removed", true, [](const std::string& path) { std::filesystem::remove(path); }},
      {"a file came where there was none", false,
       [](const std::string& path) { TempFolder::write(path, "cizí"); }},
  };
  const auto neverWait = [](std::chrono::milliseconds) { return false; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder t;
    const std::string path = t / "pokladna.ucet";
    if (c.fileBefore) TempFolder::write(path, "data");
    platform::ScriptedDesktop desktop;
    DocumentWriteTurns turns;
    const DocumentWriteTurns::Span span(turns);
    std::optional<DocumentWriteTurn> own;
    ASSERT_TRUE(turns.take(desktop, t / "značky/", path, std::chrono::seconds(10), false, own).mayWrite());
    EXPECT_FALSE(platform::FileWriteTurn(t / "jiné/", path, neverWait).mayWrite());

    c.change(path);
    const DocumentWriteTurn& next = turns.take(desktop, t / "značky/", path, std::chrono::seconds(10), false, own);
    EXPECT_TRUE(next.mayWrite());
    EXPECT_TRUE(next.covers(path));
    EXPECT_FALSE(platform::FileWriteTurn(t / "jiné/", path, neverWait).mayWrite())
        << "another writer had the turn within the save";
  }
}

}  // namespace
}  // namespace kvelbor
