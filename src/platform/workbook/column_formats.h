#pragma once

// The formats of the cells of one worksheet column, kept as runs of rows
// that share one: a column of a year's journal is a handful of runs
// instead of a number per cell.

#include <algorithm>
#include <vector>

namespace kvelbor::platform {

class ColumnFormats {
 public:
  // The format of a cell that does not exist.
  static constexpr int kNone = -1;

  // The format of the cell in `row` (from 1), kNone when it does not exist.
  int at(int row) const { return runs_[runAfter(row) - 1].format; }

  // Every cell of rows first .. last takes change(format), which is given
  // kNone for a cell that does not exist yet.
  template <typename Change>
  void change(int first, int last, Change change) {
    const std::size_t begin = split(first);
    const std::size_t end = split(last + 1);
    for (std::size_t i = begin; i < end; ++i) runs_[i].format = change(runs_[i].format);
    join(begin == 0 ? 0 : begin - 1, end);
  }

  // Every cell that exists takes change(format).
  template <typename Change>
  void changeExisting(Change change) {
    for (Run& run : runs_)
      if (run.format != kNone) run.format = change(run.format);
    join(0, runs_.size() - 1);
  }

 private:
  struct Run {
    int first;  // the run's first row; it lasts until the next run's
    int format;
  };

  // The index of the first run that begins after `row`.
  std::size_t runAfter(int row) const {
    const auto run =
        std::upper_bound(runs_.begin(), runs_.end(), row, [](int r, const Run& each) { return r < each.first; });
    return static_cast<std::size_t>(run - runs_.begin());
  }

  // Makes a run begin at `row` and gives its index.
  std::size_t split(int row) {
    const std::size_t after = runAfter(row);
    const Run before = runs_[after - 1];
    if (before.first == row) return after - 1;
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(after), Run{row, before.format});
    return after;
  }

  // Joins runs of one format among the runs from .. to.
  void join(std::size_t from, std::size_t to) {
    to = std::min(to, runs_.size() - 1);
    std::size_t kept = from;
    for (std::size_t i = from + 1; i <= to; ++i)
      if (runs_[i].format != runs_[kept].format) runs_[++kept] = runs_[i];
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(kept + 1),
                runs_.begin() + static_cast<std::ptrdiff_t>(to + 1));
  }

  std::vector<Run> runs_{Run{1, kNone}};
};

}  // namespace kvelbor::platform
