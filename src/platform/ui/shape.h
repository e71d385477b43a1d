#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

enum class ShapeKind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

// A drawn shape or colour swatch. It holds its brush and pen colours and has
// no behaviour of its own.
class Shape : public Control {
 public:
  explicit Shape(std::string name = {}) : Control(std::move(name)) { setBounds(0, 0, 65, 65); }

  ShapeKind shape() const { return shape_; }
  void setShape(ShapeKind s) { shape_ = s; }
  Color brushColor() const { return brushColor_; }
  void setBrushColor(Color c) { brushColor_ = c; }
  Color penColor() const { return penColor_; }
  void setPenColor(Color c) { penColor_ = c; }
  int penWidth() const { return penWidth_; }
  void setPenWidth(int w) { penWidth_ = w; }
  bool drawnOnParent() const override { return true; }

 private:
  ShapeKind shape_ = ShapeKind::Rectangle;
  Color brushColor_ = clWhite;
  Color penColor_ = clBlack;
  int penWidth_ = 1;
};

}  // namespace kvelbor::platform
