/*
 * Keeps the ownership tree. Each component holds the components it owns as unique pointers in
 * creation order, plus a raw pointer back to its owner. adopt first moves a component out of any
 * former owner and then takes it; release hands one back with its owner cleared, and the
 * destructor empties the list from its end. Name lookup and the walk to the root Application both
 * follow these owner links.
 */
#include "platform/ui/component.h"

#include <algorithm>

#include "platform/ui/application.h"

namespace kvelbor::platform {

Component::Component(std::string name) : name_(std::move(name)) {}

Component::~Component() {
  // Reverse creation order: one made later, which may refer to one made
  // before it, goes first.
  while (!owned_.empty()) {
    // The entry is popped before the object is destroyed, so the owned list never holds a pointer
    // to an object that is being destroyed.
    std::unique_ptr<Component> last = std::move(owned_.back());
    owned_.pop_back();
    last.reset();
  }
}

void Component::adopt(std::unique_ptr<Component> component) {
  if (component->owner_) {
    auto released = component->owner_->release(*component);
    // release returned the same pointer that `component` still holds; dropping it without deleting
    // keeps two unique_ptrs from owning one object.
    released.release();  // the same object, now held below
  }
  component->owner_ = this;
  Component* raw = component.get();
  owned_.push_back(std::move(component));
  // ownerChanged runs only after owner_ is set and the list holds the component, so a Control can
  // take its new owner as parent there.
  raw->ownerChanged();
}

std::unique_ptr<Component> Component::release(Component& component) {
  auto it = std::find_if(owned_.begin(), owned_.end(),
                         [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  if (it == owned_.end()) return nullptr;
  std::unique_ptr<Component> out = std::move(*it);
  owned_.erase(it);
  out->owner_ = nullptr;
  return out;
}

void Component::destroyOwned(Component& component) { release(component).reset(); }

bool sameComponentName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

Component* Component::findComponent(const std::string& name) const {
  for (const auto& c : owned_)
    if (sameComponentName(c->name(), name)) return c.get();
  return nullptr;
}

Application* Component::application() const {
  const Component* c = this;
  while (c->owner_) c = c->owner_;
  return dynamic_cast<Application*>(const_cast<Component*>(c));
}

}  // namespace kvelbor::platform
