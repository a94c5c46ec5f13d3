#pragma once
// ControllerKeySet: the set of controller keys a scripted or CPU controller reports as down,
// one bit per key. A value of seven bits, so a controller builds a new set every frame
// without touching the heap.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "input/controller.h"

namespace input {

class ControllerKeySet {
 public:
  void add(const Controller::Key& key) { bits_ = static_cast<std::uint8_t>(bits_ | bit(key)); }
  void remove(const Controller::Key& key) { bits_ = static_cast<std::uint8_t>(bits_ & ~bit(key)); }
  bool contains(const Controller::Key& key) const { return (bits_ & bit(key)) != 0; }
  void clear() { bits_ = 0; }
  bool empty() const { return bits_ == 0; }
  // One bit per key2int, as Controller::pushedBits answers.
  std::uint32_t bits() const { return bits_; }
  bool operator==(const ControllerKeySet&) const = default;

  static ControllerKeySet of(std::initializer_list<const Controller::Key*> keys) {
    ControllerKeySet s;
    for (const Controller::Key* k : keys) s.add(*k);
    return s;
  }
  // "A,LEFT": the keys in key order, for test messages and logs.
  std::string toString() const {
    std::string out;
    for (const Controller::Key* k : Controller::Key::values()) {
      if (!contains(*k)) continue;
      if (!out.empty()) out += ',';
      out += k->name();
    }
    return out;
  }

 private:
  static std::uint8_t bit(const Controller::Key& key) { return static_cast<std::uint8_t>(1u << key.key2int); }
  std::uint8_t bits_ = 0;
};

}  // namespace input
