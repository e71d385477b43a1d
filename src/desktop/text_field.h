#pragma once

class QLineEdit;

namespace kvelbor::desktop {

// Prepares a line edit that only shows a component's text: no context menu,
// no dragging or dropping of text, focus by click only (Tab is the form's).
// Typing reaches the component through the form's keyboard pipeline.
void makeDisplayField(QLineEdit& field);

}  // namespace kvelbor::desktop
