#pragma once

#include <string>
#include <vector>

#include "platform/ui/color.h"

namespace kvelbor::platform {

enum FontStyle : int {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};

// A font by name, as stored in the settings files. The name is kept even when
// no such family is installed; only drawing substitutes.
class Font {
 public:
  const std::string& name() const { return name_; }
  // An empty name leaves the name unchanged; a longer name keeps its first 31 characters.
  void setName(const std::string& name);
  int size() const { return size_; }  // points; 0 draws at the enclosing default
  void setSize(int points) { size_ = points; }
  int style() const { return style_; }  // FontStyle bits
  void setStyle(int style) { style_ = style; }
  bool bold() const { return (style_ & fsBold) != 0; }
  bool italic() const { return (style_ & fsItalic) != 0; }
  bool underline() const { return (style_ & fsUnderline) != 0; }
  bool strikeOut() const { return (style_ & fsStrikeOut) != 0; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  int charset() const { return charset_; }
  void setCharset(int charset) { charset_ = charset; }

  friend bool operator==(const Font&, const Font&) = default;

 private:
  std::string name_ = "MS Sans Serif";
  int size_ = 8;
  int style_ = 0;
  Color color_ = clWindowText;
  int charset_ = 1;
};

// The families a font list offers: the installed ones, sorted without regard
// to case, and the stored name among them at its place in their order when
// it is not one of them (a font not installed here, as a document or the
// settings may name it), so the list shows the font in force either way.
std::vector<std::string> familiesWith(std::vector<std::string> families, const std::string& name);

}  // namespace kvelbor::platform
