// The journal column widths: the spin edits ns1.. laid out over the active
// journal's grid, its header panels, band panels and header area.
#include "main/column_widths.h"
#include "main/main_window.h"
#include "journal/window_fields.h"

namespace kvelbor {

using namespace platform;

void TForm1::nastavsirkusClick(Component*) {
  if (const std::optional<ColumnSet> set = activeColumnSet()) ApplyColumnWidths(*set);
  // For a non-payer the view then shows the journal over the widths just given.
  if (ndph->caption() == journalInfo(Journal::NonPayerTaxBase).ndph) danChange();
}

void TForm1::ApplyColumnWidths(ColumnSet set) {
  const ColumnWidthLayout layout = columnWidthLayout(set, windowSpinReader(*this));
  auto place = [this](const PanelPlacement& p) -> Panel& {
    Panel& panel = namedComponent<Panel>(*this, p.name);
    panel.setLeft(p.left);
    panel.setWidth(p.width);
    return panel;
  };

  StringGrid& journal = namedComponent<StringGrid>(*this, columnSetInfo(set).grid);
  for (std::size_t col = 0; col < layout.gridColumnWidths.size(); ++col)
    journal.setColWidth(static_cast<int>(col), layout.gridColumnWidths[col]);
  for (const PanelPlacement& p : layout.headerPanels) place(p);
  if (layout.showsIncomeBand) panelhl[4]->setVisible(true);
  for (const PanelPlacement& p : layout.bandPanels) {
    // The line along the band's bottom edge spans the band.
    for (Control* child : place(p).children())
      if (auto* line = dynamic_cast<Shape*>(child)) line->setWidth(p.width);
  }
  Panel10->setWidth(layout.headerAreaWidth);
  Panel17->setWidth(layout.headerAreaWidth);
}

}  // namespace kvelbor
