#pragma once
// KeyboardKeyMap: the user's key map, which controller key is bound to which physical input.
// At most one input per key; several keys may share an input; a key may be absent, or bound
// to no input (nullptr) after loading a name that matches no input; either reads as never
// pressed. Reading the map while it is empty fills it with the defaults, which then stay:
//   A -> Z, B -> X, UP -> UPARROW, RIGHT -> RIGHTARROW, DOWN -> DOWNARROW, LEFT -> LEFTARROW
// (C has none).
//
// Saved form (the user's settings keep it as keyboardKeyMapForSave): controller key member name
// to input member name, in map order ("A" -> "Z", "UP" -> "AXIS_3_1"); a key bound to no input
// saves the empty text. Loading turns the names back through Controller::Key::valueOf and
// Inputs::valueOf; an unknown input name leaves its key bound to no input, and a pair whose
// key name is unknown is dropped with a log line.
#include "core/map.h"
#include "core/savable_map.h"
#include "input/controller.h"
#include "input/input_if.h"

namespace input {

class KeyboardKeyMap {
 public:
  using Entries = core::Map<const Controller::Key*, const InputIF*>;

  // The map, first filled with the defaults when it holds no entry.
  const Entries& keyboardKeyMap();
  // The map as stored, without filling anything in.
  const Entries& stored() const { return map_; }

  // Binds a key (nullptr: bound to no input).
  void bind(const Controller::Key& key, const InputIF* input) { map_.set(&key, input); }
  void clear() { map_.Clear(); }

  // The saved form of the stored map (an empty map stays empty).
  core::SavableMap toSavable() const;
  // Replaces the map with the one the saved form names.
  void fromSavable(const core::SavableMap& saved);

  // Same bindings, whatever the order.
  bool matches(const KeyboardKeyMap& o) const { return map_.matches(o.map_); }

 private:
  Entries map_;
};

}  // namespace input
