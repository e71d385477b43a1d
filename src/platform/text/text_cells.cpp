#include "platform/text/text_cells.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

namespace kvelbor::platform {

namespace {

// Long texts are put one after the other into pieces of this size; a text
// longer than a piece gets one of its own.
constexpr std::size_t kChunkBytes = std::size_t{256} << 10;
// Texts nobody holds any more are given back once they are more than the
// live ones and more than this.
constexpr std::size_t kWasteToCompact = std::size_t{1} << 20;

}  // namespace

TextCells::Place TextCells::Cell::place() const {
  Place p;
  std::memcpy(&p, bytes, sizeof p);
  return p;
}

void TextCells::Cell::setPlace(const Place& p) {
  std::memcpy(bytes, &p, sizeof p);
  tag = kInArena;
}

TextCells::TextCells(std::size_t count) : cells_(count) {
  // A new block is about to be filled: its pages are made ready at once.
  prepareLargeBlock(cells_.data(), cells_.size() * sizeof(Cell));
}

TextCells::TextCells(const TextCells& other) : cells_(other.cells_.size()) {
  for (std::size_t i = 0; i < other.cells_.size(); ++i) {
    if (other.cells_[i].tag != kInArena) {
      cells_[i] = other.cells_[i];
      textBytes_ += other.cells_[i].tag;
    } else
      set(i, other[i]);
  }
}

TextCells::TextCells(std::initializer_list<std::string_view> texts) : cells_(texts.size()) {
  std::size_t i = 0;
  for (const std::string_view text : texts) set(i++, text);
}

TextCells& TextCells::operator=(const TextCells& other) {
  if (this != &other) *this = TextCells(other);
  return *this;
}

TextCells::TextCells(TextCells&& other) noexcept
    : cells_(std::move(other.cells_)),
      chunks_(std::move(other.chunks_)),
      chunkSizes_(std::move(other.chunkSizes_)),
      lastChunkUsed_(std::exchange(other.lastChunkUsed_, 0)),
      liveBytes_(std::exchange(other.liveBytes_, 0)),
      storedBytes_(std::exchange(other.storedBytes_, 0)),
      textBytes_(std::exchange(other.textBytes_, 0)) {
  other.cells_.clear();
  other.chunks_.clear();
  other.chunkSizes_.clear();
}

TextCells& TextCells::operator=(TextCells&& other) noexcept {
  if (this != &other) {
    cells_ = std::move(other.cells_);
    chunks_ = std::move(other.chunks_);
    chunkSizes_ = std::move(other.chunkSizes_);
    lastChunkUsed_ = std::exchange(other.lastChunkUsed_, 0);
    liveBytes_ = std::exchange(other.liveBytes_, 0);
    storedBytes_ = std::exchange(other.storedBytes_, 0);
    textBytes_ = std::exchange(other.textBytes_, 0);
    other.cells_.clear();
    other.chunks_.clear();
    other.chunkSizes_.clear();
  }
  return *this;
}

char* TextCells::allocate(std::size_t length, Place& place) {
  if (length > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Text je příliš dlouhý.");
  if (chunks_.empty() || chunkSizes_.back() - lastChunkUsed_ < length) {
    if (chunks_.size() >= std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Příliš mnoho textů.");
    const std::size_t size = std::max(kChunkBytes, length);
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    chunkSizes_.push_back(size);
    lastChunkUsed_ = 0;
  }
  place = {static_cast<std::uint32_t>(chunks_.size() - 1), static_cast<std::uint32_t>(lastChunkUsed_),
           static_cast<std::uint32_t>(length)};
  lastChunkUsed_ += length;
  liveBytes_ += length;
  storedBytes_ += length;
  return chunks_.back().get() + place.offset;
}

void TextCells::release(Cell& c) {
  if (c.tag == kInArena) {
    const std::uint32_t length = c.place().length;
    liveBytes_ -= length;
    textBytes_ -= length;
  } else {
    textBytes_ -= c.tag;
  }
  c.tag = 0;
}

char* TextCells::fillOther(std::size_t i, std::size_t length) {
  Cell& c = cells_[i];
  release(c);
  if (length <= kInlineBytes) {
    c.tag = static_cast<unsigned char>(length);
    textBytes_ += length;
    return c.bytes;
  }
  Place p{};
  char* out = allocate(length, p);
  c.setPlace(p);
  textBytes_ += length;
  return out;
}

void TextCells::set(std::size_t i, std::string_view text) {
  // The text may lie in this block: an inline one is copied aside before its
  // cell changes; a long one stays where it is, as pieces never move.
  if (text.size() <= kInlineBytes) {
    char copy[kInlineBytes];
    // An empty view may have no bytes at all (a cell beyond a grid's edge).
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    std::memcpy(fill(i, text.size()), copy, text.size());
    return;
  }
  Place p{};
  char* out = allocate(text.size(), p);
  std::memcpy(out, text.data(), text.size());
  Cell& c = cells_[i];
  release(c);
  c.setPlace(p);
  textBytes_ += text.size();
}

void TextCells::copyFrom(const TextCells& other, std::size_t from, std::size_t to, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Cell& source = other.cells_[from + i];
    Cell& target = cells_[to + i];
    if (source.tag != kInArena && target.tag == 0) {
      target = source;
      textBytes_ += source.tag;
    } else {
      set(to + i, other[from + i]);
    }
  }
}

void TextCells::resize(std::size_t count) {
  if (count < cells_.size() && count < cells_.capacity() / 4) {
    // Most of the block goes: the cells that stay move to a block of their
    // own and are counted anew, and the old block is let go unread.
    std::vector<Cell, ZeroedBlockAllocator<Cell>> kept(cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(count));
    textBytes_ = 0;
    liveBytes_ = 0;
    for (const Cell& c : kept) {
      const std::size_t length = c.tag == kInArena ? c.place().length : c.tag;
      if (c.tag == kInArena) liveBytes_ += length;
      textBytes_ += length;
    }
    cells_ = std::move(kept);
    compactIfWasteful();
    return;
  }
  for (std::size_t i = count; i < cells_.size(); ++i) release(cells_[i]);
  if (count < cells_.size()) std::memset(static_cast<void*>(&cells_[count]), 0, (cells_.size() - count) * sizeof(Cell));
  cells_.resize(count);
  if (cells_.size() < cells_.capacity() / 4) cells_.shrink_to_fit();
  compactIfWasteful();
}

void TextCells::reshape(std::size_t from, std::size_t to, std::size_t rows) {
  if (from == to) return;
  // Rows move within the block: forwards when they get shorter, backwards
  // (from the last one) when they get longer, so none is overwritten before
  // it has moved.
  resize(rows * from);
  if (to > from) resize(rows * to);
  if (to < from) {
    for (std::size_t r = 0; r < rows; ++r) {
      for (std::size_t c = to; c < from; ++c) release(cells_[r * from + c]);
      std::memmove(static_cast<void*>(&cells_[r * to]), &cells_[r * from], to * sizeof(Cell));
    }
    // What lies behind the new rows are copies of cells that moved.
    if (cells_.size() > rows * to)
      std::memset(static_cast<void*>(cells_.data() + rows * to), 0, (cells_.size() - rows * to) * sizeof(Cell));
  } else {
    for (std::size_t r = rows; r-- > 0;) {
      std::memmove(static_cast<void*>(&cells_[r * to]), &cells_[r * from], from * sizeof(Cell));
      std::memset(static_cast<void*>(&cells_[r * to + from]), 0, (to - from) * sizeof(Cell));
    }
  }
  resize(rows * to);
}

void TextCells::erase(std::size_t first, std::size_t count) {
  count = std::min(count, cells_.size() - std::min(first, cells_.size()));
  if (count == 0) return;
  for (std::size_t i = first; i < first + count; ++i) release(cells_[i]);
  const std::size_t size = cells_.size();
  cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(first),
               cells_.begin() + static_cast<std::ptrdiff_t>(first + count));
  // The places behind the new end hold copies of cells that moved up.
  std::memset(static_cast<void*>(cells_.data() + cells_.size()), 0, (size - cells_.size()) * sizeof(Cell));
  compactIfWasteful();
}

void TextCells::permuteRows(std::size_t first, std::size_t width, const std::vector<std::size_t>& order) {
  // Follows each cycle of the permutation with one row in hand.
  std::vector<Cell> held(width);
  std::vector<bool> placed(order.size());
  const auto row = [&](std::size_t i) { return cells_.begin() + static_cast<std::ptrdiff_t>((first + i) * width); };
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (placed[start] || order[start] == start) continue;
    std::copy_n(row(start), width, held.begin());
    std::size_t to = start;
    while (order[to] != start) {
      const std::size_t from = order[to];
      std::copy_n(row(from), width, row(to));
      placed[to] = true;
      to = from;
    }
    std::copy_n(held.begin(), width, row(to));
    placed[to] = true;
  }
  compactIfWasteful();
}

TextCells::Writer TextCells::writer() { return Writer(cells_.data()); }

char* TextCells::Writer::fillLong(std::size_t i, std::size_t length) {
  Place p{};
  char* out = storage_.allocate(length, p);
  cells_[i].setPlace(p);
  placed_.push_back(i);
  textBytes_ += length;
  return out;
}

void TextCells::adopt(Writer&& writer) {
  textBytes_ += std::exchange(writer.textBytes_, 0);
  TextCells& storage = writer.storage_;
  if (storage.chunks_.empty()) return;
  // The writer's pieces follow this block's own, and its cells' places are
  // moved along with them.
  const auto firstChunk = static_cast<std::uint32_t>(chunks_.size());
  for (const std::size_t i : writer.placed_) {
    Place p = cells_[i].place();
    p.chunk += firstChunk;
    cells_[i].setPlace(p);
  }
  writer.placed_.clear();
  std::move(storage.chunks_.begin(), storage.chunks_.end(), std::back_inserter(chunks_));
  chunkSizes_.insert(chunkSizes_.end(), storage.chunkSizes_.begin(), storage.chunkSizes_.end());
  lastChunkUsed_ = storage.lastChunkUsed_;
  liveBytes_ += storage.liveBytes_;
  storedBytes_ += storage.storedBytes_;
  storage = TextCells();
}

void TextCells::compactIfWasteful() {
  const std::size_t waste = storedBytes_ - liveBytes_;
  if (liveBytes_ == 0 && !chunks_.empty()) {
    chunks_.clear();
    chunkSizes_.clear();
    lastChunkUsed_ = 0;
    storedBytes_ = 0;
    return;
  }
  if (waste > liveBytes_ && waste > kWasteToCompact) compact();
}

void TextCells::compact() {
  TextCells fresh;
  fresh.cells_ = std::move(cells_);
  for (Cell& c : fresh.cells_) {
    if (c.tag != kInArena) continue;
    const Place old = c.place();
    Place p{};
    std::memcpy(fresh.allocate(old.length, p), chunks_[old.chunk].get() + old.offset, old.length);
    c.setPlace(p);
  }
  fresh.textBytes_ = textBytes_;
  *this = std::move(fresh);
}

}  // namespace kvelbor::platform
