#include "body/name.h"

#include "core/truncate.h"

namespace body {

Name Name::midOf(const Name& other, double n, double m) const {
  // Byte order of UTF-8 is code-point order: the ordinal comparison of names.
  if (value_.compare(other.value_) > 0) return Name(format(value_, n, m, other.value_));
  return Name(format(other.value_, m, n, value_));
}

std::string Name::format(const std::string& a, double n, double m, const std::string& b) {
  if (a == b) return a;
  return a + "_" + std::to_string(core::truncToInt(n * 100)) + "_" +
         std::to_string(core::truncToInt(m * 100)) + "_" + b;
}

}  // namespace body
