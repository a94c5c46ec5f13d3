#pragma once
// Owned<T>: sole ownership of a T whose definition the owner does not see.
// The deleter is chosen where the object is made (makeOwned<T>, where T is
// complete), so a table can own poses or motions, and a data library rows
// (Library::Row), while knowing only their names.
#include <memory>
#include <utility>

namespace core {

template <class T>
struct OwnedDeleter {
  void (*destroy)(T*) = nullptr;
  void operator()(T* p) const {
    if (destroy) destroy(p);
  }
};

template <class T>
using Owned = std::unique_ptr<T, OwnedDeleter<T>>;

template <class T, class... Args>
Owned<T> makeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...), OwnedDeleter<T>{[](T* p) { delete p; }});
}

// Takes over an object already made (T complete here as well).
template <class T>
Owned<T> makeOwned(std::unique_ptr<T> object) {
  return Owned<T>(object.release(), OwnedDeleter<T>{[](T* p) { delete p; }});
}

}  // namespace core
