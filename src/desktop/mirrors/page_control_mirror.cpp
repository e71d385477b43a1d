/*
 * Mirrors a page control and its tab sheets into Qt widgets. The page control gets a frame with a
 * tab bar across the top and a page area below it, and that area is what the control offers as the
 * container for children. A click on a tab goes to the component through act. Each refresh
 * rebuilds the tabs only when the captions differ, selects the component's active page and lays
 * out the bar and the area from the component's size. A sheet fills the whole rect of the
 * container it is given, and shows only while it is visible and either has no page control or is
 * that control's active page.
 */
#include <QSignalBlocker>
#include <QTabBar>
#include <QWidget>

#include "desktop/mirrors/mirrors.h"
#include "platform/ui/page_control.h"

namespace kvelbor::desktop {

namespace {

// The tabs of a page control over the area its pages fill. The active page
// is the component's; a click on a tab goes to the component.
class PageControlMirror : public ControlMirror {
 public:
  PageControlMirror(FormWindow& window, platform::PageControl& pages)
      : ControlMirror(window, pages), pages_(pages) {
    auto* frame = new QWidget;
    frame->setFocusPolicy(Qt::NoFocus);
    tabs_ = new QTabBar(frame);
    tabs_->setFocusPolicy(Qt::ClickFocus);
    tabs_->setDrawBase(true);
    area_ = new QWidget(frame);
    // -1 means no tab was under the cursor and is dropped. If Qt switches the tab itself, the next
    // refresh sets it back to the component's active page.
    QObject::connect(tabs_, &QTabBar::tabBarClicked, tabs_, [this](int index) {
      if (index >= 0) act([this, index] { pages_.userSelectPage(index); });
    });
    setWidget(frame);
  }

  QWidget* childContainer() const override { return area_; }

 protected:
  void refreshContent() override {
    // The blocker keeps the removals, additions and index change below from raising signals from
    // the bar.
    QSignalBlocker block(tabs_);
    std::vector<QString> captions;
    for (platform::TabSheet* page : pages_.pages()) captions.push_back(qtCaption(page->caption()));
    // Captions are compared as a whole list. A rename, an insertion or a reorder rebuilds every
    // tab, removing from the end; an unchanged list leaves the bar untouched.
    if (captions != captions_) {
      captions_ = captions;
      while (tabs_->count() > 0) tabs_->removeTab(tabs_->count() - 1);
      for (const QString& c : captions_) tabs_->addTab(c);
    }
    if (tabs_->currentIndex() != pages_.activePageIndex()) tabs_->setCurrentIndex(pages_.activePageIndex());
    // The bar gets its preferred height and the component's full width, and the page area takes
    // what is left, clamped at 0. A 20-pixel bar on a 15-pixel-high control leaves an area of
    // height 0.
    const int tabHeight = tabs_->sizeHint().height();
    tabs_->setGeometry(0, 0, pages_.width(), tabHeight);
    area_->setGeometry(0, tabHeight, pages_.width(), std::max(0, pages_.height() - tabHeight));
  }

 private:
  platform::PageControl& pages_;
  QTabBar* tabs_;
  QWidget* area_;
  // Captions last applied to the bar, kept for the comparison in refreshContent.
  std::vector<QString> captions_;
};

// A page fills its page control's page area and shows only while active.
class TabSheetMirror : public ControlMirror {
 public:
  TabSheetMirror(FormWindow& window, platform::TabSheet& sheet) : ControlMirror(window, sheet), sheet_(sheet) {
    setWidget(new QWidget);
    widget()->setFocusPolicy(Qt::NoFocus);
  }

 protected:
  QRect placement(const QWidget& container) const override { return container.rect(); }
  bool shownNow() const override {
    const platform::PageControl* owner = sheet_.pageControl();
    // A sheet with no page control shows on its visible flag alone.
    return sheet_.visible() && (!owner || owner->activePage() == &sheet_);
  }
  void refreshContent() override {}

 private:
  platform::TabSheet& sheet_;
};

}  // namespace

std::unique_ptr<ControlMirror> makePageControlMirror(FormWindow& window, platform::PageControl& pages) {
  return std::make_unique<PageControlMirror>(window, pages);
}

std::unique_ptr<ControlMirror> makeTabSheetMirror(FormWindow& window, platform::TabSheet& sheet) {
  return std::make_unique<TabSheetMirror>(window, sheet);
}

}  // namespace kvelbor::desktop
