#pragma once
// Checked conversions for numbers that come from files and saves.
//
// Every parser of outside data goes through these instead of a cast or a
// lenient read: a number that its field cannot hold (beyond the type, not
// finite, outside the field's own range) gives no value and a reason, and the
// caller keeps its fallback and logs the reason with logAt(), which names the
// file and the line:
//
//   const auto wid = core::checked::parseInt32(piece, 0);   // no negative width
//   if (!wid) return core::checked::logAt(path, lineNumber, wid.problem);
//   use(*wid);
//
// A plain static_cast of a double is undefined beyond the target's range, and
// a narrowing of an integer wraps: neither ever happens to outside data here.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core::checked {

// A value, or the reason there is none ("\"abc\" is not a whole number").
template <class T>
struct Parsed {
  std::optional<T> value;
  std::string problem;

  static Parsed of(T v) { return Parsed{v, {}}; }
  static Parsed fail(std::string why) { return Parsed{std::nullopt, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
  const T& operator*() const { return *value; }
  T valueOr(T fallback) const { return value.value_or(fallback); }
};

// "file: line N", the prefix of every message about a line of a file.
std::string where(std::string_view file, int line);
// Writes "file: line N: message" to the diagnostic log.
void logAt(std::string_view file, int line, std::string_view message);

// A whole number in the strict syntax (white space, an optional sign, digits)
// within [min, max].
Parsed<std::int32_t> parseInt32(std::string_view text,
                                std::int32_t min = std::numeric_limits<std::int32_t>::min(),
                                std::int32_t max = std::numeric_limits<std::int32_t>::max());
Parsed<std::int64_t> parseInt64(std::string_view text,
                                std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                                std::int64_t max = std::numeric_limits<std::int64_t>::max());
// A decimal (core::toDouble's syntax) that is finite and within [min, max].
Parsed<double> parseFiniteDouble(std::string_view text, double min = -std::numeric_limits<double>::max(),
                                 double max = std::numeric_limits<double>::max());

// The text quoted for a message, cut to a readable length.
std::string quoted(std::string_view text);
// A double for a message: 15 significant digits, no trailing zeros ("1e+10", "2.5").
std::string numberText(double v);

namespace detail {
template <class Int>
std::string typeName() {
  return std::string(std::is_signed_v<Int> ? "int" : "uint") + std::to_string(8 * sizeof(Int));
}
}  // namespace detail

// The integer of type Int that a double holds exactly: finite, whole, in range.
template <std::integral Int>
Parsed<Int> integerOf(double v) {
  if (!std::isfinite(v))
    return Parsed<Int>::fail("a number that is not finite cannot be an " + detail::typeName<Int>());
  if (v != std::trunc(v)) return Parsed<Int>::fail(numberText(v) + " is not a whole number");
  // Both limits as doubles: 2^(bits-1) and -2^(bits-1) (0 for unsigned) are exact.
  constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
  constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
  if (v >= upper || v < lower)
    return Parsed<Int>::fail(numberText(v) + " does not fit an " + detail::typeName<Int>());
  return Parsed<Int>::of(static_cast<Int>(v));
}

// The same integer in a narrower (or differently signed) type, never wrapped.
template <std::integral Int, std::integral From>
Parsed<Int> narrow(From v) {
  if (!std::in_range<Int>(v))
    return Parsed<Int>::fail(std::to_string(v) + " does not fit an " + detail::typeName<Int>());
  return Parsed<Int>::of(static_cast<Int>(v));
}

// A finite double as a float, refused where the float would be infinite.
Parsed<float> floatOf(double v);

// -v, refused for the one value whose negation does not fit.
Parsed<std::int32_t> negated(std::int32_t v);
// v × rate truncated toward zero, refused when it is not finite or leaves int32.
Parsed<std::int32_t> scaled(std::int32_t v, double rate);

}  // namespace core::checked
