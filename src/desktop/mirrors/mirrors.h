#pragma once

#include <QFontMetrics>
#include <QKeyEvent>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "desktop/control_mirror.h"
#include "platform/ui/alignment.h"
#include "platform/ui/panel.h"

namespace kvelbor::platform {
class Animation;
class Button;
class CheckBox;
class ColorButton;
class ComboBox;
class DateEdit;
class Edit;
class GroupBox;
class Image;
class Label;
class ListBox;
class ListView;
class PageControl;
class Panel;
class ProgressBar;
class RadioButton;
class RadioGroup;
class ReportPreview;
class ScrollingText;
class Shape;
class Slider;
class SpinEdit;
class SpeedButton;
class StatusBar;
class StringGrid;
class TabSheet;
class ToolBar;
class ToolButton;
namespace charting {
class Chart;
}
}  // namespace kvelbor::platform

namespace kvelbor::desktop {

class FormWindow;

// One mirror per kind of control; mirror_factory.cpp picks among them.
std::unique_ptr<ControlMirror> makeAnimationMirror(FormWindow& window, platform::Animation& animation);
std::unique_ptr<ControlMirror> makeButtonMirror(FormWindow& window, platform::Button& button);
std::unique_ptr<ControlMirror> makeChartMirror(FormWindow& window, platform::charting::Chart& chart);
std::unique_ptr<ControlMirror> makeCheckBoxMirror(FormWindow& window, platform::CheckBox& box);
std::unique_ptr<ControlMirror> makeColorButtonMirror(FormWindow& window, platform::ColorButton& button);
std::unique_ptr<ControlMirror> makeComboBoxMirror(FormWindow& window, platform::ComboBox& combo);
std::unique_ptr<ControlMirror> makeDateEditMirror(FormWindow& window, platform::DateEdit& edit);
std::unique_ptr<ControlMirror> makeEditMirror(FormWindow& window, platform::Edit& edit);
std::unique_ptr<ControlMirror> makeGridMirror(FormWindow& window, platform::StringGrid& grid);
std::unique_ptr<ControlMirror> makeGroupBoxMirror(FormWindow& window, platform::GroupBox& box);
std::unique_ptr<ControlMirror> makeImageMirror(FormWindow& window, platform::Image& image);
std::unique_ptr<ControlMirror> makeLabelMirror(FormWindow& window, platform::Label& label);
std::unique_ptr<ControlMirror> makeListBoxMirror(FormWindow& window, platform::ListBox& list);
std::unique_ptr<ControlMirror> makeListViewMirror(FormWindow& window, platform::ListView& list);
std::unique_ptr<ControlMirror> makePageControlMirror(FormWindow& window, platform::PageControl& pages);
std::unique_ptr<ControlMirror> makePanelMirror(FormWindow& window, platform::Panel& panel);
std::unique_ptr<ControlMirror> makeProgressBarMirror(FormWindow& window, platform::ProgressBar& bar);
std::unique_ptr<ControlMirror> makeRadioButtonMirror(FormWindow& window, platform::RadioButton& radio);
std::unique_ptr<ControlMirror> makeRadioGroupMirror(FormWindow& window, platform::RadioGroup& group);
std::unique_ptr<ControlMirror> makeReportPreviewMirror(FormWindow& window, platform::ReportPreview& preview);
std::unique_ptr<ControlMirror> makeScrollingTextMirror(FormWindow& window, platform::ScrollingText& text);
std::unique_ptr<ControlMirror> makeShapeMirror(FormWindow& window, platform::Shape& shape);
std::unique_ptr<ControlMirror> makeSliderMirror(FormWindow& window, platform::Slider& slider);
std::unique_ptr<ControlMirror> makeSpinEditMirror(FormWindow& window, platform::SpinEdit& spin);
std::unique_ptr<ControlMirror> makeSpeedButtonMirror(FormWindow& window, platform::SpeedButton& button);
std::unique_ptr<ControlMirror> makeStatusBarMirror(FormWindow& window, platform::StatusBar& bar);
std::unique_ptr<ControlMirror> makeTabSheetMirror(FormWindow& window, platform::TabSheet& sheet);
std::unique_ptr<ControlMirror> makeToolBarMirror(FormWindow& window, platform::ToolBar& bar);
std::unique_ptr<ControlMirror> makeToolButtonMirror(FormWindow& window, platform::ToolButton& button);

// Space without Ctrl or Alt: the key that presses a focused button or box.
bool isSpacePress(const QKeyEvent& event);

// The margin a status bar field keeps on each side of its text, and the
// width the text itself takes.
constexpr int kStatusFieldMargin = 3;
int statusFieldTextWidth(const QFontMetrics& metrics, const QString& text);

// The boxes of a status bar's fields, side by side from the left: each as
// wide as its field or as its text (textWidths, without margins) needs,
// whichever is more, so that a long total pushes the fields after it on;
// the last one takes the rest. When the last one would be left too little
// for its text, the fields before it with room beyond their own text give
// up that room, the nearest first. A field that would still reach past the
// bar ends at its edge.
std::vector<QRect> statusFieldBoxes(const std::vector<int>& widths, const std::vector<int>& textWidths,
                                    const QSize& bar);

// The Qt alignment of a caption's horizontal alignment.
Qt::Alignment qtAlignment(platform::Alignment a);

}  // namespace kvelbor::desktop
