/*
 * Gives a new label its default bounds, 32 by 13 at the origin.
 */
#include "platform/ui/label.h"

namespace kvelbor::platform {

Label::Label(std::string name) : Control(std::move(name)) { setBounds(0, 0, 32, 13); }

}  // namespace kvelbor::platform
