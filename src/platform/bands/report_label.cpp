/*
 * Gives a label its default font and resolves the font it prints with. It also builds the printed
 * text; a system field appends the page number or the formatted date to its caption.
 */
#include "platform/bands/report_label.h"

#include "platform/bands/report.h"
#include "platform/text/dates.h"

namespace kvelbor::platform {

ReportLabel::ReportLabel(std::string name) : ReportItem(std::move(name)) {
  font_.setName("Arial");
  font_.setSize(10);
}

const Font& ReportLabel::font() const {
  if (parentFont_)
    if (const Report* r = report()) return r->font();
  return font_;
}

void ReportLabel::setFont(const Font& font) {
  font_ = font;
  parentFont_ = false;
}

std::string ReportLabel::printedText(int /*pageNumber*/, const Date& /*today*/) const { return caption_; }

std::string ReportSystemField::printedText(int pageNumber, const Date& today) const {
  // A caption "Strana: " on page 3 prints "Strana: 3".
  return caption() + (data_ == SystemData::PageNumber ? std::to_string(pageNumber) : formatDate(today));
}

}  // namespace kvelbor::platform
