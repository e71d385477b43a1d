#include "desktop/form_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "desktop/key_mapping.h"
#include "desktop/menu_mirror.h"
#include "desktop/mirror_factory.h"
#include "platform/ui/menu.h"
#include "platform/ui/mnemonic.h"

namespace kvelbor::desktop {

// The top-level widget: its close box asks the form instead of closing.
class WindowWidget : public QWidget {
 public:
  WindowWidget(FormWindow& owner, QWidget* parent) : QWidget(parent, Qt::Window), owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    owner_.closeRequested();
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    owner_.layOut();
    if (event->spontaneous()) owner_.userMovedOrResized();
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    if (event->spontaneous()) owner_.userMovedOrResized();
  }
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) owner_.userMovedOrResized();
  }
  // A right click that no widget used itself (a grid or a text field does).
  // The context menu key comes to the form as a key.
  void contextMenuEvent(QContextMenuEvent* event) override {
    if (event->reason() == QContextMenuEvent::Keyboard) return;
    owner_.rightClicked(childAt(mapFromGlobal(event->globalPos())), event->globalPos());
  }

 private:
  FormWindow& owner_;
};

FormWindow::FormWindow(WindowHost& desktop, platform::Form& form, QWidget* owner)
    : desktop_(&desktop), form_(&form), window_(new WindowWidget(*this, owner)) {
  window_->setAttribute(Qt::WA_DeleteOnClose, false);
  window_->setObjectName(QString::fromStdString(form.name()));
  scroll_ = new QScrollArea(window_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  client_ = new QWidget;
  client_->setAutoFillBackground(true);
  scroll_->setWidget(client_);
  // The user's scrolling is the form's scroll position.
  QObject::connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, window_,
                   [this](int value) {
                     if (!attached() || applyingScroll_) return;
                     horzScroll_ = value;
                     form_->setHorzScrollPosition(value);
                   });
  refresh();
}

FormWindow::~FormWindow() {
  // The widgets go first: while Qt tears them down they may still call the mirrors.
  delete window_.data();
  mirrors_.clear();
  menu_.reset();
}

QWidget& FormWindow::window() const { return *window_; }

QWidget* FormWindow::windowWidget() const { return window_; }

void FormWindow::show(bool modal) {
  if (!window_) return;
  if (modal) window_->setWindowModality(Qt::ApplicationModal);
  const platform::Form& f = *form_;
  centerings_ = f.centerings();
  if (f.position() == platform::FormPosition::ScreenCenter) centreOnScreen();
  switch (f.windowState()) {
    case platform::WindowState::Maximized: window_->showMaximized(); break;
    case platform::WindowState::Minimized: window_->showMinimized(); break;
    case platform::WindowState::Normal: window_->show(); break;
  }
  state_ = f.windowState();
  window_->raise();
  window_->activateWindow();
  focusActiveControl();
}

void FormWindow::centreOnScreen() {
  QScreen* screen = window_->parentWidget() ? window_->parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QRect frame = window_->frameGeometry();
  frame.moveCenter(area.center());
  // A window larger than the free area keeps its top-left corner, and with
  // it its title, menu and tool bars, on the screen; what does not fit goes
  // off at the right and the bottom.
  frame.moveLeft(std::max(frame.left(), area.left()));
  frame.moveTop(std::max(frame.top(), area.top()));
  window_->move(frame.topLeft());
  // The form's position is where the window now stands.
  position_ = window_->pos();
  form_->setLeft(window_->x());
  form_->setTop(window_->y());
}

void FormWindow::detach() {
  if (!form_) return;
  form_ = nullptr;
  for (auto& [control, mirror] : mirrors_) mirror->retire();
  if (menu_) menu_->retire();
  if (window_) window_->hide();
}

void FormWindow::userAction(const std::function<void()>& fn) {
  if (!attached()) return;
  desktop_->userAction(fn);
}

namespace {

Qt::WindowFlags flagsFor(const platform::Form& form) {
  Qt::WindowFlags flags = Qt::Window;
  switch (form.borderStyle()) {
    case platform::BorderStyle::Sizeable:
      flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
      break;
    case platform::BorderStyle::Dialog:
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
      break;
    case platform::BorderStyle::ToolWindow:
      flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      break;
    case platform::BorderStyle::NoIcons:
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      break;
    case platform::BorderStyle::None: flags = Qt::Window | Qt::FramelessWindowHint; break;
  }
  if (form.hasCloseBox()) flags |= Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
  if (form.formStyle() == platform::FormStyle::StayOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

bool fixedSize(const platform::Form& form) {
  return form.borderStyle() != platform::BorderStyle::Sizeable;
}

}  // namespace

void FormWindow::applyWindowProperties() {
  refreshMenuBar();
  const platform::Form& f = *form_;
  QWidget& w = *window_;
  applyIfChanged(flags_, static_cast<int>(flagsFor(f)), [&](int flags) {
    const bool wasVisible = w.isVisible();
    w.setWindowFlags(Qt::WindowFlags(flags));
    if (wasVisible) w.show();  // changing the flags hides a window
  });
  applyIfChanged(caption_, QString::fromStdString(f.caption()),
                 [&](const QString& c) { w.setWindowTitle(c); });
  applyIfChanged(color_, f.color(), [&](platform::Color color) {
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, qtColor(color));
    client_->setPalette(p);
  });
  applyIfChanged(enabled_, f.enabled(), [&](bool e) { client_->setEnabled(e); });
  // The scroll bar under the client area comes and goes with the content's
  // width. On a shown window it takes its room from the client area, or
  // gives it back: the window keeps its size.
  const int bar = scrollBarHeight(f.clientWidth());
  if (barHeight_ && *barHeight_ != bar && w.isVisible() && f.windowState() != platform::WindowState::Minimized)
    form_->setClientHeight(std::max(0, f.clientHeight() + *barHeight_ - bar));
  barHeight_ = bar;
  const QSize clientSize(f.clientWidth(), f.clientHeight());
  applyIfChanged(scrollWidth_, f.scrollWidth(), [&](int width) {
    client_->resize(std::max(width, clientSize.width()), clientSize.height());
  });
  applyIfChanged(clientSize_, clientSize, [&](const QSize& size) {
    client_->resize(std::max(f.scrollWidth(), size.width()), size.height());
  });
  // The form's size is its client area; the menu bar comes on top of it.
  applyIfChanged(outerSize_, clientSize + QSize(0, frameHeight(clientSize.width())), [&](const QSize& outer) {
    if (fixedSize(f))
      w.setFixedSize(outer);
    else
      w.resize(outer);
    layOut();
  });
  applyIfChanged(position_, QPoint(f.left(), f.top()), [&](const QPoint& p) {
    if (f.position() != platform::FormPosition::ScreenCenter) w.move(p);
  });
  // A shown window centred once more (after it grew, say) moves to the
  // screen's centre with its new size.
  applyIfChanged(centerings_, f.centerings(), [&](int) {
    if (f.position() == platform::FormPosition::ScreenCenter && w.isVisible()) centreOnScreen();
  });
  applyIfChanged(horzScroll_, f.horzScrollPosition(), [&](int pos) {
    // The scroll area moves the client area when its bar reports the new
    // value, so the bar's signal must go out; only the form does not hear it
    // back.
    applyingScroll_ = true;
    scroll_->horizontalScrollBar()->setValue(pos);
    applyingScroll_ = false;
  });
  if (state_ && *state_ != f.windowState() && w.isVisible()) {
    state_ = f.windowState();
    switch (f.windowState()) {
      case platform::WindowState::Maximized: w.showMaximized(); break;
      case platform::WindowState::Minimized: w.showMinimized(); break;
      case platform::WindowState::Normal: w.showNormal(); break;
    }
  }
}

void FormWindow::userMovedOrResized() {
  if (!attached() || !window_) return;
  platform::Form& f = *form_;
  const Qt::WindowStates qtState = window_->windowState();
  const platform::WindowState state = (qtState & Qt::WindowMinimized)   ? platform::WindowState::Minimized
                                      : (qtState & Qt::WindowMaximized) ? platform::WindowState::Maximized
                                                                        : platform::WindowState::Normal;
  // The window is the form's: what the user did to it is what the form reads
  // back. Its client size is the window's in every state but minimised, so
  // that the aligned controls follow; its position is that of the normal
  // state.
  state_ = state;
  f.setWindowState(state);
  if (state != platform::WindowState::Minimized) {
    // The scroll bar stands below the client area when the content is wider
    // than the window is now.
    barHeight_ = scrollBarHeight(window_->width());
    const QSize client(window_->width(), std::max(0, window_->height() - menuBarHeight() - *barHeight_));
    clientSize_ = client;
    client_->resize(std::max(f.scrollWidth(), client.width()), client.height());
    outerSize_ = window_->size();
    f.setClientWidth(client.width());
    f.setClientHeight(client.height());
  }
  if (state == platform::WindowState::Normal) {
    position_ = window_->pos();
    f.setLeft(window_->x());
    f.setTop(window_->y());
  }
  refresh();
}

int FormWindow::frameHeight(int clientWidth) const { return menuBarHeight() + scrollBarHeight(clientWidth); }

int FormWindow::scrollBarHeight(int clientWidth) const {
  // A content wider than the client area scrolls with a bar below it, which
  // lies outside the client area the form's layout counts on.
  const bool scrolls = form_ && form_->scrollWidth() > clientWidth;
  return scrolls ? scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
}

int FormWindow::menuBarHeight() const {
  return menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0;
}

void FormWindow::refreshMenuBar() {
  platform::MainMenu* menu = form_->menu();
  if (!menu) {
    if (menuBar_) menuBar_->hide();
    return;
  }
  if (!menuBar_) menuBar_ = new QMenuBar(window_);
  if (!menu_ || !menu_->showsRoot(menu->items()) || !menu_->update()) {
    // The items changed: the bar is built anew, the old menus go once no
    // handler of theirs runs.
    if (menu_) {
      menu_->retire();
      desktop_->retire(std::move(menu_));
    }
    menuBar_->clear();
    menu_ = std::make_unique<MenuMirror>([this](platform::MenuItem& item) {
      userAction([&item] { item.userClick(); });
    });
    menu_->fillBar(*menuBar_, menu->items());
  }
  menuBar_->show();
}

void FormWindow::layOut() {
  if (!window_) return;
  const int top = menuBarHeight();
  if (menuBar_) menuBar_->setGeometry(0, 0, window_->width(), top);
  scroll_->setGeometry(0, top, window_->width(), window_->height() - top);
}

void FormWindow::refresh() {
  if (!attached() || !window_) return;
  applyWindowProperties();
  ++sweep_;
  sync(*form_, client_, true);
  for (auto it = mirrors_.begin(); it != mirrors_.end();) {
    if (it->second->seenIn() == sweep_) {
      ++it;
      continue;
    }
    it->second->retire();
    desktop_->retire(std::move(it->second));
    it = mirrors_.erase(it);
  }
  // Widgets that came or went may have moved Qt's focus.
  focusActiveControl();
}

void FormWindow::sync(platform::Control& parent, QWidget* container, bool create) {
  for (platform::Control* child : parent.children()) {
    if (dynamic_cast<platform::Form*>(child)) continue;  // a form is a window of its own
    auto it = mirrors_.find(child);
    if (it != mirrors_.end() && it->second->kind() != std::type_index(typeid(*child))) {
      // A new control of another kind took the place of a destroyed one.
      it->second->retire();
      desktop_->retire(std::move(it->second));
      mirrors_.erase(it);
      it = mirrors_.end();
    }
    // Hidden controls get no widget until they first show; once made, a
    // widget stays while its control exists.
    const bool makeHere = create && child->visible();
    if (it == mirrors_.end() && makeHere)
      it = mirrors_.emplace(child, createMirror(*this, *child)).first;
    if (it == mirrors_.end() || !container) {
      // No widget here, or none for its parent to hold it: any widget left
      // below goes with the next clean-up.
      sync(*child, nullptr, false);
      continue;
    }
    ControlMirror& mirror = *it->second;
    mirror.markSeen(sweep_);
    mirror.refresh(container);
    sync(*child, mirror.childContainer(), makeHere);
  }
}

void FormWindow::keyPressed(const QKeyEvent& event, QWidget* widget) {
  const KeyStroke stroke = keyStroke(event);
  bool used = false;
  const bool outerKey = std::exchange(keyHandling_, true);
  userAction([&] { used = form_->userKeyDown(stroke.key, stroke.shift); });
  keyHandling_ = outerKey;
  if (!attached()) return;
  if (used && stroke.key == platform::vk::Tab && (stroke.shift & (platform::ssAlt | platform::ssCtrl)) == 0)
    showFocusFrame();
  if (used) return;  // a used key types no character
  if (openPopupOfFocus(stroke.key, stroke.shift)) return;
  if (ControlMirror* mirror = mirrorAt(widget); mirror && !mirror->retired()) {
    mirror->unusedKey(event);
    if (!attached()) return;
  }
  if (stroke.shift == platform::ssAlt && openMenuOf(stroke.key)) return;
  for (char32_t ch : stroke.chars) userAction([&] { form_->userKeyPress(ch); });
}

bool FormWindow::openMenuOf(int key) {
  if (!menuBar_ || menuBar_->isHidden() || key < 'A' || key > 'Z') return false;
  const char32_t letter = static_cast<char32_t>(key - 'A' + 'a');
  for (QAction* action : menuBar_->actions()) {
    const std::string caption = action->text().section(u'\t', 0, 0).toStdString();
    if (action->isVisible() && action->isEnabled() && platform::mnemonicOf(caption) == letter) {
      menuBar_->setActiveAction(action);
      // Opened by the keyboard, the menu shows its first command highlighted,
      // where Enter runs it and the arrows go on from.
      if (QMenu* menu = action->menu()) {
        for (QAction* item : menu->actions()) {
          if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            menu->setActiveAction(item);
            break;
          }
        }
      }
      return true;
    }
  }
  return false;
}

void FormWindow::charactersCommitted(const QString& text) {
  for (char32_t ch : characters(text)) userAction([&] { form_->userKeyPress(ch); });
}

void FormWindow::rightClicked(QWidget* widget, const QPoint& global) {
  if (!attached()) return;
  ControlMirror* mirror = mirrorAt(widget);
  if (!mirror || mirror->retired()) return;
  openPopup(mirror->control(), global);
}

void FormWindow::openPopup(platform::Control& control, const QPoint& global) {
  if (!attached()) return;
  // A pop-up menu that the click opens stands where the user clicked; a
  // menu that the opening one leads to finds its own place.
  const std::optional<QPoint> outer = std::exchange(popupPoint_, global);
  userAction([&control] { control.userRightClick(); });
  popupPoint_ = outer;
}

bool FormWindow::openPopupOfFocus(int key, int shift) {
  const bool menuKey = key == platform::vk::Apps && shift == 0;
  const bool shiftF10 = key == platform::vk::F1 + 9 && shift == platform::ssShift;
  if (!menuKey && !shiftF10) return false;
  QWidget* widget = focusedWidget();
  if (!widget) {
    openPopup(*form_, window_->mapToGlobal(window_->rect().center()));
    return true;
  }
  // At the control: where Qt puts a keyboard's context menu, the caret or
  // the current cell, else the middle of the control.
  QRect spot = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) spot.translate(area->viewport()->pos());
  QPoint at = spot.isValid() ? spot.center() : widget->rect().center();
  at.setX(std::clamp(at.x(), 0, std::max(0, widget->width() - 1)));
  at.setY(std::clamp(at.y(), 0, std::max(0, widget->height() - 1)));
  // As a right click there: a control that covers it there (the lock's
  // cover) takes the key instead.
  const QPoint global = widget->mapToGlobal(at);
  rightClicked(window_->childAt(window_->mapFromGlobal(global)), global);
  return true;
}

void FormWindow::closeRequested() {
  userAction([&] { form_->userClose(); });
}

void FormWindow::focusClicked(QWidget* widget) {
  if (!attached()) return;
  ControlMirror* mirror = mirrorAt(widget);
  if (!mirror || mirror->retired()) return;
  // The mouse put the focus here: the frame that keyboard moves show goes
  // until a key moves the focus again. A click on something that takes no
  // focus (a tool button, a label) leaves the frame where it is.
  if (window_->testAttribute(Qt::WA_KeyboardFocusChange)) {
    window_->setAttribute(Qt::WA_KeyboardFocusChange, false);
    if (QWidget* focus = window_->focusWidget()) focus->update();
  }
  platform::Control& control = mirror->control();
  if (form_->activeControl() == &control) return;
  userAction([&] { form_->userFocus(control); });
}

void FormWindow::focusActiveControl() {
  if (!attached() || !window_) return;
  QWidget* wanted = focusedWidget();
  // A widget not shown yet takes the focus once the refresh has shown it.
  if (wanted && !wanted->isVisibleTo(window_)) return;
  // An open drop-down list or menu has the keys until it closes; Qt then
  // gives the focus back.
  if (QApplication::activePopupWidget()) return;
  // The widget with the focus in the active window; in another, its focus
  // widget: the one Qt gives the focus back to.
  QWidget* current = window_->isActiveWindow() ? QApplication::focusWidget() : window_->focusWidget();
  if (wanted) {
    if (current != wanted) {
      // Moved by a key, the focus shows where it went; the styles draw the
      // frame only after keyboard moves.
      if (keyHandling_) window_->setAttribute(Qt::WA_KeyboardFocusChange, true);
      wanted->setFocus(Qt::OtherFocusReason);
    }
  } else if (current && mirrorAt(current)) {
    // No control has the form's focus, so none shows it.
    current->clearFocus();
  }
}

void FormWindow::showFocusFrame() {
  // Tab shows where it went also when it stays where it was: on the only
  // stop of the window, which had the focus without its frame.
  QWidget* focus = focusedWidget();
  if (!window_ || !focus || window_->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  window_->setAttribute(Qt::WA_KeyboardFocusChange, true);
  focus->update();
}

std::optional<QPoint> FormWindow::takePopupPoint() { return std::exchange(popupPoint_, std::nullopt); }

QWidget* FormWindow::focusedWidget() const {
  platform::Control* focused = form_->focusedControl();
  const ControlMirror* mirror = focused ? mirrorOf(*focused) : nullptr;
  return mirror && !mirror->retired() ? mirror->focusWidget() : nullptr;
}

ControlMirror* FormWindow::mirrorOf(const platform::Control& control) const {
  auto it = mirrors_.find(&control);
  return it == mirrors_.end() ? nullptr : it->second.get();
}

ControlMirror* FormWindow::mirrorAt(const QWidget* widget) const {
  for (const QWidget* w = widget; w && w != window_; w = w->parentWidget())
    for (const auto& [control, mirror] : mirrors_)
      if (mirror->widget() == w) return mirror.get();
  return nullptr;
}

}  // namespace kvelbor::desktop
