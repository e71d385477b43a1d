#include "desktop/builtin_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string_view>

#include "journal/icon_pictures.h"

namespace kvelbor::desktop {
namespace {

constexpr int pictureSize = 16;

// The colours of a set, by the part of a picture they paint.
struct Palette {
  QColor ink;    // outlines and letters
  QColor paper;  // sheets and details cut out of a shape
  QColor line;   // text lines on a sheet
  QColor glass;  // lens of the magnifier
  QColor light;  // soft fills: folder front, coin face
  QColor metal;  // printer, shutter, gear, bin
  QColor green;
  QColor red;
  QColor blue;
  QColor gold;
};

// Set 1 paints in colour; set 2 is flat, in one dark blue ink, white and a
// pale tint of that ink.
const Palette& paletteOf(int set) {
  static const Palette colour{.ink = QColor(0x26, 0x2a, 0x30),
                              .paper = QColor(0xff, 0xff, 0xff),
                              .line = QColor(0x8d, 0x97, 0xa8),
                              .glass = QColor(0xc8, 0xe4, 0xff),
                              .light = QColor(0xff, 0xe3, 0x8a),
                              .metal = QColor(0xa9, 0xb3, 0xbe),
                              .green = QColor(0x2f, 0x9e, 0x44),
                              .red = QColor(0xd9, 0x34, 0x2b),
                              .blue = QColor(0x2f, 0x6f, 0xd0),
                              .gold = QColor(0xe9, 0xa8, 0x20)};
  static const QColor ink(0x1d, 0x3a, 0x5f);
  static const QColor tint(0xbc, 0xcf, 0xe4);
  static const QColor white(0xff, 0xff, 0xff);
  static const Palette flat{.ink = ink,
                            .paper = white,
                            .line = ink,
                            .glass = white,
                            .light = white,
                            .metal = tint,
                            .green = ink,
                            .red = ink,
                            .blue = ink,
                            .gold = tint};
  return set == 1 ? colour : flat;
}

// What the drawing helpers paint on and with.
struct Canvas {
  QPainter& p;
  const Palette& c;
};

QPen pen(const QColor& colour, qreal width, Qt::PenCapStyle cap = Qt::FlatCap) {
  return QPen(colour, width, Qt::SolidLine, cap, Qt::MiterJoin);
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

// A shape filled with `fill` and outlined in ink.
void shape(Canvas& k, const QPainterPath& path, const QColor& fill) {
  k.p.setPen(pen(k.c.ink, 1));
  k.p.setBrush(fill);
  k.p.drawPath(path);
}

// An outlined box covering the pixels x..x+w-1, y..y+h-1.
void box(Canvas& k, qreal x, qreal y, qreal w, qreal h, const QColor& fill) {
  QPainterPath path;
  path.addRect(x + 0.5, y + 0.5, w - 1, h - 1);
  shape(k, path, fill);
}

void bar(Canvas& k, qreal x, qreal y, qreal w, qreal h, const QColor& fill) { k.p.fillRect(QRectF(x, y, w, h), fill); }

void line(Canvas& k, QPointF a, QPointF b, const QColor& colour, qreal width = 1, Qt::PenCapStyle cap = Qt::FlatCap) {
  k.p.setPen(pen(colour, width, cap));
  k.p.drawLine(a, b);
}

void disc(Canvas& k, QPointF centre, qreal r, const QColor& fill) {
  QPainterPath path;
  path.addEllipse(centre, r, r);
  shape(k, path, fill);
}

// A sheet with its top right corner folded.
void page(Canvas& k, qreal x, qreal y, qreal w, qreal h) {
  const qreal l = x + 0.5, t = y + 0.5, r = x + w - 0.5, b = y + h - 0.5;
  shape(k, polygon({{l, t}, {r - 4, t}, {r, t + 4}, {r, b}, {l, b}}), k.c.paper);
  QPainterPath fold;
  fold.moveTo(r - 4, t);
  fold.lineTo(r - 4, t + 4);
  fold.lineTo(r, t + 4);
  k.p.strokePath(fold, pen(k.c.ink, 1));
}

// `count` one-pixel text lines `step` pixels apart, the first on pixel row y.
void textLines(Canvas& k, qreal x, qreal y, qreal w, int count, qreal step = 2) {
  for (int i = 0; i < count; ++i) line(k, {x, y + 0.5 + i * step}, {x + w, y + 0.5 + i * step}, k.c.line);
}

// A stroke laid over another picture, set apart from it by a paper rim.
void mark(Canvas& k, const QPainterPath& path, const QColor& colour) {
  k.p.strokePath(path, pen(k.c.paper, 4, Qt::SquareCap));
  k.p.strokePath(path, pen(colour, 2, Qt::SquareCap));
}

void plus(Canvas& k, qreal cx, qreal cy, const QColor& colour) {
  QPainterPath path;
  path.moveTo(cx - 2, cy);
  path.lineTo(cx + 2, cy);
  path.moveTo(cx, cy - 2);
  path.lineTo(cx, cy + 2);
  mark(k, path, colour);
}

void cross(Canvas& k, qreal cx, qreal cy) {
  QPainterPath path;
  path.moveTo(cx - 2, cy - 2);
  path.lineTo(cx + 2, cy + 2);
  path.moveTo(cx + 2, cy - 2);
  path.lineTo(cx - 2, cy + 2);
  mark(k, path, k.c.red);
}

// A two pixels wide arrow from `from` to the tip `to`, with a paper rim.
void arrow(Canvas& k, QPointF from, QPointF to, const QColor& colour, qreal head = 3.5) {
  const QPointF d = to - from;
  const QPointF u = d / std::hypot(d.x(), d.y());
  const QPointF n(-u.y(), u.x());
  const QPointF base = to - u * head;
  QPainterPath shaft;
  shaft.moveTo(from);
  shaft.lineTo(base);
  const QPainterPath tip = polygon({to, base + n * head, base - n * head});
  k.p.strokePath(shaft, pen(k.c.paper, 4));
  k.p.strokePath(tip, pen(k.c.paper, 2));
  k.p.strokePath(shaft, pen(colour, 2));
  k.p.fillPath(tip, colour);
}

// A pencil lying at 45 degrees, its point at `tip`, `length` long.
void pencil(Canvas& k, QPointF tip, qreal length = 11) {
  k.p.save();
  k.p.translate(tip);
  k.p.rotate(-45);
  k.p.strokePath(polygon({{0, 0}, {3.5, -2}, {length, -2}, {length, 2}, {3.5, 2}}), pen(k.c.paper, 3));
  shape(k, polygon({{0, 0}, {3.5, -2}, {length - 2, -2}, {length - 2, 2}, {3.5, 2}}), k.c.gold);
  shape(k, polygon({{0, 0}, {3.5, -2}, {3.5, 2}}), k.c.paper);
  shape(k, polygon({{length - 2, -2}, {length, -2}, {length, 2}, {length - 2, 2}}), k.c.red);
  k.p.restore();
}

void magnifier(Canvas& k, QPointF centre, qreal r) {
  const QPointF rim = centre + QPointF(r, r) * 0.7;
  line(k, rim, rim + QPointF(3.2, 3.2), k.c.ink, 2.6, Qt::RoundCap);
  QPainterPath lens;
  lens.addEllipse(centre, r, r);
  k.p.setPen(pen(k.c.ink, 1.5));
  k.p.setBrush(k.c.glass);
  k.p.drawPath(lens);
}

void floppy(Canvas& k, int x, int y, int s) {
  const qreal l = x + 0.5, t = y + 0.5, r = x + s - 0.5, b = y + s - 0.5;
  shape(k, polygon({{l, t}, {r - 2, t}, {r, t + 2}, {r, b}, {l, b}}), k.c.blue);
  const int part = s / 2 - 1;
  box(k, x + 3, y, s - 6, part, k.c.metal);
  bar(k, x + s - 6, y + 1, 2, part - 2, k.c.ink);
  box(k, x + 2, y + s - part, s - 4, part + 1, k.c.paper);
  textLines(k, x + 4, y + s - part + 2, s - 8, 2);
}

// A small table: a coloured heading row over rows and a column line.
void records(Canvas& k, qreal x, qreal y) {
  box(k, x, y, 12, 11, k.c.paper);
  bar(k, x + 1, y + 1, 10, 3, k.c.blue);
  textLines(k, x + 1, y + 6, 10, 2, 2);
  line(k, {x + 4.5, y + 4}, {x + 4.5, y + 10}, k.c.line);
}

void coin(Canvas& k, QPointF centre, qreal r) {
  disc(k, centre, r, k.c.gold);
  QPainterPath face;
  face.addEllipse(centre, r - 1.7, r - 1.7);
  k.p.strokePath(face, pen(k.c.light, 1));
}

// Paints `glyph` in paper on a disc of the given colour.
template <typename Glyph>
void badge(Canvas& k, QPointF centre, qreal r, const QColor& fill, Glyph glyph) {
  disc(k, centre, r, fill);
  k.p.save();
  k.p.translate(centre);
  k.p.scale(r / 7, r / 7);
  glyph();
  k.p.restore();
}

// The glyphs of a badge, drawn about (0, 0) for a disc of radius 7.
void infoGlyph(Canvas& k) {
  k.p.setPen(Qt::NoPen);
  k.p.setBrush(k.c.paper);
  k.p.drawEllipse(QPointF(0, -3.6), 1.5, 1.5);
  k.p.drawRect(QRectF(-1.25, -1, 2.5, 6));
}

void questionGlyph(Canvas& k) {
  QPainterPath hook;
  hook.moveTo(-2.6, -2.2);
  hook.arcTo(QRectF(-2.6, -5, 5.2, 5.2), 180, -250);
  hook.quadTo(0, -0.6, 0, 1.4);
  k.p.strokePath(hook, pen(k.c.paper, 2.4));
  k.p.setPen(Qt::NoPen);
  k.p.setBrush(k.c.paper);
  k.p.drawEllipse(QPointF(0, 4.1), 1.4, 1.4);
}

// Letters of the format bar, two pixels thick.
void letter(Canvas& k, const QPainterPath& path) { k.p.strokePath(path, pen(k.c.ink, 2.2, Qt::SquareCap)); }

// Lines of a paragraph: -1 flush left, 0 centred, 1 flush right.
void alignment(Canvas& k, int side) {
  constexpr std::array<int, 5> widths{12, 8, 12, 6, 10};
  for (int i = 0; i < 5; ++i) {
    const int w = widths[static_cast<std::size_t>(i)];
    const int x = side < 0 ? 2 : side > 0 ? 14 - w : 8 - w / 2;
    bar(k, x, 2 + i * 3, w, 1.6, k.c.ink);
  }
}

// A star of four long, thin points.
QPainterPath star(QPointF c, qreal outer, qreal inner) {
  return polygon({c + QPointF(0, -outer), c + QPointF(inner, -inner), c + QPointF(outer, 0), c + QPointF(inner, inner),
                  c + QPointF(0, outer), c + QPointF(-inner, inner), c + QPointF(-outer, 0), c + QPointF(-inner, -inner)});
}

QPainterPath gear(QPointF c, qreal outer, qreal inner, int teeth, qreal hole) {
  QPolygonF points;
  const auto at = [&](qreal angle, qreal r) { return c + QPointF(std::cos(angle), std::sin(angle)) * r; };
  const qreal half = std::numbers::pi / teeth;
  for (int i = 0; i < teeth; ++i) {
    const qreal a = 2 * half * i;
    points << at(a - half * 0.95, inner) << at(a - half * 0.45, outer) << at(a + half * 0.45, outer)
           << at(a + half * 0.95, inner);
  }
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  path.addEllipse(c, hole, hole);
  return path;
}

using Painter = void (*)(Canvas&);

// The pictures, by number; each number is one command's picture in both sets.
constexpr std::array<Painter, iconSetPictureCount> pictures{
    [](Canvas& k) {  // 0: donation, a pile of coins
      for (int i = 0; i < 3; ++i) box(k, 1, 13 - 3 * i, 9, 3, k.c.gold);
      coin(k, {10.5, 6.5}, 5);
    },
    [](Canvas& k) {  // 1: new record
      records(k, 0, 1);
      plus(k, 12, 12, k.c.green);
    },
    [](Canvas& k) {  // 2: edit record
      records(k, 0, 1);
      pencil(k, {6.5, 15.5}, 12);
    },
    [](Canvas& k) {  // 3: delete record
      records(k, 0, 1);
      cross(k, 12, 12);
    },
    [](Canvas& k) {  // 4: delete all records
      records(k, 4, 0);
      records(k, 0, 4);
      cross(k, 12, 12);
    },
    [](Canvas& k) {  // 5: exchange data
      arrow(k, {1, 5}, {15, 5}, k.c.green);
      arrow(k, {15, 11}, {1, 11}, k.c.blue);
    },
    [](Canvas& k) {  // 6: move records
      records(k, 0, 2);
      arrow(k, {13, 8}, {13, 0.5}, k.c.green, 2.8);
      arrow(k, {13, 8}, {13, 15.5}, k.c.green, 2.8);
    },
    [](Canvas& k) { magnifier(k, {6.5, 6.5}, 5); },  // 7: search
    [](Canvas& k) {                                  // 8: new blank sheet
      page(k, 1, 0, 12, 16);
      shape(k, star({11.5, 11.5}, 4.5, 1.3), k.c.gold);
    },
    [](Canvas& k) {  // 9: open
      shape(k, polygon({{0.5, 2.5}, {5.5, 2.5}, {7, 4.5}, {13.5, 4.5}, {13.5, 13.5}, {0.5, 13.5}}), k.c.gold);
      shape(k, polygon({{3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}, {0.5, 13.5}}), k.c.light);
    },
    [](Canvas& k) { floppy(k, 1, 1, 14); },  // 10: save
    [](Canvas& k) {                          // 11: save as
      floppy(k, 0, 0, 13);
      pencil(k, {7.5, 15.5}, 11);
    },
    [](Canvas& k) {  // 12: page layout, a sheet with its margins
      page(k, 1, 0, 14, 16);
      k.p.setPen(QPen(k.c.blue, 1, Qt::DotLine));
      k.p.setBrush(Qt::NoBrush);
      k.p.drawRect(QRectF(3.5, 3.5, 8, 10));
      textLines(k, 5, 6, 5, 3, 2);
    },
    [](Canvas& k) {  // 13: print preview
      page(k, 0, 0, 12, 15);
      textLines(k, 2, 6, 7, 4);
      magnifier(k, {9.5, 9.5}, 3.5);
    },
    [](Canvas& k) {  // 14: print
      box(k, 4, 1, 8, 6, k.c.paper);
      box(k, 1, 5, 14, 7, k.c.metal);
      bar(k, 12, 7, 2, 1, k.c.green);
      box(k, 4, 9, 8, 7, k.c.paper);
      textLines(k, 5, 11, 6, 2);
    },
    [](Canvas& k) {  // 15: quit, out through an open door
      box(k, 1, 1, 9, 15, k.c.ink);
      shape(k, polygon({{1.5, 1.5}, {6.5, 3.5}, {6.5, 15.5}, {1.5, 15.5}}), k.c.gold);
      arrow(k, {6, 9}, {15.5, 9}, k.c.red);
    },
    [](Canvas& k) {  // 16: delete, a waste bin
      shape(k, polygon({{3.5, 4.5}, {12.5, 4.5}, {11.5, 15.5}, {4.5, 15.5}}), k.c.metal);
      for (qreal x : {6.5, 8.5, 10.5}) line(k, {x - 0.3 * (x - 8.5), 6.5}, {x - 0.2 * (x - 8.5), 13.5}, k.c.ink);
      box(k, 1, 2, 14, 3, k.c.metal);
      box(k, 6, 0, 4, 3, k.c.metal);
    },
    [](Canvas& k) { shape(k, gear({8, 8}, 7.5, 5.3, 8, 2.2), k.c.metal); },  // 17: program settings
    [](Canvas& k) { badge(k, {8, 8}, 7.5, k.c.blue, [&] { questionGlyph(k); }); },  // 18: help topics
    [](Canvas& k) {                                                                   // 19: send a message
      box(k, 0, 3, 16, 11, k.c.light);
      QPainterPath flap;
      flap.moveTo(0.5, 3.5);
      flap.lineTo(8, 9.5);
      flap.lineTo(15.5, 3.5);
      k.p.strokePath(flap, pen(k.c.ink, 1));
    },
    [](Canvas& k) { badge(k, {8, 8}, 7.5, k.c.blue, [&] { infoGlyph(k); }); },  // 20: about the program
    [](Canvas& k) {                                                               // 21: web page, a globe
      disc(k, {7.5, 7.5}, 7, k.c.blue);
      QPainterPath meridians;
      meridians.addEllipse(QPointF(7.5, 7.5), 3, 7);
      for (qreal at : {4.5, 7.5, 10.5}) {
        const qreal half = std::sqrt(49 - (at - 7.5) * (at - 7.5));
        meridians.moveTo(7.5 - half, at);
        meridians.lineTo(7.5 + half, at);
      }
      meridians.moveTo(7.5, 0.5);
      meridians.lineTo(7.5, 14.5);
      k.p.strokePath(meridians, pen(k.c.glass, 1));
      disc(k, {7.5, 7.5}, 7, Qt::transparent);
    },
    [](Canvas& k) { alignment(k, -1); },  // 22: align left
    [](Canvas& k) { alignment(k, 1); },   // 23: align right
    [](Canvas& k) { alignment(k, 0); },   // 24: align centre
    [](Canvas& k) {                       // 25: bold
      QPainterPath b;
      b.moveTo(5, 2.5);
      b.lineTo(5, 13.5);
      b.moveTo(5, 2.5);
      b.lineTo(8.5, 2.5);
      b.arcTo(QRectF(6, 2.5, 5, 5), 90, -180);
      b.lineTo(5, 7.5);
      b.moveTo(5, 7.5);
      b.lineTo(9, 7.5);
      b.arcTo(QRectF(6.5, 7.5, 6, 6), 90, -180);
      b.lineTo(5, 13.5);
      letter(k, b);
    },
    [](Canvas& k) {  // 26: italic
      QPainterPath i;
      i.moveTo(10, 3);
      i.lineTo(6, 13);
      i.moveTo(7.5, 2.5);
      i.lineTo(12.5, 2.5);
      i.moveTo(3.5, 13.5);
      i.lineTo(8.5, 13.5);
      letter(k, i);
    },
    [](Canvas& k) {  // 27: underline
      QPainterPath u;
      u.moveTo(4.5, 2);
      u.lineTo(4.5, 8);
      u.arcTo(QRectF(4.5, 4.5, 7, 7), 180, 180);
      u.lineTo(11.5, 2);
      letter(k, u);
      bar(k, 2, 14, 12, 1.6, k.c.ink);
    },
    [](Canvas& k) {  // 28: chart
      box(k, 2, 8, 4, 7, k.c.red);
      box(k, 7, 3, 4, 12, k.c.green);
      box(k, 12, 6, 4, 9, k.c.blue);
      line(k, {0.5, 1}, {0.5, 15.5}, k.c.ink);
      line(k, {0, 15.5}, {16, 15.5}, k.c.ink);
    },
    [](Canvas& k) {  // 29: overview of amounts for a period, a calendar and a coin
      box(k, 0, 2, 15, 13, k.c.paper);
      bar(k, 1, 3, 13, 3, k.c.red);
      for (qreal x : {3.5, 11.5}) line(k, {x, 0.5}, {x, 4.5}, k.c.ink, 1.4, Qt::RoundCap);
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) bar(k, 2 + col * 3, 7 + row * 2.5, 2, 1.5, k.c.line);
      k.p.setPen(pen(k.c.paper, 2));
      k.p.setBrush(Qt::NoBrush);
      k.p.drawEllipse(QPointF(11.5, 11.5), 4.2, 4.2);
      coin(k, {11.5, 11.5}, 4);
    },
    [](Canvas& k) {  // 30: password, a padlock
      QPainterPath shackle;
      shackle.moveTo(5, 8);
      shackle.lineTo(5, 5);
      shackle.arcTo(QRectF(5, 1.5, 6, 7), 180, -180);
      shackle.lineTo(11, 8);
      k.p.strokePath(shackle, pen(k.c.ink, 3.2));
      k.p.strokePath(shackle, pen(k.c.metal, 1.2));
      box(k, 2, 7, 12, 9, k.c.gold);
      disc(k, {8, 10.5}, 1, k.c.ink);
      line(k, {8, 11}, {8, 13.5}, k.c.ink, 1.5);
    },
    [](Canvas& k) {  // 31: export to a spreadsheet
      box(k, 4, 1, 12, 14, k.c.paper);
      bar(k, 5, 2, 10, 3, k.c.green);
      for (qreal x : {8.5, 12.5}) line(k, {x, 5}, {x, 14}, k.c.green);
      for (qreal y : {7.5, 10.5}) line(k, {5, y}, {15, y}, k.c.green);
      arrow(k, {0, 11}, {9, 11}, k.c.blue);
    },
    [](Canvas& k) {  // 32: send to a diskette
      floppy(k, 5, 4, 11);
      arrow(k, {0.5, 1}, {6.5, 7}, k.c.green);
    },
    [](Canvas& k) {  // 33: text editor
      page(k, 0, 0, 13, 16);
      textLines(k, 2, 6, 8, 4);
      pencil(k, {7.5, 15.5}, 11);
    },
    [](Canvas& k) {  // 34: cash voucher, a torn-off receipt of income and expense
      QPainterPath receipt = polygon({{2.5, 0.5}, {13.5, 0.5}, {13.5, 14}, {12, 15.5}, {10, 14}, {8, 15.5}, {6, 14},
                                      {4, 15.5}, {2.5, 14}});
      shape(k, receipt, k.c.paper);
      bar(k, 4, 4, 3, 1, k.c.green);
      bar(k, 5, 3, 1, 3, k.c.green);
      bar(k, 4, 8, 3, 1, k.c.red);
      textLines(k, 8, 4, 4, 2, 4);
      line(k, {4, 11.5}, {12, 11.5}, k.c.ink);
    },
    [](Canvas& k) {  // 35: listing
      page(k, 1, 0, 14, 16);
      for (int row = 0; row < 3; ++row) {
        bar(k, 3, 5 + row * 3.5, 2, 2, k.c.blue);
        textLines(k, 6, 5 + row * 3.5, 6, 1);
      }
    },
    [](Canvas& k) {  // 36: file information
      page(k, 0, 0, 12, 15);
      textLines(k, 2, 6, 7, 3);
      badge(k, {11.5, 11.5}, 4.5, k.c.blue, [&] { infoGlyph(k); });
    },
};

struct Named {
  int set;
  int number;
};

// The set and number of a resource path "icons/setS/NN.png", S one digit and
// NN two; nothing for any other path.
std::optional<Named> namedPicture(std::string_view path) {
  constexpr std::string_view head = "icons/set", tail = ".png";
  constexpr std::size_t at = head.size();
  if (path.size() != at + 4 + tail.size() || !path.starts_with(head) || !path.ends_with(tail)) return {};
  const auto digit = [&](std::size_t i) { return path[i] >= '0' && path[i] <= '9'; };
  if (!digit(at) || path[at + 1] != '/' || !digit(at + 2) || !digit(at + 3)) return {};
  return Named{path[at] - '0', (path[at + 2] - '0') * 10 + (path[at + 3] - '0')};
}

}  // namespace

QPixmap builtinPixmap(int set, int number, int scale) {
  if ((set != 1 && set != 2) || number < 0 || number >= iconSetPictureCount || scale < 1) return {};
  QPixmap pixmap(pictureSize * scale, pictureSize * scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  Canvas canvas{painter, paletteOf(set)};
  pictures[static_cast<std::size_t>(number)](canvas);
  return pixmap;
}

QPixmap builtinPixmap(const std::string& picture) {
  const std::optional<Named> named = namedPicture(picture);
  return named ? builtinPixmap(named->set, named->number) : QPixmap();
}

QIcon builtinIcon(const std::string& picture) {
  const std::optional<Named> named = namedPicture(picture);
  const QPixmap small = named ? builtinPixmap(named->set, named->number) : QPixmap();
  if (small.isNull()) return {};
  QIcon icon(small);
  icon.addPixmap(builtinPixmap(named->set, named->number, 2));
  return icon;
}

}  // namespace kvelbor::desktop
