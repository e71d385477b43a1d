#include "journal/record_windows.h"

#include <utility>

namespace kvelbor {

RecordWindows::Enrolment::Enrolment(Enrolment&& other) noexcept
    : entries_(std::move(other.entries_)), id_(std::exchange(other.id_, 0)) {}

RecordWindows::Enrolment& RecordWindows::Enrolment::operator=(Enrolment&& other) noexcept {
  if (this != &other) {
    reset();
    entries_ = std::move(other.entries_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

RecordWindows::Enrolment::~Enrolment() { reset(); }

bool RecordWindows::Enrolment::active() const {
  auto entries = entries_.lock();
  return entries && entries->count(id_) != 0;
}

void RecordWindows::Enrolment::reset() {
  if (auto entries = entries_.lock()) entries->erase(id_);
  entries_.reset();
  id_ = 0;
}

RecordWindows::Enrolment RecordWindows::enrol(std::function<void()> close) {
  const std::uint64_t id = nextId_++;
  entries_->emplace(id, std::move(close));
  return Enrolment(entries_, id);
}

void RecordWindows::closeAll() {
  // A close may end its own enrolment or enrol another window: take the
  // oldest entry each time and drop it before closing its window.
  while (!entries_->empty()) {
    auto first = entries_->begin();
    auto close = std::move(first->second);
    entries_->erase(first);
    if (close) close();
  }
}

}  // namespace kvelbor
