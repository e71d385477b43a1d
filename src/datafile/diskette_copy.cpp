/*
 * Settles where a diskette copy of the document goes and under what name. disketteFolder and
 * isPlainCopyName decide the folder and whether a typed name is acceptable, and disketteCopyPath
 * joins the two with the extension. askDisketteFileName runs a small modal dialog whose save
 * button accepts a name only when it is non-empty and plain. The dialog's close handler calls
 * port.zakazClick().
 */
#include "datafile/diskette_copy.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Label, .name = "Label1", .caption = "Název souboru:", .bounds = {16, 12, 90, 13}},
    {.kind = ControlKind::Edit, .name = "Edit1", .bounds = {16, 30, 217, 21}, .tabOrder = 0},
    {.kind = ControlKind::Button,
     .name = "Button1",
     .caption = "Uložit",
     .bounds = {40, 64, 75, 25},
     .tabOrder = 1,
     .isDefault = true},
    {.kind = ControlKind::Button, .name = "Button2", .caption = "Zrušit", .bounds = {134, 64, 75, 25}, .tabOrder = 2},
};

class TOdeslatdisketa : public Form {
 public:
  TOdeslatdisketa() : Form("odeslatdisketa") {
    setCaption("Odeslání na disketu");
    setBorderStyle(BorderStyle::Dialog);
    setPosition(FormPosition::ScreenCenter);
    setClientWidth(249);
    setClientHeight(101);
    setKeyPreview(true);
    buildControls(*this, kControls).bind(Edit1, "Edit1").bind(Button1, "Button1").bind(Button2, "Button2");
    // Cancel and Escape only close the dialog and leave the caller's name unset, so
    // askDisketteFileName returns nullopt.
    Button2->onClick = [this](Component*) { close(); };
    onKeyDown = [this](Component*, int& key, int) {
      if (key == vk::Escape) close();
    };
  }
  Edit* Edit1 = nullptr;
  Button* Button1 = nullptr;  // "Uložit"
  Button* Button2 = nullptr;  // "Zrušit"
};

}  // namespace

std::string disketteFolder(const EnvironmentLookup& env) {
  std::optional<std::string> folder = env("KVELBOR_DISKETTE");
  // An unset or empty KVELBOR_DISKETTE falls back to HOME, and if HOME is unset too, the root
  // folder "/" is used.
  if (!folder || folder->empty()) folder = env("HOME");
  std::string path = folder.value_or("/");
  // The slash is added only when missing, so "/home/x" and "/home/x/" both give "/home/x/".
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

bool isPlainCopyName(const std::string& name) {
  // Any "..", even inside a name such as "a..b", is refused, not only a whole ".." path part.
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

std::string disketteCopyPath(const std::string& folder, const std::string& name) { return folder + name + ".ucet"; }

std::optional<std::string> askDisketteFileName(MainWindowPort& port) {
  std::optional<std::string> name;
  runOwnedModal<TOdeslatdisketa>(port.form(), [&](TOdeslatdisketa& dialog) {
    dialog.Button1->onClick = [&](Component*) {
      const std::string typed = dialog.Edit1->text();
      const char* refusal = typed.empty()           ? "Nezadali jste název souboru"
                            : !isPlainCopyName(typed) ? "Název souboru nesmí obsahovat lomítko ani \"..\"."
                                                      : nullptr;
      if (refusal) {
        port.app().messageBox(refusal, "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
        dialog.Edit1->setFocus();
        // The dialog stays open with the focus back in the edit so the user can type the name
        // again.
        return;
      }
      name = typed;
      dialog.close();
    };
    dialog.onClose = [&port](Component*, CloseAction&) { port.zakazClick(); };
  });
  return name;
}

}  // namespace kvelbor
