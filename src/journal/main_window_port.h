#pragma once

// What the subsystems' windows need of the main window. The main window
// implements it; a subsystem holds a MainWindowPort& and never the main
// window's own type, so nothing below the main window depends on it.

#include <string>
#include <string_view>

#include "journal/record_windows.h"
#include "journal/window_fields.h"
#include "platform/ui/form.h"

namespace kvelbor::platform {
class Application;
}

namespace kvelbor {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;

  // The main window as a form: it owns every state field, journal and
  // column total under its own name, and every window it opens.
  virtual platform::Form& form() = 0;
  virtual const platform::Form& form() const = 0;
  virtual platform::Application& app() const = 0;
  // Where the settings files and the unnamed document live, ending in "/".
  virtual const std::string& programFolder() const = 0;

  // Every change of the document's content marks it modified.
  virtual void markDocumentModified() = 0;

  // The hidden command buttons other windows run.
  // Enables and disables the commands by the active journal's row count.
  virtual void zakazClick(platform::Component* sender = nullptr) = 0;
  // Shows the active journal's status line totals.
  virtual void srsClick(platform::Component* sender = nullptr) = 0;
  // Sorts the active journal again by its stored sort code.
  virtual void krClick(platform::Component* sender = nullptr) = 0;
  // Fills the empty amount cells of every journal with "0".
  virtual void vyplnbuttonClick(platform::Component* sender = nullptr) = 0;
  // The tax base switch's change: shows the journal the switches choose.
  virtual void danChange(platform::Component* sender = nullptr) = 0;
  // Switches off every control of the window but the journal grids, while a
  // dialog waits for a row picked in the journal; and everything back on.
  virtual void zakazatbClick(platform::Component* sender = nullptr) = 0;
  virtual void povolitbClick(platform::Component* sender = nullptr) = 0;
  // The info strip under a journal and its sort panels (i1Click .. i4Click).
  virtual void refreshInfoStrip(Journal journal) = 0;

  // The windows that show records. A preview, listing, chart or search
  // window enrols while it is open, so that locking the program closes it.
  virtual RecordWindows& recordWindows() = 0;
  // While the program is locked no window may open that reads records.
  virtual bool programLocked() const = 0;

  // The component of the main window named `name`, of kind T.
  template <typename T>
  T& component(std::string_view name) {
    return namedComponent<T>(form(), name);
  }
  template <typename T>
  const T& component(std::string_view name) const {
    return namedComponent<T>(form(), name);
  }
  // The text of the state field named `name` (a label's caption, an edit's text).
  std::string stateText(std::string_view name) const { return windowFieldReader(form())(name); }

 protected:
  MainWindowPort() = default;
  MainWindowPort(const MainWindowPort&) = default;
  MainWindowPort& operator=(const MainWindowPort&) = default;
};

// A window kind made for one column set: the per-variant window class names
// (`Thlavnizaznamp1`, `Tvymenan`, ...: "T" and the form's name) are this
// over the one class of their kind, whose constructor takes the main window
// and the set.
template <typename Base, ColumnSet Set>
class ColumnSetWindow final : public Base {
 public:
  explicit ColumnSetWindow(MainWindowPort& main) : Base(main, Set) {}
};

}  // namespace kvelbor
