#include "desktop_fixture.h"

namespace {

// Registers the QApplication with the test program before any test runs.
const auto* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new kvelbor::desktop::testing::QtEnvironment);

}  // namespace
