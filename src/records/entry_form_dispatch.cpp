#include "records/entry_form_dispatch.h"

#include <optional>
#include <string>

#include "platform/errors.h"
#include "records/entry_form.h"
#include "records/preset_picker.h"
#include "records/text_presets.h"

namespace kvelbor {

namespace {

// The preset button of an entry form opens the picker over it, and its
// stored records feed the presets; a feed that fails is raised for the form
// to report once the record is stored.
EntryFormSetup presetSetup(MainWindowPort& main) {
  return [&main](EntryForm& form) {
    form.volba->onClick = [&main, &form](platform::Component*) { OpenTextPresetPicker(form, main); };
    form.onFeedTextPreset = [&main](const std::string& text) {
      if (const std::optional<std::string> failure = FeedTextPreset(main, text))
        throw platform::PlatformError(textPresetFailureText(*failure));
    };
  };
}

}  // namespace

void OpenNewRecordForm(MainWindowPort& main, platform::Form& chooser, ColumnSet set, Side side) {
  setupNewRecordForm(main, chooser, set, side, presetSetup(main));
}

void OpenEditRecordForm(MainWindowPort& main, ColumnSet set) { openEditRecordForm(main, set, presetSetup(main)); }

}  // namespace kvelbor
