#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "platform/ui/font.h"

class QCheckBox;
class QListWidget;
class QSpinBox;

namespace kvelbor::desktop {

// The font dialog: a family list, bold, italic and a size. Underline,
// strike-out, colour and character set pass through unchanged, and the family
// stays as given (installed or not, and listed either way) unless the user
// picks another one.
class FontChooser : public QDialog {
 public:
  FontChooser(const platform::Font& font, const std::vector<std::string>& families,
              QWidget* parent = nullptr);

  // The chosen font: the given one with the user's choices applied.
  platform::Font font() const;

  QListWidget& familyList() { return *families_; }
  QCheckBox& boldBox() { return *bold_; }
  QCheckBox& italicBox() { return *italic_; }
  QSpinBox& sizeBox() { return *size_; }

 private:
  platform::Font font_;
  QListWidget* families_;
  QCheckBox* bold_;
  QCheckBox* italic_;
  QSpinBox* size_;
};

}  // namespace kvelbor::desktop
