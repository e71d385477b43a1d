#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/memory/large_block_allocator.h"

namespace kvelbor::platform {

// A row of texts held without an allocation each: the grids keep their
// journals (a million cells and more) in one of these. A text of up to 15
// bytes lives in its 16-byte cell; a longer one in storage the block owns,
// in pieces that never move.
//
// A text of up to 15 bytes is always held in its cell, so a view of it has
// 16 readable bytes from its start (see short_text.h).
//
// A view of a cell stays valid until that cell is written or cleared, the
// block is compacted or resized, or cells are erased or reordered.
class TextCells {
 public:
  static constexpr std::size_t kInlineBytes = 15;

  TextCells() = default;
  // `count` empty cells.
  explicit TextCells(std::size_t count);
  TextCells(std::initializer_list<std::string_view> texts);
  TextCells(const TextCells& other);
  TextCells& operator=(const TextCells& other);
  // A block moved from is empty.
  TextCells(TextCells&& other) noexcept;
  TextCells& operator=(TextCells&& other) noexcept;

  std::size_t size() const { return cells_.size(); }
  bool empty() const { return cells_.empty(); }
  // The bytes of all texts together.
  std::size_t textBytes() const { return textBytes_; }

  std::string_view operator[](std::size_t i) const {
    const Cell& c = cells_[i];
    if (c.tag != kInArena) return {c.bytes, c.tag};
    const Place p = c.place();
    return {chunks_[p.chunk].get() + p.offset, p.length};
  }

  // Cell i becomes `text`, which may be a view of any cell of this block.
  void set(std::size_t i, std::string_view text);
  // Cell i becomes `length` bytes the caller writes at the returned place
  // before anything else changes the block.
  char* fill(std::size_t i, std::size_t length) {
    Cell& c = cells_[i];
    if (c.tag == 0 && length <= kInlineBytes) return fillInline(c, length, textBytes_);
    return fillOther(i, length);
  }
  // Cell i becomes the first `length` (at most 15) bytes of the 16 at `block`.
  void setShort(std::size_t i, const char* block, std::size_t length) {
    Cell& c = cells_[i];
    if (c.tag != 0) release(c);
    putShort(c, block, length, textBytes_);
  }
  void clear(std::size_t i) { release(cells_[i]); }
  // Cells to .. to + count - 1 become the texts of cells from .. from +
  // count - 1 of another block.
  void copyFrom(const TextCells& other, std::size_t from, std::size_t to, std::size_t count);

  // New cells are empty; cells beyond `count` are dropped.
  void resize(std::size_t count);
  // Rows of `from` cells become rows of `to` cells, `rows` of them: the
  // first min(from, to) cells of each row stay, the rest are dropped or
  // added empty. Cells beyond the `rows` rows are dropped first.
  void reshape(std::size_t from, std::size_t to, std::size_t rows);
  // Drops the cells first .. first + count - 1; the cells after move up.
  void erase(std::size_t first, std::size_t count);
  // Puts rows of `width` cells into a new order: row `first + i` receives
  // the cells of row `first + order[i]`, which must be a permutation of
  // 0 .. order.size() - 1. Cells move, no text is copied.
  void permuteRows(std::size_t first, std::size_t width, const std::vector<std::size_t>& order);

  // Gives back the storage of texts no cell holds any more, when there is
  // much of it.
  void compactIfWasteful();

  // Fills empty cells of a block from several threads at once: each thread
  // has a writer of its own and writes cells no other writer does. Longer
  // texts go into the writer's own storage until the block adopts it. The
  // block must be neither used nor resized until every writer is adopted.
  class Writer;
  Writer writer();
  // Takes in what a writer of this block wrote.
  void adopt(Writer&& writer);

 private:
  static constexpr unsigned char kInArena = 0xFF;
  struct Place {
    std::uint32_t chunk;
    std::uint32_t offset;
    std::uint32_t length;
  };
  struct Cell {
    char bytes[kInlineBytes];
    unsigned char tag;  // inline length 0 .. 15, or kInArena with a Place in bytes
    Place place() const;
    void setPlace(const Place& p);
  };
  static_assert(sizeof(Cell) == 16);

  // An empty cell becomes `length` (at most 15) bytes to be written at the
  // returned place, counted in `textBytes`.
  static char* fillInline(Cell& c, std::size_t length, std::size_t& textBytes) {
    c.tag = static_cast<unsigned char>(length);
    textBytes += length;
    return c.bytes;
  }
  // An empty cell becomes the first `length` (at most 15) bytes of the 16 at
  // `block`, counted in `textBytes`.
  static void putShort(Cell& c, const char* block, std::size_t length, std::size_t& textBytes) {
    std::memcpy(&c, block, sizeof c);
    c.tag = static_cast<unsigned char>(length);
    textBytes += length;
  }
  char* fillOther(std::size_t i, std::size_t length);
  char* allocate(std::size_t length, Place& place);
  void release(Cell& c);
  void compact();

  // Cells dropped from the end are cleared before the vector lets go of
  // them, so any place it hands out again is an empty cell.
  std::vector<Cell, ZeroedBlockAllocator<Cell>> cells_;
  std::vector<std::unique_ptr<char[]>> chunks_;
  std::vector<std::size_t> chunkSizes_;
  std::size_t lastChunkUsed_ = 0;
  std::size_t liveBytes_ = 0;    // bytes of texts cells hold outside
  std::size_t storedBytes_ = 0;  // bytes ever put outside since the last compaction
  std::size_t textBytes_ = 0;    // bytes of all texts, inside and outside
};

class TextCells::Writer {
 public:
  // As TextCells::fill and TextCells::setShort, for a cell that is empty.
  char* fill(std::size_t i, std::size_t length) {
    if (length <= kInlineBytes) return fillInline(cells_[i], length, textBytes_);
    return fillLong(i, length);
  }
  void setShort(std::size_t i, const char* block, std::size_t length) {
    putShort(cells_[i], block, length, textBytes_);
  }

 private:
  friend class TextCells;
  explicit Writer(Cell* cells) : cells_(cells) {}
  char* fillLong(std::size_t i, std::size_t length);

  Cell* cells_;
  TextCells storage_;                // its longer texts; holds no cells
  std::vector<std::size_t> placed_;  // the cells whose texts lie there
  std::size_t textBytes_ = 0;
};

}  // namespace kvelbor::platform
