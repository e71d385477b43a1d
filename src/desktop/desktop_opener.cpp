#include "desktop/desktop_opener.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace kvelbor::desktop {

namespace {

constexpr const char* kDesktopOpener = "xdg-open";
// How often the end of an opener is asked where the system gives no
// descriptor that tells it.
constexpr int kPollIntervalMs = 100;

}  // namespace

// One run: the process, and what watches for its end.
class DesktopOpener::Opening {
 public:
  Opening(DesktopOpener& owner, const std::vector<std::string>& argv, const platform::ChildOptions& options,
          std::function<void()> failed)
      : process_(argv, options), failed_(std::move(failed)) {
    if (!process_.endPending()) return;
    if (const int fd = process_.endDescriptor(); fd >= 0) {
      notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      QObject::connect(notifier_.get(), &QSocketNotifier::activated, &owner.context_,
                       [this, &owner] { check(owner); });
    } else {
      poll_ = std::make_unique<QTimer>();
      QObject::connect(poll_.get(), &QTimer::timeout, &owner.context_, [this, &owner] { check(owner); });
      poll_->start(kPollIntervalMs);
    }
  }

  bool pending() const { return process_.endPending(); }
  // Whether the opener failed: it did not start or ended with a failure.
  bool failed() {
    const platform::ProcessEnd end = process_.end();
    return end == platform::ProcessEnd::NotStarted || end == platform::ProcessEnd::Failed;
  }
  std::function<void()> takeFailed() { return std::move(failed_); }
  void stopWatching() {
    if (notifier_) notifier_->setEnabled(false);
    if (poll_) poll_->stop();
  }

 private:
  void check(DesktopOpener& owner) {
    process_.end();
    if (!process_.endPending()) owner.ended(*this);
  }

  // Before its watchers, so that they go first: the descriptor the notifier
  // watches closes with the process, never while it is watched.
  platform::ChildProcess process_;
  std::function<void()> failed_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<QTimer> poll_;
};

DesktopOpener::DesktopOpener(Report report) : report_(std::move(report)) {}

DesktopOpener::~DesktopOpener() = default;

bool DesktopOpener::open(const std::string& target, std::function<void()> failed) {
  return run({kDesktopOpener, target}, {}, std::move(failed));
}

bool DesktopOpener::run(const std::vector<std::string>& argv, const platform::ChildOptions& options,
                        std::function<void()> failed) {
  auto opening = std::make_unique<Opening>(*this, argv, options, std::move(failed));
  Opening& made = *opening;
  openings_.push_back(std::move(opening));
  // One that could not start is reported as the others are, once the
  // caller is back in the event loop.
  if (made.pending()) return true;
  ended(made);
  return false;
}

void DesktopOpener::ended(Opening& opening) {
  opening.stopWatching();
  const auto it = std::find_if(openings_.begin(), openings_.end(),
                               [&](const std::unique_ptr<Opening>& each) { return each.get() == &opening; });
  if (it == openings_.end()) return;
  finished_.push_back(std::move(*it));
  openings_.erase(it);
  if (finished_.size() == 1) QTimer::singleShot(0, &context_, [this] { finished_.clear(); });
  if (opening.failed())
    if (std::function<void()> failed = opening.takeFailed(); failed && report_) report_(std::move(failed));
}

}  // namespace kvelbor::desktop
