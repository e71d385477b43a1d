#pragma once

// The look of the printed sheets: layout blocks and the layout set.
//
// Every printed sheet (one amount column of a journal) and every account
// statement takes its look from one layout block of 45 values in five
// categories: the column heading line ("Sloupce"), the record lines
// ("Řádky"), the page header ("Záhlaví"), the total line ("Položka Celkem")
// and the page footer ("Zápatí"). The layout set holds the 41 blocks: the
// non-payer blocks, numbered by their section "Nastavení 1".."Nastavení 16"
// of "Vzhled stránky.ini", and the payer blocks 1..25, which share the
// section "Nastavení PON".
//
// A block holds each value once. The font style of a category is its three
// flags (bold, italic, strike-out); what the previews draw with is derived
// from them (appliedStyle). Underline is never part of a layout.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "journal/column_sets.h"
#include "platform/ui/font.h"

namespace kvelbor {

enum class LayoutCategory { Columns, Rows, PageHeader, TotalLine, PageFooter };
inline constexpr int kLayoutCategoryCount = 5;
// The five categories in block order.
std::span<const LayoutCategory> layoutCategories();

// What a value is within its category.
enum class LayoutField {
  Alignment,
  FontColor,
  FontName,
  Bold,
  Italic,
  StrikeOut,
  FontSize,
  HorizontalLine,       // show flag of the separator line
  VerticalLine,         // show flag of the separator line
  HorizontalLineColor,
  VerticalLineColor,
  HorizontalLineWidth,
  Shown,                // header, total line or footer drawn
  FrameColor,
  FrameWidth,
};

// How a value is held, limited, read and written.
enum class LayoutKind { Alignment, Colour, FontName, StyleFlag, ShowFlag, FontSize, LineWidth };

// The 45 values of a block in their order, which is the order of the keys of
// a plain section of the layout settings file.
enum class LayoutValue : int {
  ColumnsAlignment,
  ColumnsFontColor,
  ColumnsFontName,
  ColumnsBold,
  ColumnsItalic,
  ColumnsStrikeOut,
  ColumnsFontSize,
  ColumnsHorizontalLine,
  ColumnsVerticalLine,
  ColumnsHorizontalLineColor,
  ColumnsVerticalLineColor,
  ColumnsHorizontalLineWidth,
  RowsAlignment,
  RowsFontColor,
  RowsFontName,
  RowsBold,
  RowsItalic,
  RowsStrikeOut,
  RowsFontSize,
  RowsHorizontalLine,
  RowsVerticalLine,
  RowsHorizontalLineColor,
  RowsVerticalLineColor,
  RowsHorizontalLineWidth,
  PageHeaderShown,
  PageHeaderFontColor,
  PageHeaderFontName,
  PageHeaderBold,
  PageHeaderItalic,
  PageHeaderStrikeOut,
  PageHeaderFontSize,
  PageHeaderFrameColor,
  PageHeaderFrameWidth,
  TotalLineShown,
  TotalLineFontColor,
  TotalLineFontName,
  TotalLineBold,
  TotalLineItalic,
  TotalLineStrikeOut,
  TotalLineFontSize,
  TotalLineFrameColor,
  TotalLineFrameWidth,
  PageFooterShown,
  PageFooterFrameColor,
  PageFooterFrameWidth,
};
inline constexpr int kLayoutValueCount = 45;

constexpr int index(LayoutValue v) { return static_cast<int>(v); }

struct LayoutValueInfo {
  LayoutValue value;
  LayoutCategory category;
  LayoutField field;
  LayoutKind kind;
};
// The 45 values in block order.
std::span<const LayoutValueInfo> layoutValues();
const LayoutValueInfo& layoutValueInfo(LayoutValue v);
// The value of a field in a category, or nullopt (the footer has no font).
std::optional<LayoutValue> findLayoutValue(LayoutCategory category, LayoutField field);
// As findLayoutValue; a field the category lacks is a programming error.
LayoutValue layoutValue(LayoutCategory category, LayoutField field);

// The alignment texts, in the order of the dialog's alignment lists.
inline constexpr std::string_view kAlignLeft = "Vlevo";
inline constexpr std::string_view kAlignCentre = "Na střed";
inline constexpr std::string_view kAlignRight = "Vpravo";
std::span<const std::string_view> alignmentTexts();

// Initial and default values.
inline constexpr std::string_view kDefaultFontName = "Arial";
inline constexpr int kDefaultFontSize = 10;
inline constexpr int kMinLineWidth = 1;
inline constexpr int kMaxLineWidth = 3;
inline constexpr int kMaxColumnsFontSize = 16;
inline constexpr int kMaxFontSize = 12;

class LayoutBlock {
 public:
  // A block with the initial value of every value. `statementOfTaxBase`:
  // the account statement block of the non-payer tax-base journal, whose
  // column headings take at most 12 points like every other font.
  explicit LayoutBlock(bool statementOfTaxBase = false);

  // Alignment texts and font names.
  const std::string& text(LayoutValue v) const;
  // Colours, font sizes, line widths; flags as 1 and 0.
  std::int32_t number(LayoutValue v) const;
  bool flag(LayoutValue v) const { return number(v) != 0; }

  // An alignment text is kept as given (a text other than the three aligns
  // nothing). An empty font name leaves the name unchanged; a longer one
  // keeps its first 31 characters.
  void setText(LayoutValue v, std::string_view text);
  // Font sizes and line widths are clamped into their range; a flag is on
  // for any number but 0.
  void setNumber(LayoutValue v, std::int32_t n);
  void setFlag(LayoutValue v, bool on) { setNumber(v, on ? 1 : 0); }

  // The range of a font size or line width.
  int minimum(LayoutValue v) const;
  int maximum(LayoutValue v) const;

  // One value, or every value, as the default layout gives it.
  void resetValue(LayoutValue v);
  void resetToDefaults();

  friend bool operator==(const LayoutBlock&, const LayoutBlock&) = default;

 private:
  bool statementOfTaxBase_;
  std::array<std::int32_t, kLayoutValueCount> numbers_{};
  std::array<std::string, kLayoutValueCount> texts_{};
};

// The font of a category (not the footer): name, size, colour and the style
// its three flags give (bold, italic, strike-out; never underline).
platform::Font layoutFont(const LayoutBlock& block, LayoutCategory category);
// The style bits that previews draw a category's text with.
int appliedStyle(const LayoutBlock& block, LayoutCategory category);
// Takes name, size and the bold, italic and strike-out bits of a chosen font
// into a category (colour and underline are not taken).
void applyFont(LayoutBlock& block, LayoutCategory category, const platform::Font& font);

// A block of the set: a non-payer block by its section number 1..16, a payer
// block by its number 1..25.
struct LayoutBlockId {
  enum class Group { NonPayer, Payer };
  Group group = Group::NonPayer;
  int number = 1;

  static constexpr LayoutBlockId section(int n) { return {Group::NonPayer, n}; }
  static constexpr LayoutBlockId payer(int b) { return {Group::Payer, b}; }

  friend auto operator<=>(const LayoutBlockId&, const LayoutBlockId&) = default;
};

inline constexpr int kNonPayerBlockCount = 16;
inline constexpr int kPayerBlockCount = 25;
inline constexpr int kLayoutBlockCount = kNonPayerBlockCount + kPayerBlockCount;
// The account statement of the non-payer tax-base journal, at every item count.
inline constexpr int kTaxBaseStatementSection = 6;

// The 41 blocks: sections 1..16, then payer blocks 1..25.
std::span<const LayoutBlockId> layoutBlockIds();
// "Nastavení n", or "Nastavení PON" for every payer block.
std::string layoutSectionName(LayoutBlockId id);

class LayoutSet {
 public:
  // Every block with its initial values; the total line of section 2 starts
  // in "MS Sans Serif", as the dialog was designed.
  LayoutSet();
  // Every block with the default layout.
  static LayoutSet defaults();

  // A block of the set; an id outside the set raises std::out_of_range.
  LayoutBlock& block(LayoutBlockId id);
  const LayoutBlock& block(LayoutBlockId id) const;

  void resetToDefaults();

  friend bool operator==(const LayoutSet&, const LayoutSet&) = default;

 private:
  std::array<LayoutBlock, kNonPayerBlockCount> nonPayer_;
  std::array<LayoutBlock, kPayerBlockCount> payer_;
};

// Which block styles a report: sheet k (1-based, the k-th amount column of
// the journal) or the account statement. A sheet beyond the journal's
// columns has none.
std::optional<LayoutBlockId> layoutBlockForSheet(Journal journal, int sheet);
LayoutBlockId layoutBlockForStatement(Journal journal);
// The number of sheets of a journal (its amount columns).
int layoutSheetCount(Journal journal);

}  // namespace kvelbor
