#include <memory>

#include "desktop/desktop_fixture.h"
#include "print_queue/print_queue.h"

namespace kvelbor::desktop::testing {

namespace {

// The print queue lives from before the first test to after the last, inside
// the QApplication's life (environments end in the reverse order of these lines).
class PrintQueueEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { queue = std::make_unique<PrintQueue>(); }
  void TearDown() override { queue.reset(); }
  std::unique_ptr<PrintQueue> queue;
};

::testing::Environment* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
auto* const queueEnvironment =
    static_cast<PrintQueueEnvironment*>(::testing::AddGlobalTestEnvironment(new PrintQueueEnvironment));

}  // namespace

PrintQueue& printQueue() { return *queueEnvironment->queue; }

}  // namespace kvelbor::desktop::testing
