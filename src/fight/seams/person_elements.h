#pragma once
// PersonElements: what hit power needs of a person's master record, its two
// elements (the first one its main element). The person table lives above the
// fight and implements this.
#include <span>

namespace fight {

class Element;

class PersonElements {
 public:
  virtual ~PersonElements() = default;
  // The person's elements, main first; empty when it has none. An entry may
  // be null, which counts as NORMAL.
  virtual std::span<const Element* const> elements() const = 0;
};

}  // namespace fight
