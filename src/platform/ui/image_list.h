#pragma once

#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace kvelbor::platform {

// Pictures of 16 x 16 pixels by index, as menus and tool bars show them. The
// pictures are resource paths the desktop draws. Menus and tool bars switch
// between lists that keep the same indices; an empty list shows no pictures.
class ImageList : public Component {
 public:
  explicit ImageList(std::string name = {}) : Component(std::move(name)) {}

  static constexpr int width = 16;
  static constexpr int height = 16;

  // Appends a picture and returns its index.
  int add(std::string picture);
  int count() const { return static_cast<int>(pictures_.size()); }
  // The picture at index, or "" when there is none (nothing is drawn).
  std::string picture(int index) const;
  void clear() { pictures_.clear(); }

 private:
  std::vector<std::string> pictures_;
};

}  // namespace kvelbor::platform
