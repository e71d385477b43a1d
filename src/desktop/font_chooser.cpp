/*
 * Builds a font dialog from a family list, where each family is drawn in its own face, and from
 * bold, italic and size controls, all set from the given font. Nothing is written back while the
 * dialog is open: font() reads the widgets afterwards and applies them to a copy of the font it
 * was given.
 */
#include "desktop/font_chooser.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "desktop/font_substitution.h"

namespace kvelbor::desktop {

FontChooser::FontChooser(const platform::Font& font, const std::vector<std::string>& families,
                         QWidget* parent)
    : QDialog(parent),
      font_(font),
      families_(new QListWidget(this)),
      bold_(new QCheckBox(QStringLiteral("&Tučné"), this)),
      italic_(new QCheckBox(QStringLiteral("&Kurzíva"), this)),
      size_(new QSpinBox(this)) {
  setWindowTitle(QStringLiteral("Písmo"));
  const QString current = QString::fromStdString(font.name());
  // A family that is not installed here is listed too, so the list opens on it.
  const auto same = [&](const std::string& family) {
    return QString::fromStdString(family).compare(current, Qt::CaseInsensitive) == 0;
  };
  for (const std::string& family : platform::familiesWith(families, font.name())) {
    auto* item = new QListWidgetItem(QString::fromStdString(family), families_);
    platform::Font face;  // each family drawn in its own face
    face.setName(family);
    // The fresh face carries only the name; toQFont draws it at 10 points when its size is not
    // above zero.
    item->setFont(toQFont(face, 10));
    // Compared without case, so the row chosen is whichever spelling the list has; if several rows
    // match, the last one stays current.
    if (same(family)) families_->setCurrentItem(item);
  }
  bold_->setChecked(font.bold());
  italic_->setChecked(font.italic());
  // Zero stays in range, so a stored size of 0 round-trips and is later drawn at toQFont's default
  // size.
  size_->setRange(0, 999);
  size_->setValue(font.size());

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
  // Enter accepts through OK; Storno is not auto-default, so having the focus does not make it
  // take Enter.
  ok->setDefault(true);
  cancel->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double click on a family accepts the dialog as OK does.
  connect(families_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  // The family list under its caption on the left; the style boxes and the
  // size under its caption stacked at the top on the right.
  auto* familyLabel = new QLabel(QStringLiteral("&Písmo:"), this);
  familyLabel->setBuddy(families_);
  auto* sizeLabel = new QLabel(QStringLiteral("&Velikost:"), this);
  sizeLabel->setBuddy(size_);
  auto* familyColumn = new QVBoxLayout;
  familyColumn->addWidget(familyLabel);
  familyColumn->addWidget(families_, 1);
  auto* styleColumn = new QVBoxLayout;
  // A gap as tall as the family caption puts the bold box level with the top of the list.
  styleColumn->addSpacing(familyLabel->sizeHint().height());
  styleColumn->addWidget(bold_);
  styleColumn->addWidget(italic_);
  styleColumn->addSpacing(6);
  styleColumn->addWidget(sizeLabel);
  styleColumn->addWidget(size_);
  styleColumn->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(familyColumn, 1);
  columns->addLayout(styleColumn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);
  resize(360, 320);
}

platform::Font FontChooser::font() const {
  platform::Font out = font_;
  // Only a family the user actually moved to replaces the given name.
  if (const QListWidgetItem* item = families_->currentItem()) {
    const std::string picked = item->text().toStdString();
    // Picking the given family in another case keeps the stored spelling.
    if (QString::fromStdString(picked).compare(QString::fromStdString(font_.name()),
                                               Qt::CaseInsensitive) != 0)
      out.setName(picked);
  }
  // Only the bold and italic bits are replaced, so every other bit of the style comes through
  // unchanged.
  int style = font_.style() & ~(platform::fsBold | platform::fsItalic);
  if (bold_->isChecked()) style |= platform::fsBold;
  if (italic_->isChecked()) style |= platform::fsItalic;
  out.setStyle(style);
  out.setSize(size_->value());
  return out;
}

}  // namespace kvelbor::desktop
