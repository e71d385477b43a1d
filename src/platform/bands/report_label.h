#pragma once

#include <string>

#include "platform/bands/report_frame.h"
#include "platform/bands/report_item.h"
#include "platform/text/date_time.h"
#include "platform/ui/alignment.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace kvelbor::platform {

// A text on a band.
// - The caption prints as it is, aligned left, centred or right in the
//   label's width, from the label's top down.
// - The font is the report's font until the label is given one of its own;
//   a size of 0 prints at the report font's size.
// - The background is painted in the label's colour (white at first) unless
//   the label is transparent; a label one pixel wide with a dark colour draws
//   a vertical rule. The label's own frame draws on its edges (the bottom
//   side underlines a row).
// - Word wrap (on at first) breaks the caption into lines that fit the width;
//   the label never grows: the first line always prints (cut off at the
//   label's bottom), each further line only when it fits whole.
// - Auto-size makes the label as wide as its longest line (no word wrap
//   then); with AlignToBand the label stands at the band's left edge, in its
//   centre or at its right edge by its alignment, wherever its left is.
// - A label of zero width prints nothing.
class ReportLabel : public ReportItem {
 public:
  explicit ReportLabel(std::string name = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { alignment_ = a; }

  // The font the label prints with: its own, or the report's while ParentFont is on.
  const Font& font() const;
  // Gives the label a font of its own (ParentFont goes off).
  void setFont(const Font& font);
  bool parentFont() const { return parentFont_; }
  void setParentFont(bool p) { parentFont_ = p; }

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool transparent() const { return transparent_; }
  void setTransparent(bool t) { transparent_ = t; }
  ReportFrame& frame() { return frame_; }
  const ReportFrame& frame() const { return frame_; }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w) { wordWrap_ = w; }
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a) { autoSize_ = a; }
  bool alignToBand() const { return alignToBand_; }
  void setAlignToBand(bool a) { alignToBand_ = a; }

  // The text that prints on the given page on the given day.
  virtual std::string printedText(int pageNumber, const Date& today) const;

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  Font font_;
  bool parentFont_ = true;
  Color color_ = clWhite;
  bool transparent_ = false;
  ReportFrame frame_;
  bool wordWrap_ = true;
  bool autoSize_ = false;
  bool alignToBand_ = false;
};

enum class SystemData { PageNumber, Date };

// A label whose value the engine supplies: the page number or today's date
// (DD.MM.YYYY), printed after the caption ("Strana: ", "Datum: ").
class ReportSystemField : public ReportLabel {
 public:
  explicit ReportSystemField(std::string name = {}, SystemData data = SystemData::PageNumber)
      : ReportLabel(std::move(name)), data_(data) {}

  SystemData data() const { return data_; }
  void setData(SystemData d) { data_ = d; }

  std::string printedText(int pageNumber, const Date& today) const override;

 private:
  SystemData data_;
};

}  // namespace kvelbor::platform
