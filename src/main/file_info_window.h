#pragma once

#include "journal/file_record_counts.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/timer.h"

namespace kvelbor {

class TForm1;

// "Informace o souboru": the open document's file name and full path, when
// it was created and last changed, and how many records of each kind it
// holds. The two heading rows are drawn in bold red. A path too long for its
// field shows whole as the field's hint. "OK" or Esc closes it; closing it by
// any way runs the main window's command enabling.
class Tinformaceos : public platform::Form {
 public:
  explicit Tinformaceos(TForm1& main);

  // The ten rows, caption and value, in the list.
  void showRows(const std::array<FileInformationRow, kFileInformationRows>& rows);

  platform::Edit* Edit1 = nullptr;  // file name
  platform::Edit* Edit2 = nullptr;  // full path
  platform::ListView* ListView1 = nullptr;
  platform::Button* Button3 = nullptr;  // "OK"
  platform::Timer* Timer1 = nullptr;    // keeps the hints of Edit1 and Edit2 up to date
};

}  // namespace kvelbor
