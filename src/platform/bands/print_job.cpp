#include "platform/bands/print_job.h"

#include <algorithm>
#include <cstddef>

namespace kvelbor::platform {

CopyPlan planCopies(int copies, bool printerMakesCopies) {
  const int n = std::max(1, copies);
  return printerMakesCopies ? CopyPlan{n, 1} : CopyPlan{1, n};
}

namespace {

// File names hold at most 255 bytes; the title keeps room for ".pdf" and a
// number that tells files of the same title apart.
constexpr std::size_t kMaxTitleBytes = 240;

}  // namespace

std::string pdfFileName(std::string_view title) {
  std::string name;
  for (char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    name += (c == '/' || byte < 0x20 || byte == 0x7F) ? '_' : c;
  }
  if (name.size() > kMaxTitleBytes) {
    std::size_t cut = kMaxTitleBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    name.resize(cut);
  }
  if (name.empty()) name = "Tisk";
  return name + ".pdf";
}

}  // namespace kvelbor::platform
