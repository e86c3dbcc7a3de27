// Object and component model of the class library: owners free what they own,
// and every component goes through AfterConstruction and BeforeDestruction.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // Runs once the constructors of every class of the object have finished.
  virtual void AfterConstruction() {}
  // Runs before the destructor of any class of the object has begun.
  virtual void BeforeDestruction() {}
};

// Frees an object made by New: BeforeDestruction, then the destructors.
void Free(TObject* Obj);

// Makes an object so that AfterConstruction runs once the whole object exists.
template <class T, class... Args>
T* New(Args&&... args) {
  T* Obj = new T(std::forward<Args>(args)...);
  try {
    Obj->AfterConstruction();
  } catch (...) {
    delete Obj;
    throw;
  }
  return Obj;
}

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Raises an event when a handler is assigned.
inline void Raise(const TNotifyEvent& Event, TObject* Sender) {
  if (Event) Event(Sender);
}

enum class TComponentStateFlag : std::uint8_t { csDesigning = 1 };

class TComponent : public TObject {
public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  const std::vector<TComponent*>& Components() const { return FComponents; }

  // Set while the component lives in a form designer, never at run time. A
  // component takes the state of its owner when it is made.
  bool IsDesigning() const { return FDesigning; }
  void SetDesigning(bool Value) { FDesigning = Value; }

  // Runs once every component of the owner's form has been made and set up,
  // in the order they were made, before the form's creation handler.
  virtual void Loaded() {}

private:
  void Insert(TComponent* Child);
  void Remove(TComponent* Child);

  TComponent* FOwner;
  std::vector<TComponent*> FComponents;
  bool FDesigning;
};
