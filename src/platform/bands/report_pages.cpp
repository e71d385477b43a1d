/*
 * Gives typed views over a page's mixed primitive list. Each accessor keeps the variants of one
 * kind as pointers, in drawing order, and findText searches the text runs.
 */
#include "platform/bands/report_pages.h"

namespace kvelbor::platform {

namespace {

template <typename T>
std::vector<const T*> itemsOf(const std::vector<PagePrimitive>& items) {
  std::vector<const T*> out;
  for (const PagePrimitive& item : items)
    if (const T* p = std::get_if<T>(&item)) out.push_back(p);
  return out;
}

}  // namespace

std::vector<const TextRun*> ReportPage::texts() const { return itemsOf<TextRun>(items); }
std::vector<const FillRect*> ReportPage::fills() const { return itemsOf<FillRect>(items); }
std::vector<const LineSegment*> ReportPage::lines() const { return itemsOf<LineSegment>(items); }

const TextRun* ReportPage::findText(std::string_view text) const {
  for (const TextRun* run : texts())
    if (run->text == text) return run;
  return nullptr;
}

}  // namespace kvelbor::platform
