/*
 * Gives panels a default size of 185 by 41 and group boxes 185 by 105.
 */
#include "platform/ui/panel.h"

namespace kvelbor::platform {

Panel::Panel(std::string name) : Control(std::move(name)) { setBounds(0, 0, 185, 41); }

GroupBox::GroupBox(std::string name) : Control(std::move(name)) { setBounds(0, 0, 185, 105); }

}  // namespace kvelbor::platform
