/*
 * Stores each row's cell texts as one run of bytes in large shared chunks, and keeps a single open
 * row as plain strings, so that repeated writes to it are not repacked. set and open move the open
 * row: open first packs the previous one through pack, which encodes it with putLength and copies
 * it in through place, and then unpacks the new one with readTexts. get reads either the open
 * strings or walks a packed run. Repacking a row strands its old bytes, and compact copies every
 * live row into fresh chunks once the stranded bytes outweigh the live ones.
 */
#include "platform/workbook/sheet_texts.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kvelbor::platform {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// Each text of a packed row follows its length, doubled and plus one for an
// amount, written 7 bits a byte, lowest first.
std::size_t lengthBytes(std::uint64_t value) {
  std::size_t bytes = 1;
  for (; value >= 0x80; value >>= 7) ++bytes;
  return bytes;
}

char* putLength(char* out, std::uint64_t value) {
  // The low 7-bit groups come first, each with the top bit set to mark that more follow, so 300
  // becomes 0xAC and then 0x02.
  for (; value >= 0x80; value >>= 7) *out++ = static_cast<char>((value & 0x7F) | 0x80);
  *out++ = static_cast<char>(value);
  return out;
}

std::uint64_t readLength(std::string_view bytes, std::size_t& pos) {
  std::uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes[pos++]);
    value |= std::uint64_t{byte & 0x7Fu} << shift;
    // A byte below 0x80 ends the value, so reading 0xAC and then 0x02 gives 44 + (2 << 7) = 300.
    if (byte < 0x80) return value;
  }
}

// Hands the texts of a packed row to take(text, amount) in column order
// while it asks for more.
template <typename Take>
void readTexts(std::string_view packed, Take take) {
  for (std::size_t pos = 0; pos < packed.size();) {
    const std::uint64_t head = readLength(packed, pos);
    // The low bit of the header is the amount flag and the rest is the length, so header 9 is a
    // four-byte amount text.
    const auto length = static_cast<std::size_t>(head / 2);
    if (!take(packed.substr(pos, length), (head & 1) != 0)) return;
    pos += length;
  }
}

std::uint64_t header(std::size_t length, bool amount) { return std::uint64_t{length} * 2 + (amount ? 1 : 0); }

}  // namespace

void SheetTexts::set(int row, int column, std::string text, bool amount) {
  open(row);
  // Texts are kept by position, so a gap before this column fills with empty strings, which pack
  // stores as zero-length entries.
  const auto index = static_cast<std::size_t>(column - 1);
  if (openTexts_.size() <= index) {
    openTexts_.resize(index + 1);
    openAmounts_.resize(index + 1);
  }
  openTexts_[index] = std::move(text);
  openAmounts_[index] = amount;
}

SheetTexts::Text SheetTexts::get(int row, int column) const {
  const auto index = static_cast<std::size_t>(column - 1);
  // While a row is open its packed bytes may be stale, so it is answered from the open strings.
  if (row == openRow_)
    return index < openTexts_.size() ? Text{openTexts_[index], openAmounts_[index]} : Text{};
  if (row < 1 || static_cast<std::size_t>(row) > rows_.size()) return {};
  Text found;
  std::size_t at = 0;
  readTexts(bytes(rows_[static_cast<std::size_t>(row - 1)]), [&](std::string_view text, bool amount) {
    // Skips the first index texts and takes the next one; a column past the last stored text
    // leaves found empty.
    if (at++ < index) return true;
    found = {text, amount};
    return false;
  });
  return found;
}

void SheetTexts::open(int row) {
  if (row == openRow_) return;
  pack();
  openRow_ = row;
  // A row past rows_ has never been packed and opens with no texts.
  if (static_cast<std::size_t>(row) > rows_.size()) return;
  readTexts(bytes(rows_[static_cast<std::size_t>(row - 1)]), [this](std::string_view text, bool amount) {
    openTexts_.emplace_back(text);
    openAmounts_.push_back(amount);
    return true;
  });
}

void SheetTexts::pack() {
  if (openRow_ == 0) return;
  const auto row = static_cast<std::size_t>(openRow_);
  openRow_ = 0;
  if (rows_.size() < row) rows_.resize(row);
  Packed& packed = rows_[row - 1];
  // The row's previous bytes stay unused in their chunk until compact.
  liveBytes_ -= packed.size;
  garbageBytes_ += packed.size;
  packed = Packed{};

  std::size_t count = openTexts_.size();
  while (count > 0 && openTexts_[count - 1].empty()) --count;
  std::size_t size = 0;
  for (std::size_t i = 0; i < count; ++i)
    size += lengthBytes(header(openTexts_[i].size(), openAmounts_[i])) + openTexts_[i].size();
  if (size > 0) {
    // Compacts after the row's old run was cleared and before placing, so the stale bytes are not
    // copied.
    if (garbageBytes_ > liveBytes_ && garbageBytes_ > kChunkBytes) compact();
    char* out = place(size, rows_[row - 1]);
    for (std::size_t i = 0; i < count; ++i) {
      out = putLength(out, header(openTexts_[i].size(), openAmounts_[i]));
      std::memcpy(out, openTexts_[i].data(), openTexts_[i].size());
      out += openTexts_[i].size();
    }
    liveBytes_ += size;
  }
  openTexts_.clear();
  openAmounts_.clear();
}

char* SheetTexts::place(std::size_t size, Packed& packed) {
  // When the last chunk lacks room a new one starts, and the rest of the old chunk stays unused.
  if (chunks_.empty() || chunkSizes_.back() - lastChunkUsed_ < size) {
    const std::size_t bytes = std::max(size, kChunkBytes);
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
    chunkSizes_.push_back(bytes);
    lastChunkUsed_ = 0;
  }
  packed.chunk = static_cast<std::uint32_t>(chunks_.size() - 1);
  packed.offset = static_cast<std::uint32_t>(lastChunkUsed_);
  packed.size = static_cast<std::uint32_t>(size);
  lastChunkUsed_ += size;
  return chunks_.back().get() + packed.offset;
}

// Packs the rows again without the texts written over since.
void SheetTexts::compact() {
  // old keeps the source bytes alive while every non-empty row is copied, in row order, into new
  // chunks.
  std::vector<std::unique_ptr<char[]>> old = std::move(chunks_);
  chunks_.clear();
  chunkSizes_.clear();
  lastChunkUsed_ = 0;
  for (Packed& packed : rows_) {
    if (packed.size == 0) continue;
    const char* from = old[packed.chunk].get() + packed.offset;
    std::memcpy(place(packed.size, packed), from, packed.size);
  }
  garbageBytes_ = 0;
}

}  // namespace kvelbor::platform
