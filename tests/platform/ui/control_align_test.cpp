#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel.h"
#include "test_desktop.h"

namespace kvelbor::platform {
namespace {

struct Bounds {
  int left, top, width, height;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

Bounds boundsOf(const Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }

void PrintTo(const Bounds& b, std::ostream* os) {
  *os << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}

// A form with one control of every alignment, each given bounds that the
// alignment overrides where it decides.
class ControlAlign : public ::testing::Test {
 protected:
  ControlAlign() {
    form.setClientWidth(400);
    form.setClientHeight(300);
    aligned(top1, Align::Top, {5, 5, 10, 20});
    aligned(top2, Align::Top, {5, 5, 10, 30});
    aligned(bottom, Align::Bottom, {5, 5, 10, 25});
    aligned(left, Align::Left, {5, 5, 40, 10});
    aligned(right, Align::Right, {5, 5, 50, 10});
    aligned(client, Align::Client, {5, 5, 10, 10});
    loose.setBounds(7, 8, 9, 10);
  }

  void aligned(Panel& p, Align a, Bounds b) {
    p.setBounds(b.left, b.top, b.width, b.height);
    p.setAlign(a);
  }

  testing::TestDesktop desktop;
  Application app{desktop};
  Form& form = app.createForm<Form>("Form1");
  Panel& top1 = form.make<Panel>("top1");
  Panel& top2 = form.make<Panel>("top2");
  Panel& bottom = form.make<Panel>("bottom");
  Panel& left = form.make<Panel>("left");
  Panel& right = form.make<Panel>("right");
  Panel& client = form.make<Panel>("client");
  Panel& loose = form.make<Panel>("loose");
};

// Top ones stack from the top in creation order, bottom ones from the
// bottom, left and right ones take the height between, the client one the
// rest; an unaligned control keeps its bounds. Every change of the parent's
// size, of an aligned control's size or visibility lays them out again.
TEST_F(ControlAlign, AlignedControlsShareTheParentAndFollowIt) {
  struct Step {
    const char* what;
    std::function<void()> change;
    Bounds top1, top2, bottom, left, right, client;
  };
  const Step steps[] = {
      {"as built", [] {}, {0, 0, 400, 20}, {0, 20, 400, 30}, {0, 275, 400, 25}, {0, 50, 40, 225},
       {350, 50, 50, 225}, {40, 50, 310, 225}},
      {"window larger", [&] { form.setBounds(form.left(), form.top(), 1000, 700); },
       {0, 0, 1000, 20}, {0, 20, 1000, 30}, {0, 675, 1000, 25}, {0, 50, 40, 625}, {950, 50, 50, 625},
       {40, 50, 910, 625}},
      {"window smaller", [&] { form.setBounds(form.left(), form.top(), 200, 120); },
       {0, 0, 200, 20}, {0, 20, 200, 30}, {0, 95, 200, 25}, {0, 50, 40, 45}, {150, 50, 50, 45},
       {40, 50, 110, 45}},
      {"first top one hidden", [&] { top1.setVisible(false); },
       {0, 0, 200, 20}, {0, 0, 200, 30}, {0, 95, 200, 25}, {0, 30, 40, 65}, {150, 30, 50, 65},
       {40, 30, 110, 65}},
      {"bottom one taller", [&] { bottom.setHeight(40); },
       {0, 0, 200, 20}, {0, 0, 200, 30}, {0, 80, 200, 40}, {0, 30, 40, 50}, {150, 30, 50, 50},
       {40, 30, 110, 50}},
      {"first top one shown again", [&] { top1.setVisible(true); },
       {0, 0, 200, 20}, {0, 20, 200, 30}, {0, 80, 200, 40}, {0, 50, 40, 30}, {150, 50, 50, 30},
       {40, 50, 110, 30}},
      {"moving an aligned one puts it back", [&] { top2.setBounds(60, 70, 80, 30); },
       {0, 0, 200, 20}, {0, 20, 200, 30}, {0, 80, 200, 40}, {0, 50, 40, 30}, {150, 50, 50, 30},
       {40, 50, 110, 30}},
      {"too small for all", [&] { form.setBounds(form.left(), form.top(), 60, 70); },
       {0, 0, 60, 20}, {0, 20, 60, 30}, {0, 30, 60, 40}, {0, 50, 40, 0}, {10, 50, 50, 0}, {40, 50, 0, 0}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    EXPECT_EQ(boundsOf(top1), s.top1);
    EXPECT_EQ(boundsOf(top2), s.top2);
    EXPECT_EQ(boundsOf(bottom), s.bottom);
    EXPECT_EQ(boundsOf(left), s.left);
    EXPECT_EQ(boundsOf(right), s.right);
    EXPECT_EQ(boundsOf(client), s.client);
    EXPECT_EQ(boundsOf(loose), (Bounds{7, 8, 9, 10}));
  }
}

// A client-aligned control's own aligned children follow it when its parent
// changes size; a form with a wider content aligns across the content.
TEST_F(ControlAlign, NestedAndScrolledAreasFollow) {
  Panel& strip = client.make<Panel>("strip");
  strip.setHeight(15);
  strip.setAlign(Align::Top);
  Panel& fill = client.make<Panel>("fill");
  fill.setAlign(Align::Client);
  EXPECT_EQ(boundsOf(strip), (Bounds{0, 0, 310, 15}));
  EXPECT_EQ(boundsOf(fill), (Bounds{0, 15, 310, 210}));

  form.setClientHeight(500);
  EXPECT_EQ(boundsOf(fill), (Bounds{0, 15, 310, 410}));

  form.setScrollWidth(2190);
  EXPECT_EQ(boundsOf(top1), (Bounds{0, 0, 2190, 20}));
  EXPECT_EQ(boundsOf(strip), (Bounds{0, 0, 2100, 15}));
  form.setClientWidth(2500);  // a window wider than the content
  EXPECT_EQ(boundsOf(top1), (Bounds{0, 0, 2500, 20}));

  // A control taken out of alignment keeps where it stands.
  top2.setAlign(Align::None);
  form.setClientWidth(800);
  EXPECT_EQ(boundsOf(top2), (Bounds{0, 20, 2500, 30}));
  EXPECT_EQ(boundsOf(left), (Bounds{0, 20, 40, 455}));
}

// An anchored control keeps its distance to the anchored edges of its
// parent, through an aligned parent's layout too; a form's anchored control
// follows the client area, not a wider content.
TEST_F(ControlAlign, AnchoredControlsFollowTheirParentsEdges) {
  Panel& stretched = top2.make<Panel>("stretched");  // in a top-aligned parent
  stretched.setBounds(0, 3, 390, 19);
  stretched.setAnchors({.right = true});
  Panel& cover = form.make<Panel>("cover");
  cover.setBounds(0, 0, 400, 300);
  cover.setAnchors({.right = true, .bottom = true});
  form.setScrollWidth(2190);
  struct Step {
    const char* what;
    int width, height;
    Bounds stretched, cover;
  };
  const Step steps[] = {
      {"wider than the content", 3000, 500, {0, 3, 2990, 19}, {0, 0, 3000, 500}},
      {"narrower than the content", 700, 450, {0, 3, 2180, 19}, {0, 0, 700, 450}},
      {"next to nothing", 0, 0, {0, 3, 2180, 19}, {0, 0, 0, 0}},
      {"back", 400, 300, {0, 3, 2180, 19}, {0, 0, 400, 300}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    form.setBounds(form.left(), form.top(), s.width, s.height);
    EXPECT_EQ(boundsOf(stretched), s.stretched);
    EXPECT_EQ(boundsOf(cover), s.cover);
    EXPECT_EQ(boundsOf(loose), (Bounds{7, 8, 9, 10}));
  }
}

// A right click opens the pop-up menu of the control, or of its nearest
// parent that has one, while that one takes input.
TEST_F(ControlAlign, RightClickOffersTheNearestPopupMenu) {
  form.show();
  Panel& inner = top1.make<Panel>("inner");
  PopupMenu& menu = form.make<PopupMenu>("panely");

  inner.userRightClick();  // no menu anywhere: nothing
  EXPECT_TRUE(desktop.popups.empty());

  top1.setPopupMenu(&menu);
  inner.setEnabled(false);  // a disabled header still offers its parent's menu
  inner.userRightClick();
  top1.userRightClick();
  ASSERT_EQ(desktop.popups.size(), 2u);
  EXPECT_EQ(desktop.popups[0], std::make_pair(&menu, static_cast<Control*>(&inner)));
  EXPECT_EQ(desktop.popups[1], std::make_pair(&menu, static_cast<Control*>(&top1)));

  top1.setEnabled(false);
  inner.userRightClick();
  top1.userRightClick();
  EXPECT_EQ(desktop.popups.size(), 2u);
  top2.userRightClick();  // a sibling has none of its own
  EXPECT_EQ(desktop.popups.size(), 2u);
}

}  // namespace
}  // namespace kvelbor::platform
