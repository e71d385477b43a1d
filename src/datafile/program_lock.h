#pragma once

// The windows of the program lock: the lock window with its confirmation,
// which choose the lock password, and the unlock window, which asks for it.
// The lock password lives only in the running program, as its verifier in
// the main window's `heslouzamceni`: the bare decimal sum of its character
// codes.

#include <functional>
#include <string>
#include <string_view>

#include "journal/main_window_port.h"

namespace kvelbor {

// The lock verifier of a typed password.
std::string lockVerifier(std::string_view password);

// The hint of the lock tool button: its command's name ("Zamknout Kvelbor"
// or "Odemknout Kvelbor"), the verb in capitals when capitals are asked for,
// nothing when names are not shown.
std::string lockCommandHint(bool locked, bool namesShown, bool capitals);

// "Zamknout Kvelbor": the lock window and its confirmation. A confirmed
// password goes into `heslouzamceni` and apply locks the window, told
// whether "Skrýt stav na účtě" was ticked. When the window closes without
// having locked, the main window recomputes its enabled commands. True when
// the program was locked.
bool runLockDialog(MainWindowPort& port, const std::function<void(bool cover)>& apply);

// "Kvelbor je uzamčen": asks for the lock password until the right one is
// typed (then release unlocks the window) or "Zrušit" leaves the window
// locked. True when it was unlocked.
bool runUnlockDialog(MainWindowPort& port, const std::function<void()>& release);

}  // namespace kvelbor
