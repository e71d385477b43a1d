/*
 * Checks that buildControls turns a table of ControlDescription rows into controls owned by a
 * form, and that the returned BuiltControls finds them by name and kind. A row's parent is matched
 * by name, ignoring case, against earlier rows and the controls the form already holds. Only the
 * settings a row states replace the kind's defaults. If any row is faulty, the call throws
 * std::invalid_argument naming that row, and the form is left holding only what it had before.
 * Looking up a missing name, or a control of another kind, throws std::logic_error.
 */
#include "platform/ui/control_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panel.h"

namespace kvelbor::platform {
namespace {

// Label1 names its parent in lower case to test the case-blind lookup. Edit1 names no parent, so
// it lands on the form. mesic gives no bounds or caption, so the Label defaults show through.
constexpr ControlDescription kDesign[] = {
    {.kind = ControlKind::Panel,
     .name = "Panel1",
     .bounds = {4, 32, 276, 100},
     .bevelOuter = Bevel::Lowered},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .caption = "Výběr období:",
     .bounds = {8, 10, 90, 13},
     .font = {.style = fsBold, .color = clNavy},
     .parent = "panel1",
     .alignment = Alignment::Right,
     .autoSize = false},
    {.kind = ControlKind::Edit,
     .name = "Edit1",
     .caption = "150,5",
     .bounds = {104, 6, 172, 21},
     .tabOrder = 3,
     .tabStop = false,
     .color = clInfoBk,
     .hint = "Částka",
     .showHint = true,
     .readOnly = true,
     .maxLength = 9},
    {.kind = ControlKind::Button,
     .name = "Button1",
     .caption = "Ok",
     .bounds = {192, 4, 84, 25},
     .font = {.name = "Arial", .size = 10},
     .parent = "Panel1",
     .cursor = Cursor::Hand,
     .isDefault = true},
    {.kind = ControlKind::Label, .name = "mesic", .parent = "Panel1", .visible = false},
};

TEST(ControlBuilder, MakesEveryRowOwnedByTheFormOnItsParentWithItsSettings) {
  Form form("form");
  const BuiltControls built = buildControls(form, kDesign);

  // Five rows give five controls. Index 1 is Label1 because controls() keeps table order, not
  // creation or name order.
  ASSERT_EQ(built.controls().size(), 5u);
  EXPECT_EQ(built.controls()[1], &built.get<Label>("Label1")) << "table order";
  for (Control* c : built.controls()) EXPECT_EQ(c->owner(), &form);

  const Panel& panel = built.get<Panel>("Panel1");
  EXPECT_EQ(panel.parent(), &form);
  EXPECT_EQ(panel.bevelOuter(), Bevel::Lowered);
  EXPECT_EQ(panel.left(), 4);
  EXPECT_EQ(panel.height(), 100);

  const Label& label = built.get<Label>("Label1");
  EXPECT_EQ(label.parent(), &panel) << "the parent is found without regard to case";
  EXPECT_EQ(label.caption(), "Výběr období:");
  EXPECT_EQ(label.width(), 90);
  EXPECT_EQ(label.alignment(), Alignment::Right);
  EXPECT_FALSE(label.autoSize());
  // The label's font sets only style and colour; the following lines check that name and size stay
  // at the defaults of a freshly built Font.
  EXPECT_EQ(label.font().style(), fsBold);
  EXPECT_EQ(label.font().color(), clNavy);
  EXPECT_EQ(label.font().name(), Font().name()) << "a font part left out stays";
  EXPECT_EQ(label.font().size(), Font().size());

  const Edit& edit = built.get<Edit>("Edit1");
  EXPECT_EQ(edit.parent(), &form);
  EXPECT_EQ(edit.text(), "150,5");
  EXPECT_EQ(edit.tabOrder(), 3);
  EXPECT_FALSE(edit.tabStop());
  EXPECT_EQ(edit.color(), clInfoBk);
  EXPECT_EQ(edit.hint(), "Částka");
  EXPECT_TRUE(edit.showHint());
  EXPECT_TRUE(edit.readOnly());
  EXPECT_EQ(edit.maxLength(), 9);

  // Button1 states no tabStop, so the true seen here comes from the Button kind itself.
  const Button& button = built.get<Button>("Button1");
  EXPECT_EQ(button.parent(), &panel);
  EXPECT_TRUE(button.isDefault());
  EXPECT_TRUE(button.tabStop()) << "the kind's own default stays";
  EXPECT_EQ(button.cursor(), Cursor::Hand);
  EXPECT_EQ(button.font().name(), "Arial");
  EXPECT_EQ(button.font().size(), 10);

  const Label& hidden = built.get<Label>("mesic");
  EXPECT_FALSE(hidden.visible());
  const Label plain("plain");
  // The expected size comes from a Label built with no settings, so this holds whatever the Label
  // defaults are.
  EXPECT_EQ(hidden.width(), plain.width()) << "a row without bounds keeps the kind's size";
  EXPECT_EQ(hidden.height(), plain.height());
  EXPECT_EQ(hidden.caption(), "");
}

// Controls the form made before the call count as parents, just like earlier rows.
TEST(ControlBuilder, ParentsMayBeControlsTheOwnerHadAlready) {
  Form form("form");
  Panel& existing = form.make<Panel>("skryteveci");
  const ControlDescription rows[] = {{.kind = ControlKind::Label, .name = "chyba", .parent = "skryteveci"}};
  EXPECT_EQ(buildControls(form, rows).get<Label>("chyba").parent(), &existing);
}

// Each faulty row sits between a valid Label1 and a Panel2, in a form that already holds Timer1,
// which is not a control. So "parent made later" points forward to Panel2, and the two duplicates
// clash by case alone: LABEL1 with Label1, and timer1 with Timer1.
TEST(ControlBuilder, AFaultyTableMakesNothingAndNamesTheRow) {
  struct Case {
    const char* what;
    ControlDescription faulty;
  };
  const Case cases[] = {
      {"unknown parent", {.kind = ControlKind::Label, .name = "Label9", .parent = "Panel9"}},
      {"parent made later", {.kind = ControlKind::Label, .name = "Label9", .parent = "Panel2"}},
      {"parent not a control", {.kind = ControlKind::Label, .name = "Label9", .parent = "Timer1"}},
      {"duplicate in the table", {.kind = ControlKind::Edit, .name = "LABEL1"}},
      {"duplicate of the owner's", {.kind = ControlKind::Edit, .name = "timer1"}},
      {"no name", {.kind = ControlKind::Edit}},
      {"setting of another kind", {.kind = ControlKind::Label, .name = "Label9", .bevelOuter = Bevel::None}},
      {"caption of a kind without one", {.kind = ControlKind::ListBox, .name = "ListBox9", .caption = "x"}},
      {"no such kind", {.kind = static_cast<ControlKind>(-1), .name = "Label9"}},
  };
  for (const Case& c : cases) {
    Form form("form");
    form.make<Component>("Timer1");
    const ControlDescription rows[] = {
        {.kind = ControlKind::Label, .name = "Label1"},
        c.faulty,
        {.kind = ControlKind::Panel, .name = "Panel2"},
    };
    try {
      buildControls(form, rows);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::invalid_argument& e) {
      // The message must contain "control " followed by the row's name. For the nameless row, only
      // "control " is required.
      const std::string name = c.faulty.name.empty() ? "" : std::string(c.faulty.name);
      EXPECT_NE(std::string(e.what()).find("control " + name), std::string::npos) << c.what << ": " << e.what();
    }
    // Only Timer1 remains, so Label1, built from the row before the faulty one, was not left on
    // the form.
    EXPECT_EQ(form.components().size(), 1u) << c.what << ": nothing is made";
  }
}

TEST(ControlBuilder, LookingUpAMissingControlOrOneOfAnotherKindIsAFault) {
  Form form("form");
  const BuiltControls built = buildControls(form, kDesign);
  // Label1 exists but is a Label, so asking for an Edit throws. Label7 is absent from the table,
  // so even the untyped get throws.
  EXPECT_THROW(built.get<Edit>("Label1"), std::logic_error);
  EXPECT_THROW(built.get("Label7"), std::logic_error);
  Label* field = nullptr;
  // bind writes the found control's address into a typed pointer; it is the same object that get
  // returns.
  built.bind(field, "mesic");
  EXPECT_EQ(field, &built.get<Label>("mesic"));
}

}  // namespace
}  // namespace kvelbor::platform
