/*
 * Tests a registry of open record windows: enrol stores a close callback and returns an Enrolment
 * handle whose destruction removes that entry, and closeAll runs each live callback once, in
 * enrolment order, then leaves the handles inactive.
 */
#include "journal/record_windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kvelbor {
namespace {

TEST(RecordWindows, ClosingAllClosesEveryEnrolledWindowOnceInOrder) {
  RecordWindows windows;
  std::vector<std::string> closed;
  auto a = windows.enrol([&] { closed.push_back("a"); });
  auto b = windows.enrol([&] { closed.push_back("b"); });
  {
    // This handle is destroyed at the end of the block, so the entry leaves the registry and its
    // callback never runs.
    auto gone = windows.enrol([&] { closed.push_back("gone"); });
  }
  EXPECT_EQ(windows.openCount(), 2u);
  windows.closeAll();
  EXPECT_EQ(closed, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(windows.openCount(), 0u);
  EXPECT_FALSE(a.active());
  windows.closeAll();
  EXPECT_EQ(closed.size(), 2u);
}

TEST(RecordWindows, AWindowThatEndsItsOwnEnrolmentWhileClosingIsSafe) {
  RecordWindows windows;
  int closes = 0;
  std::optional<RecordWindows::Enrolment> self;
  std::optional<RecordWindows::Enrolment> other;
  self = windows.enrol([&] {
    ++closes;
    self.reset();   // the window frees itself
    other.reset();  // and takes a child window with it
  });
  other = windows.enrol([&] { ++closes; });
  windows.closeAll();
  // The second window's enrolment ended inside the first callback, so closeAll skips it.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(windows.openCount(), 0u);
}

TEST(RecordWindows, EnrolmentsMayOutliveTheRegistry) {
  std::optional<RecordWindows::Enrolment> kept;
  {
    RecordWindows windows;
    kept = windows.enrol([] {});
    RecordWindows::Enrolment moved = std::move(*kept);
    EXPECT_TRUE(moved.active());
    EXPECT_FALSE(kept->active());
    kept = std::move(moved);
  }
  // The handle outlived its registry, so it reports inactive, and destroying it next must not
  // touch the destroyed registry.
  EXPECT_FALSE(kept->active());
  kept.reset();
}

}  // namespace
}  // namespace kvelbor
