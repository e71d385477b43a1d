#pragma once

// The texts of a worksheet's cells, packed row by row: the texts of a row
// lie one after another in shared storage, each after its length, so that a
// sheet of a year's journal takes little more room than its characters.
// The row last written is held unpacked until another row is written, so a
// sheet filled row by row packs each row once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvelbor::platform {

class SheetTexts {
 public:
  struct Text {
    std::string_view text;  // valid until the next set
    bool amount = false;    // written as an amount
  };

  // Rows and columns count from 1.
  void set(int row, int column, std::string text, bool amount);
  // "" for a cell never written.
  Text get(int row, int column) const;

 private:
  struct Packed {
    std::uint32_t chunk = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;  // 0: the row has no text
  };

  void open(int row);
  void pack();
  char* place(std::size_t size, Packed& packed);
  void compact();
  std::string_view bytes(const Packed& packed) const {
    if (packed.size == 0) return {};
    return {chunks_[packed.chunk].get() + packed.offset, packed.size};
  }

  std::vector<Packed> rows_;  // row r at r - 1
  std::vector<std::unique_ptr<char[]>> chunks_;
  std::vector<std::size_t> chunkSizes_;
  std::size_t lastChunkUsed_ = 0;
  std::size_t liveBytes_ = 0;     // bytes the packed rows hold
  std::size_t garbageBytes_ = 0;  // bytes of rows packed again since

  int openRow_ = 0;  // 0: none
  std::vector<std::string> openTexts_;
  std::vector<bool> openAmounts_;
};

}  // namespace kvelbor::platform
