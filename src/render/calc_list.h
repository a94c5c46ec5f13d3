#pragma once
// CalcList: the doubles a tween reads from a start or goal value, one per
// component (an angle has one, a flash four). A fixed small array, so that a
// tween evaluated every frame allocates nothing.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "core/exceptions.h"

namespace render {

class CalcList {
 public:
  static constexpr std::size_t CAPACITY = 4;

  constexpr CalcList() = default;
  CalcList(std::initializer_list<double> values) {
    for (double v : values) push_back(v);
  }

  std::size_t size() const { return size_; }
  void push_back(double v) {
    if (size_ == CAPACITY) throw core::ArgumentOutOfRangeException("a value has at most four components");
    values_[size_++] = v;
  }
  // Reading past the end fails: a list shorter than its kind needs is a misuse.
  double operator[](std::size_t i) const {
    if (i >= size_) throw core::ArgumentOutOfRangeException("Index was out of range.");
    return values_[i];
  }

 private:
  std::array<double, CAPACITY> values_{};
  std::size_t size_ = 0;
};

}  // namespace render
