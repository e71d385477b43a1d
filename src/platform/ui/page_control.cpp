/*
 * Ties tab sheets to their page control. Pages are found by scanning the control's children, and
 * the active page is the only sheet left visible. Positions are recomputed on each query, so
 * pageIndex and activePageIndex each cost a scan of the children.
 */
#include "platform/ui/page_control.h"

#include "platform/ui/list_index.h"

namespace kvelbor::platform {

PageControl* TabSheet::pageControl() const { return dynamic_cast<PageControl*>(parent()); }

int TabSheet::pageIndex() const {
  const PageControl* pc = pageControl();
  if (!pc) return -1;
  const auto all = pc->pages();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i] == this) return static_cast<int>(i);
  return -1;
}

PageControl::PageControl(std::string name) : Control(std::move(name)) {
  setBounds(0, 0, 289, 193);
  setTabStop(true);
}

TabSheet& PageControl::addPage(std::string name, std::string caption) {
  TabSheet& sheet = make<TabSheet>(std::move(name));
  sheet.setCaption(std::move(caption));
  // The first page added becomes active and visible; later pages start hidden.
  sheet.setVisible(activePage_ == nullptr);
  if (!activePage_) activePage_ = &sheet;
  return sheet;
}

std::vector<TabSheet*> PageControl::pages() const {
  std::vector<TabSheet*> out;
  for (Control* child : children())
    if (auto* sheet = dynamic_cast<TabSheet*>(child)) out.push_back(sheet);
  return out;
}

TabSheet& PageControl::page(int index) const {
  const auto all = pages();
  checkListIndex(index, static_cast<int>(all.size()));
  return *all[static_cast<std::size_t>(index)];
}

void PageControl::setActivePage(TabSheet* page) {
  // A sheet of another control is ignored, which leaves the active page unchanged.
  if (page && page->pageControl() != this) return;
  activePage_ = page;
  // A null page hides every sheet.
  for (TabSheet* sheet : pages()) sheet->setVisible(sheet == page);
}

void PageControl::setActivePageIndex(int index) {
  const auto all = pages();
  setActivePage(index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr);
}

void PageControl::userSelectPage(int index) {
  // Out-of-range tabs and the tab already active are ignored, so onChange runs only for a real
  // change.
  if (!effectivelyEnabled() || index < 0 || index >= pageCount() || index == activePageIndex()) return;
  dispatchUser([this, index] {
    setActivePageIndex(index);
    fire(onChange, this);
  });
}

}  // namespace kvelbor::platform
