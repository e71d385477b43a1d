/*
 * Picks the desktop mirror for a platform control by trying a fixed table of makers in order. Each
 * maker tests the control's dynamic type with dynamic_cast and either builds the mirror for that
 * kind or returns null so that the next maker is tried. The first non-null mirror wins, so table
 * order decides which mirror a control of several matching kinds gets. A control that no entry
 * matches gets a PlainMirror: an unfocusable empty widget with nothing to refresh, so createMirror
 * never returns null.
 */
#include "desktop/mirror_factory.h"

#include <QWidget>

#include "desktop/mirrors/mirrors.h"
#include "platform/bands/report_preview.h"
#include "platform/charting/chart.h"
#include "platform/ui/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/scrolling_text.h"
#include "platform/ui/shape.h"
#include "platform/ui/slider.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor::desktop {

namespace {

// A control of a kind the desktop does not draw: an empty area that still
// carries its children.
class PlainMirror : public ControlMirror {
 public:
  PlainMirror(FormWindow& window, platform::Control& control) : ControlMirror(window, control) {
    setWidget(new QWidget);
    // Neither Tab nor a click gives this area the keyboard focus, since it has nothing to show or
    // type into.
    widget()->setFocusPolicy(Qt::NoFocus);
  }

 protected:
  // Left empty because the area has no caption, value or picture of its own to bring up to date.
  void refreshContent() override {}
};

using Maker = std::unique_ptr<ControlMirror> (*)(FormWindow&, platform::Control&);

// The maker for kind K, as a maker over any control.
template <typename K, std::unique_ptr<ControlMirror> (*make)(FormWindow&, K&)>
std::unique_ptr<ControlMirror> makeIf(FormWindow& window, platform::Control& control) {
  // dynamic_cast on a pointer yields null for a control of another kind instead of throwing. For
  // example, a Label passed to the StringGrid maker returns null here.
  if (auto* k = dynamic_cast<K*>(&control)) return make(window, *k);
  // Null tells createMirror to go on to the next entry in the table.
  return nullptr;
}

// Derived kinds before their bases (an edit kind derived from Edit first).
constexpr Maker kMakers[] = {
    makeIf<platform::StringGrid, makeGridMirror>,
    makeIf<platform::SpinEdit, makeSpinEditMirror>,
    makeIf<platform::Edit, makeEditMirror>,
    makeIf<platform::DateEdit, makeDateEditMirror>,
    makeIf<platform::Label, makeLabelMirror>,
    makeIf<platform::Button, makeButtonMirror>,
    makeIf<platform::CheckBox, makeCheckBoxMirror>,
    makeIf<platform::RadioButton, makeRadioButtonMirror>,
    makeIf<platform::RadioGroup, makeRadioGroupMirror>,
    makeIf<platform::ComboBox, makeComboBoxMirror>,
    makeIf<platform::ListBox, makeListBoxMirror>,
    makeIf<platform::ListView, makeListViewMirror>,
    makeIf<platform::Panel, makePanelMirror>,
    makeIf<platform::ReportPreview, makeReportPreviewMirror>,
    makeIf<platform::charting::Chart, makeChartMirror>,
    makeIf<platform::GroupBox, makeGroupBoxMirror>,
    makeIf<platform::PageControl, makePageControlMirror>,
    makeIf<platform::TabSheet, makeTabSheetMirror>,
    makeIf<platform::ToolBar, makeToolBarMirror>,
    makeIf<platform::ToolButton, makeToolButtonMirror>,
    makeIf<platform::StatusBar, makeStatusBarMirror>,
    makeIf<platform::SpeedButton, makeSpeedButtonMirror>,
    makeIf<platform::ColorButton, makeColorButtonMirror>,
    makeIf<platform::Image, makeImageMirror>,
    makeIf<platform::Shape, makeShapeMirror>,
    makeIf<platform::ProgressBar, makeProgressBarMirror>,
    makeIf<platform::Slider, makeSliderMirror>,
    makeIf<platform::ScrollingText, makeScrollingTextMirror>,
    makeIf<platform::Animation, makeAnimationMirror>,
};

}  // namespace

std::unique_ptr<ControlMirror> createMirror(FormWindow& window, platform::Control& control) {
  // Walks the table from the top and stops at the first maker that returns a mirror. A control
  // that is both a SpinEdit and an Edit therefore stops at the SpinEdit entry and never reaches
  // the Edit one.
  for (Maker make : kMakers)
    if (auto mirror = make(window, control)) return mirror;
  // Reached only when every maker returned null.
  return std::make_unique<PlainMirror>(window, control);
}

}  // namespace kvelbor::desktop
