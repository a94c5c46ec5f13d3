#pragma once
// Name: the name of a pose, blended with the pose. A blend of two poses is
// named after both with their weights in whole percent, the ordinally greater
// name first, so the name does not depend on which side asked for the blend.
#include <string>

#include "core/gradatable.h"

namespace body {

class Name {
 public:
  Name() = default;
  explicit Name(std::string value) : value_(std::move(value)) {}

  const std::string& value() const { return value_; }
  Name clone() const { return Name(value_); }

  // This pose weighs n and other m (the name form of a blend).
  Name midOf(const Name& other, double n, double m) const;

  // a itself when a equals b; else "a_N_M_b" with n and m times 100, truncated.
  static std::string format(const std::string& a, double n, double m, const std::string& b);

 private:
  std::string value_;
};

static_assert(Gradatable<Name>);

}  // namespace body
