#pragma once

#include <functional>

namespace kvelbor::platform {

class Component;

// Shift state of a key or mouse event.
enum ShiftState : int {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssDouble = 32,
};

// Virtual key codes the program uses.
namespace vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Prior = 33;
inline constexpr int Next = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Apps = 93;  // the context menu key
inline constexpr int F1 = 112;  // F2 = 113 ... F12 = 123
}  // namespace vk

enum class CloseAction { None, Hide, Free, Minimize };

// Handlers are plain slots taking the sender; code may call any of them
// directly with any sender, including none.
using NotifyEvent = std::function<void(Component* sender)>;
using KeyEvent = std::function<void(Component* sender, int& key, int shift)>;
using KeyPressEvent = std::function<void(Component* sender, char32_t& key)>;
using MouseMoveEvent = std::function<void(Component* sender, int shift, int x, int y)>;
using CloseQueryEvent = std::function<void(Component* sender, bool& canClose)>;
using CloseEvent = std::function<void(Component* sender, CloseAction& action)>;
using SelectCellEvent = std::function<void(Component* sender, int col, int row, bool& canSelect)>;

// Runs a handler when one is assigned.
template <typename Handler, typename... Args>
void fire(const Handler& handler, Args&&... args) {
  if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace kvelbor::platform
