/*
 * Holds the print layout values of the report categories in layout blocks, and maps journals and
 * their sheets to the blocks that hold them. kValues is the single table that ties each
 * LayoutValue to its category, field and kind. LayoutBlock stores every value in two parallel
 * arrays indexed by the value: texts for alignments and font names, numbers for the rest. Its
 * setters normalise each value by its kind. LayoutSet owns the non-payer sections and the payer
 * blocks, and the report helpers turn a journal sheet number into a block id, stepping over the
 * statement's block.
 */
#include "journal/layout_block.h"

#include <algorithm>
#include <stdexcept>

namespace kvelbor {

using platform::Font;

namespace {

using C = LayoutCategory;
using F = LayoutField;
using K = LayoutKind;
using V = LayoutValue;

// The block's values in their order; each row names its own value so that
// the order can be checked where the table is built.
constexpr LayoutValueInfo kValues[kLayoutValueCount] = {
    {V::ColumnsAlignment, C::Columns, F::Alignment, K::Alignment},
    {V::ColumnsFontColor, C::Columns, F::FontColor, K::Colour},
    {V::ColumnsFontName, C::Columns, F::FontName, K::FontName},
    {V::ColumnsBold, C::Columns, F::Bold, K::StyleFlag},
    {V::ColumnsItalic, C::Columns, F::Italic, K::StyleFlag},
    {V::ColumnsStrikeOut, C::Columns, F::StrikeOut, K::StyleFlag},
    {V::ColumnsFontSize, C::Columns, F::FontSize, K::FontSize},
    {V::ColumnsHorizontalLine, C::Columns, F::HorizontalLine, K::ShowFlag},
    {V::ColumnsVerticalLine, C::Columns, F::VerticalLine, K::ShowFlag},
    {V::ColumnsHorizontalLineColor, C::Columns, F::HorizontalLineColor, K::Colour},
    {V::ColumnsVerticalLineColor, C::Columns, F::VerticalLineColor, K::Colour},
    {V::ColumnsHorizontalLineWidth, C::Columns, F::HorizontalLineWidth, K::LineWidth},
    {V::RowsAlignment, C::Rows, F::Alignment, K::Alignment},
    {V::RowsFontColor, C::Rows, F::FontColor, K::Colour},
    {V::RowsFontName, C::Rows, F::FontName, K::FontName},
    {V::RowsBold, C::Rows, F::Bold, K::StyleFlag},
    {V::RowsItalic, C::Rows, F::Italic, K::StyleFlag},
    {V::RowsStrikeOut, C::Rows, F::StrikeOut, K::StyleFlag},
    {V::RowsFontSize, C::Rows, F::FontSize, K::FontSize},
    {V::RowsHorizontalLine, C::Rows, F::HorizontalLine, K::ShowFlag},
    {V::RowsVerticalLine, C::Rows, F::VerticalLine, K::ShowFlag},
    {V::RowsHorizontalLineColor, C::Rows, F::HorizontalLineColor, K::Colour},
    {V::RowsVerticalLineColor, C::Rows, F::VerticalLineColor, K::Colour},
    {V::RowsHorizontalLineWidth, C::Rows, F::HorizontalLineWidth, K::LineWidth},
    {V::PageHeaderShown, C::PageHeader, F::Shown, K::ShowFlag},
    {V::PageHeaderFontColor, C::PageHeader, F::FontColor, K::Colour},
    {V::PageHeaderFontName, C::PageHeader, F::FontName, K::FontName},
    {V::PageHeaderBold, C::PageHeader, F::Bold, K::StyleFlag},
    {V::PageHeaderItalic, C::PageHeader, F::Italic, K::StyleFlag},
    {V::PageHeaderStrikeOut, C::PageHeader, F::StrikeOut, K::StyleFlag},
    {V::PageHeaderFontSize, C::PageHeader, F::FontSize, K::FontSize},
    {V::PageHeaderFrameColor, C::PageHeader, F::FrameColor, K::Colour},
    {V::PageHeaderFrameWidth, C::PageHeader, F::FrameWidth, K::LineWidth},
    {V::TotalLineShown, C::TotalLine, F::Shown, K::ShowFlag},
    {V::TotalLineFontColor, C::TotalLine, F::FontColor, K::Colour},
    {V::TotalLineFontName, C::TotalLine, F::FontName, K::FontName},
    {V::TotalLineBold, C::TotalLine, F::Bold, K::StyleFlag},
    {V::TotalLineItalic, C::TotalLine, F::Italic, K::StyleFlag},
    {V::TotalLineStrikeOut, C::TotalLine, F::StrikeOut, K::StyleFlag},
    {V::TotalLineFontSize, C::TotalLine, F::FontSize, K::FontSize},
    {V::TotalLineFrameColor, C::TotalLine, F::FrameColor, K::Colour},
    {V::TotalLineFrameWidth, C::TotalLine, F::FrameWidth, K::LineWidth},
    {V::PageFooterShown, C::PageFooter, F::Shown, K::ShowFlag},
    {V::PageFooterFrameColor, C::PageFooter, F::FrameColor, K::Colour},
    {V::PageFooterFrameWidth, C::PageFooter, F::FrameWidth, K::LineWidth},
};

// info() indexes kValues by index(v), so a row out of place would hand back another value's
// category and kind; this compile-time check stops the build instead.
constexpr bool valuesInOrder() {
  for (int i = 0; i < kLayoutValueCount; ++i)
    if (index(kValues[i].value) != i) return false;
  return true;
}
static_assert(valuesInOrder(), "the value table follows the block order");

constexpr LayoutCategory kCategories[kLayoutCategoryCount] = {C::Columns, C::Rows, C::PageHeader, C::TotalLine,
                                                              C::PageFooter};
// resetValue gives every alignment the centre text.
constexpr std::string_view kAlignments[] = {kAlignLeft, kAlignCentre, kAlignRight};

const LayoutValueInfo& info(LayoutValue v) {
  const int i = index(v);
  // A LayoutValue outside the table becomes std::out_of_range instead of a read past kValues.
  if (i < 0 || i >= kLayoutValueCount) throw std::out_of_range("no such layout value");
  return kValues[i];
}

// Alignments and font names live in texts_, and every other kind lives in numbers_; text() and
// number() throw std::logic_error when asked for the other kind.
bool isText(LayoutKind kind) { return kind == K::Alignment || kind == K::FontName; }

// The font name as the platform's font record keeps it.
std::string cutFontName(std::string_view name) {
  // The name goes through a Font, so the stored name is exactly what Font::name reports for it.
  Font font;
  font.setName(std::string(name));
  return font.name();
}

}  // namespace

std::span<const LayoutCategory> layoutCategories() { return kCategories; }
std::span<const LayoutValueInfo> layoutValues() { return kValues; }
const LayoutValueInfo& layoutValueInfo(LayoutValue v) { return info(v); }
std::span<const std::string_view> alignmentTexts() { return kAlignments; }

// The first match wins. A category that lacks the field gives nullopt; PageFooter, for example,
// has no FontName.
std::optional<LayoutValue> findLayoutValue(LayoutCategory category, LayoutField field) {
  for (const LayoutValueInfo& value : kValues)
    if (value.category == category && value.field == field) return value.value;
  return std::nullopt;
}

LayoutValue layoutValue(LayoutCategory category, LayoutField field) {
  if (const std::optional<LayoutValue> v = findLayoutValue(category, field)) return *v;
  // layoutFont, appliedStyle and applyFont therefore throw for PageFooter, which has no font
  // values.
  throw std::logic_error("the layout category has no such value");
}

// ---------------------------------------------------------------- LayoutBlock

LayoutBlock::LayoutBlock(bool statementOfTaxBase) : statementOfTaxBase_(statementOfTaxBase) { resetToDefaults(); }

// Both slots are cleared first, so the slot that the kind does not use stays empty or 0. Colours
// and style flags default to 0.
void LayoutBlock::resetValue(LayoutValue v) {
  const int i = index(v);
  texts_[i].clear();
  numbers_[i] = 0;
  switch (info(v).kind) {
    case K::Alignment: texts_[i] = kAlignCentre; break;
    case K::FontName: texts_[i] = kDefaultFontName; break;
    case K::ShowFlag: numbers_[i] = 1; break;
    case K::FontSize: numbers_[i] = kDefaultFontSize; break;
    case K::LineWidth: numbers_[i] = kMinLineWidth; break;
    case K::Colour:
    case K::StyleFlag: break;
  }
}

void LayoutBlock::resetToDefaults() {
  for (const LayoutValueInfo& value : kValues) resetValue(value.value);
}

const std::string& LayoutBlock::text(LayoutValue v) const {
  if (!isText(info(v).kind)) throw std::logic_error("the layout value is no text");
  return texts_[index(v)];
}

std::int32_t LayoutBlock::number(LayoutValue v) const {
  if (isText(info(v).kind)) throw std::logic_error("the layout value is no number");
  return numbers_[index(v)];
}

void LayoutBlock::setText(LayoutValue v, std::string_view text) {
  switch (info(v).kind) {
    case K::Alignment: texts_[index(v)] = std::string(text); return;
    // An empty font name is ignored and the previous name is kept. Alignment text is stored as
    // given, without a check against alignmentTexts.
    case K::FontName:
      if (!text.empty()) texts_[index(v)] = cutFontName(text);
      return;
    default: throw std::logic_error("the layout value is no text");
  }
}

void LayoutBlock::setNumber(LayoutValue v, std::int32_t n) {
  switch (info(v).kind) {
    // Colours are stored unchecked.
    case K::Colour: numbers_[index(v)] = n; return;
    case K::StyleFlag:
    // Any non-zero number is stored as 1: a bold flag set with 700 stores 1.
    case K::ShowFlag: numbers_[index(v)] = n != 0 ? 1 : 0; return;
    case K::FontSize:
    // Example: a columns font size above kMaxColumnsFontSize in a block that is not the tax-base
    // statement is stored as kMaxColumnsFontSize.
    case K::LineWidth: numbers_[index(v)] = std::clamp(n, minimum(v), maximum(v)); return;
    default: throw std::logic_error("the layout value is no number");
  }
}

// Font sizes may go down to 0, while line widths start at kMinLineWidth.
int LayoutBlock::minimum(LayoutValue v) const { return info(v).kind == K::LineWidth ? kMinLineWidth : 0; }

int LayoutBlock::maximum(LayoutValue v) const {
  switch (info(v).kind) {
    case K::LineWidth: return kMaxLineWidth;
    case K::FontSize:
      // Only the columns font size of a block other than the tax-base statement has the tighter
      // maximum.
      return v == V::ColumnsFontSize && !statementOfTaxBase_ ? kMaxColumnsFontSize : kMaxFontSize;
    default: throw std::logic_error("the layout value has no range");
  }
}

// ---------------------------------------------------------------- fonts

Font layoutFont(const LayoutBlock& block, LayoutCategory category) {
  Font font;
  // The colour is passed to the font as the stored number, and the style comes from the category's
  // three flags.
  font.setName(block.text(layoutValue(category, F::FontName)));
  font.setSize(block.number(layoutValue(category, F::FontSize)));
  font.setColor(block.number(layoutValue(category, F::FontColor)));
  font.setStyle(appliedStyle(block, category));
  return font;
}

int appliedStyle(const LayoutBlock& block, LayoutCategory category) {
  int style = 0;
  if (block.flag(layoutValue(category, F::Bold))) style |= platform::fsBold;
  if (block.flag(layoutValue(category, F::Italic))) style |= platform::fsItalic;
  if (block.flag(layoutValue(category, F::StrikeOut))) style |= platform::fsStrikeOut;
  return style;
}

// Copies the name, size and style flags back but leaves the block's colour as it was. Each goes
// through a setter, so an empty name is ignored and the size is clamped to the block's range.
void applyFont(LayoutBlock& block, LayoutCategory category, const Font& font) {
  block.setText(layoutValue(category, F::FontName), font.name());
  block.setNumber(layoutValue(category, F::FontSize), font.size());
  block.setFlag(layoutValue(category, F::Bold), font.bold());
  block.setFlag(layoutValue(category, F::Italic), font.italic());
  block.setFlag(layoutValue(category, F::StrikeOut), font.strikeOut());
}

// ---------------------------------------------------------------- the set

namespace {

constexpr std::array<LayoutBlockId, kLayoutBlockCount> makeBlockIds() {
  std::array<LayoutBlockId, kLayoutBlockCount> ids{};
  // Non-payer sections fill the first kNonPayerBlockCount entries and the payer blocks follow,
  // both numbered from 1: payer block 1 sits at index kNonPayerBlockCount.
  for (int n = 1; n <= kNonPayerBlockCount; ++n) ids[n - 1] = LayoutBlockId::section(n);
  for (int b = 1; b <= kPayerBlockCount; ++b) ids[kNonPayerBlockCount + b - 1] = LayoutBlockId::payer(b);
  return ids;
}
constexpr auto kBlockIds = makeBlockIds();

// The total line of section 2 was designed in the dialog's own font.
constexpr LayoutBlockId kSansSerifTotalLine = LayoutBlockId::section(2);
constexpr std::string_view kDialogFontName = "MS Sans Serif";

}  // namespace

std::span<const LayoutBlockId> layoutBlockIds() { return kBlockIds; }

std::string layoutSectionName(LayoutBlockId id) {
  // Every payer block has the same name whatever its number; a section's name carries its number.
  if (id.group == LayoutBlockId::Group::Payer) return "Nastavení PON";
  return "Nastavení " + std::to_string(id.number);
}

LayoutSet::LayoutSet() {
  // Swaps in a block built for the tax-base statement, which only widens its columns font size
  // range; the flag survives later resets. defaults() resets every value afterwards, so its
  // section 2 total line gets the default font name back, while a plain LayoutSet() keeps the one
  // set here.
  nonPayer_[kTaxBaseStatementSection - 1] = LayoutBlock(true);
  block(kSansSerifTotalLine).setText(V::TotalLineFontName, kDialogFontName);
}

LayoutSet LayoutSet::defaults() {
  LayoutSet set;
  set.resetToDefaults();
  return set;
}

void LayoutSet::resetToDefaults() {
  for (LayoutBlock& b : nonPayer_) b.resetToDefaults();
  for (LayoutBlock& b : payer_) b.resetToDefaults();
}

LayoutBlock& LayoutSet::block(LayoutBlockId id) {
  // The non-const overload reuses the const overload's bounds checks, and casting away const is
  // allowed because *this is non-const here.
  return const_cast<LayoutBlock&>(static_cast<const LayoutSet&>(*this).block(id));
}

const LayoutBlock& LayoutSet::block(LayoutBlockId id) const {
  if (id.group == LayoutBlockId::Group::Payer) {
    // Block numbers start at 1 in both groups; 0 or a number past the group's size throws
    // std::out_of_range.
    if (id.number < 1 || id.number > kPayerBlockCount) throw std::out_of_range("no such payer layout block");
    return payer_[static_cast<std::size_t>(id.number - 1)];
  }
  if (id.number < 1 || id.number > kNonPayerBlockCount) throw std::out_of_range("no such layout section");
  return nonPayer_[static_cast<std::size_t>(id.number - 1)];
}

// ---------------------------------------------------------------- reports

namespace {

// The blocks of a journal's sheets in sheet order, and of its statement.
struct JournalBlocks {
  // firstSheetBlock is the block number of sheet 1, and statementBlock is the number of the
  // statement's block, which the sheets step over.
  Journal journal;
  LayoutBlockId::Group group;
  int firstSheetBlock;
  int statementBlock;
};

// The non-payer tax-base journal's sheets 1..5 are sections 1..5 and its
// item sheets 6..10 sections 7..11: its statement's section 6 lies between.
constexpr JournalBlocks kJournalBlocks[] = {
    {Journal::NonPayerTaxBase, LayoutBlockId::Group::NonPayer, 1, kTaxBaseStatementSection},
    {Journal::NonPayerNonTax, LayoutBlockId::Group::NonPayer, 12, 16},
    {Journal::PayerTaxBase, LayoutBlockId::Group::Payer, 1, 13},
    {Journal::PayerNonTax, LayoutBlockId::Group::Payer, 14, 25},
};

const JournalBlocks& blocksOf(Journal journal) {
  for (const JournalBlocks& blocks : kJournalBlocks)
    if (blocks.journal == journal) return blocks;
  // Only the four journals in kJournalBlocks have blocks; any other journal throws.
  throw std::logic_error("no layout blocks for the journal");
}

}  // namespace

int layoutSheetCount(Journal journal) {
  // A journal has one sheet per amount column of its widest set.
  return static_cast<int>(columnSetInfo(journalInfo(journal).widestSet).amountColumns.size());
}

std::optional<LayoutBlockId> layoutBlockForSheet(Journal journal, int sheet) {
  if (sheet < 1 || sheet > layoutSheetCount(journal)) return std::nullopt;
  // The sheets' blocks run on from the first one, stepping over the statement's.
  const JournalBlocks& blocks = blocksOf(journal);
  // Example: non-payer tax-base sheet 6 gives 1 + 6 - 1 = 6, which is the statement section, so it
  // becomes 7, while sheet 5 stays 5. Payer non-tax sheet 12 gives 14 + 11 = 25 and becomes 26.
  int number = blocks.firstSheetBlock + sheet - 1;
  if (number >= blocks.statementBlock) ++number;
  return LayoutBlockId{blocks.group, number};
}

LayoutBlockId layoutBlockForStatement(Journal journal) {
  // The statement block comes straight from the table, with no sheet arithmetic.
  const JournalBlocks& blocks = blocksOf(journal);
  return {blocks.group, blocks.statementBlock};
}

}  // namespace kvelbor
