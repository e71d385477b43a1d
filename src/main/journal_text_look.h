#pragma once

namespace kvelbor {

class TForm1;

// The journals' font, alignment and styles as a settings file has just put
// them into the Format tool bar: the stored font, which the font list shows
// whether or not it is installed here, the first alignment button down, every
// style button down. Reading a settings file leaves the journals plain and
// centred first.
void applyStoredJournalTextLook(TForm1& window);

}  // namespace kvelbor
