#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace kvelbor::platform {

class PageControl;

// One page of a page control; its controls are its children.
class TabSheet : public Control {
 public:
  explicit TabSheet(std::string name = {}) : Control(std::move(name)) {}

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }
  PageControl* pageControl() const;
  // The position among the page control's pages, or -1.
  int pageIndex() const;

 private:
  std::string caption_;
};

// Pages with tabs; only the active page shows. The pages are the TabSheet
// children in creation order. Setting the active page from code runs
// nothing; the user's choice of a tab runs OnChange.
class PageControl : public Control {
 public:
  explicit PageControl(std::string name = {});

  // Adds a page owned by this control.
  TabSheet& addPage(std::string name, std::string caption);
  std::vector<TabSheet*> pages() const;
  int pageCount() const { return static_cast<int>(pages().size()); }
  // ListIndexError outside 0..pageCount-1.
  TabSheet& page(int index) const;

  TabSheet* activePage() const { return activePage_; }
  // A page of this control, or null for none.
  void setActivePage(TabSheet* page);
  int activePageIndex() const { return activePage_ ? activePage_->pageIndex() : -1; }
  void setActivePageIndex(int index);

  NotifyEvent onChange;
  // The user clicks the tab of a page.
  void userSelectPage(int index);

 private:
  TabSheet* activePage_ = nullptr;
};

}  // namespace kvelbor::platform
