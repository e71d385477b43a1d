#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kvelbor::platform {

class Application;

// The root of every component: a name (by which other windows read and write
// it, unchanged), an owner and a tag. An owner destroys what it owns in
// reverse creation order.
class Component {
 public:
  explicit Component(std::string name = {});
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Component* owner() const { return owner_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Creates a component owned by this one. Controls owned by a control get it as parent.
  template <typename T, typename... Args>
  T& make(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    adopt(std::move(owned));
    return ref;
  }
  // Takes ownership of an existing component.
  void adopt(std::unique_ptr<Component> component);
  // Destroys an owned component now (its owner no longer holds it).
  void destroyOwned(Component& component);
  // Hands an owned component back to the caller.
  std::unique_ptr<Component> release(Component& component);

  const std::vector<std::unique_ptr<Component>>& components() const { return owned_; }
  // The owned component with this name (not case-sensitive), or null.
  Component* findComponent(const std::string& name) const;

  // The application at the root of the owner chain, or null.
  Application* application() const;

 protected:
  // Called after the owner took this component.
  virtual void ownerChanged() {}

 private:
  std::string name_;
  Component* owner_ = nullptr;
  int tag_ = 0;
  std::vector<std::unique_ptr<Component>> owned_;
};

// Whether two component names name the same component: plain ASCII words,
// matched without regard to case, so a lookup finds a component however
// the letters of its name are cased.
bool sameComponentName(std::string_view a, std::string_view b);

// The component named `name` that `owner` owns, of kind T. A missing one is a
// fault of the window's construction.
template <typename T>
T& namedComponent(const Component& owner, std::string_view name) {
  T* found = dynamic_cast<T*>(owner.findComponent(std::string(name)));
  if (!found) throw std::logic_error("The window has no component " + std::string(name) + " of the expected kind");
  return *found;
}

}  // namespace kvelbor::platform
