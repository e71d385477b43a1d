#pragma once

#include "platform/bands/report_frame.h"

namespace kvelbor::platform {

enum class Orientation { Portrait, Landscape };
enum class PaperSize { A4, Custom };

// The paper of a report, its margins and the frame around the area inside
// them. Sizes are in millimetres; a custom paper is given as it stands in
// portrait. Landscape turns the paper: width and length change places.
struct PageSetup {
  PaperSize paper = PaperSize::A4;
  double paperWidth = 210.0;   // custom paper only
  double paperLength = 297.0;  // custom paper only
  Orientation orientation = Orientation::Portrait;
  double topMargin = 10.0;
  double bottomMargin = 10.0;
  double leftMargin = 10.0;
  double rightMargin = 10.0;
  ReportFrame frame;

  // Sets a custom paper size in millimetres.
  void setCustomPaper(double width, double length) {
    paper = PaperSize::Custom;
    paperWidth = width;
    paperLength = length;
  }
  void setMargins(double mm) { topMargin = bottomMargin = leftMargin = rightMargin = mm; }
  // The paper as it lies for printing, in millimetres.
  double pageWidth() const;
  double pageHeight() const;
  // The width between the side margins: every band is this wide.
  double bandWidth() const { return pageWidth() - leftMargin - rightMargin; }
};

}  // namespace kvelbor::platform
