#pragma once

// The open windows that show records (previews, listings, charts, search).
// Each enrols while it is open; locking the program closes every one of them
// and opens none while the lock holds.

#include <cstddef>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>

namespace kvelbor {

class RecordWindows {
  using Entries = std::map<std::uint64_t, std::function<void()>>;

 public:
  // Ends its window's enrolment when destroyed; a window keeps it as a member.
  class Enrolment {
   public:
    Enrolment() = default;
    Enrolment(Enrolment&& other) noexcept;
    Enrolment& operator=(Enrolment&& other) noexcept;
    Enrolment(const Enrolment&) = delete;
    Enrolment& operator=(const Enrolment&) = delete;
    ~Enrolment();
    void reset();
    bool active() const;

   private:
    friend class RecordWindows;
    Enrolment(const std::shared_ptr<Entries>& entries, std::uint64_t id) : entries_(entries), id_(id) {}
    std::weak_ptr<Entries> entries_;
    std::uint64_t id_ = 0;
  };

  // Enrolments that outlive the registry end quietly.
  RecordWindows() = default;
  RecordWindows(const RecordWindows&) = delete;
  RecordWindows& operator=(const RecordWindows&) = delete;

  // Enrols a window; close closes it (and as a rule ends the enrolment).
  [[nodiscard]] Enrolment enrol(std::function<void()> close);
  // Closes every enrolled window, the ones enrolled while closing too.
  void closeAll();
  std::size_t openCount() const { return entries_->size(); }

 private:
  std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
  std::uint64_t nextId_ = 1;
};

}  // namespace kvelbor
