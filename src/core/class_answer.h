#pragma once
// ClassAnswer: what an object gives when it is asked for its related object of
// a class (asClassOf with a Class<T> tag): a person answers its user or
// itself, a fighter passes the question on to its person or answers itself.
// The answer carries the type it was given as, and hands itself back only as
// that same type, so an answer never becomes a pointer of the wrong type.
//
//     core::ClassAnswer UserPerson::asClassOf(const std::type_info& c) {
//       if (c == typeid(User)) return core::ClassAnswer::of<User>(user);
//       return {};
//     }
//     User* u = person.asClassOf(typeid(User)).as<User>();   // null: no answer
#include <typeinfo>

namespace core {

class ClassAnswer {
 public:
  // No answer (null for every class).
  ClassAnswer() = default;

  // object seen as a T (null stays no answer).
  template <class T>
  static ClassAnswer of(T* object) {
    ClassAnswer a;
    if (object) {
      a.type_ = &typeid(T);
      a.object_ = const_cast<void*>(static_cast<const void*>(object));
    }
    return a;
  }

  // The answer as a T when it was given as exactly a T; null otherwise.
  template <class T>
  T* as() const {
    return object_ && *type_ == typeid(T) ? static_cast<T*>(object_) : nullptr;
  }
  bool empty() const { return object_ == nullptr; }

 private:
  const std::type_info* type_ = nullptr;
  void* object_ = nullptr;
};

}  // namespace core
