#pragma once

#include <string>

namespace kvelbor {

class TForm1;

// The journals' font, alignment and styles as a settings file has just put
// them into the Format tool bar: the stored font when it is installed (else
// fontBefore stays), the first alignment button down, every style button
// down. Reading a settings file leaves the journals plain and centred first.
void applyStoredJournalTextLook(TForm1& window, const std::string& fontBefore);

}  // namespace kvelbor
