#pragma once
// Number helpers of the Kelvanes library: parsing, bounding, the saturating
// double-to-int truncation, ordinal suffixes.
//
// Numbers are read and written in one fixed culture, whatever the device's:
// ASCII digits, "." as the decimal point and "," as the only group separator.
// The white space allowed around a number is the Unicode set of
// kelvanes_text.h.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/exceptions.h"
#include "core/kelvanes_seq.h"
#include "core/kelvanes_text.h"

namespace core {

// A number that the target type cannot hold.
namespace detail {
// The 32-bit integer of a strict text, throwing as toLong does.
int strictInt(std::string_view text);
template <class T>
int strictIntOf(const T& text) {
  if constexpr (NullableText<T>) {
    const std::string* p = textOrNull(text);
    if (!p) throw ArgumentNullException("s");
    return strictInt(*p);
  } else if constexpr (std::is_pointer_v<T>) {
    if (!text) throw ArgumentNullException("s");
    return strictInt(text);
  } else {
    return strictInt(text);
  }
}

template <class T>
T minPropagatingNan(T x, T y) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<T>::quiet_NaN();
  }
  return x < y ? x : y;
}
template <class T>
T maxPropagatingNan(T x, T y) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<T>::quiet_NaN();
  }
  return x > y ? x : y;
}
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
}  // namespace detail

inline namespace Kelvanes {

// Truncation toward zero (core::truncToInt): beyond the 32-bit range the
// nearest limit, not-a-number 0.
int toInt(double value);

// Strict integer syntax: optional white space, an optional sign, one or more
// digits, optional white space; no group separators, no decimal point.

// The integer the text spells, or 0 when it spells none (never throws).
int toInt(std::string_view text);
template <detail::NullableText T>
int toInt(const T& text) {
  const std::string* p = detail::textOrNull(text);
  return p ? toInt(std::string_view(*p)) : 0;
}
bool isInteger(std::string_view text);
template <detail::NullableText T>
bool isInteger(const T& text) {
  const std::string* p = detail::textOrNull(text);
  return p && isInteger(std::string_view(*p));
}
bool isLong(std::string_view text);
template <detail::NullableText T>
bool isLong(const T& text) {
  const std::string* p = detail::textOrNull(text);
  return p && isLong(std::string_view(*p));
}

// Throw FormatException for a text that is not a number, OverflowException for
// one beyond the type's range and ArgumentNullException for a null text.
std::int64_t toLong(std::string_view text);
template <detail::NullableText T>
std::int64_t toLong(const T& text) {
  const std::string* p = detail::textOrNull(text);
  if (!p) throw ArgumentNullException("s");
  return toLong(std::string_view(*p));
}
// The strict syntax plus a decimal point, an exponent and "," group separators
// in the whole part ("1,234.5e-1"). A value too small for a double reads as 0.
double toDouble(std::string_view text);
template <detail::NullableText T>
double toDouble(const T& text) {
  const std::string* p = detail::textOrNull(text);
  if (!p) throw ArgumentNullException("s");
  return toDouble(std::string_view(*p));
}
// "True" or "False" in any letter case, white space around ignored.
bool toBoolean(std::string_view text);
template <detail::NullableText T>
bool toBoolean(const T& text) {
  const std::string* p = detail::textOrNull(text);
  if (!p) throw ArgumentNullException("value");
  return toBoolean(std::string_view(*p));
}

// A new array of the integers the texts spell; throws at the first that spells
// none.
template <detail::SequenceLike R>
std::vector<int> parseInt(R&& texts) {
  std::vector<int> out;
  if (const long n = detail::knownCount(texts); n > 0) out.reserve(static_cast<std::size_t>(n));
  detail::iterate(texts, [&](const auto& t) { out.push_back(detail::strictIntOf(t)); });
  return out;
}

// max(min(target, b), a) in the common type of the three (an int bound with a
// double target works in double): a when a is above b; not-a-number stays so.
template <detail::Number T, detail::Number A, detail::Number B>
std::common_type_t<T, A, B> coerceIn(T target, A a, B b) {
  using C = std::common_type_t<T, A, B>;
  return detail::maxPropagatingNan<C>(detail::minPropagatingNan<C>(static_cast<C>(target), static_cast<C>(b)),
                                      static_cast<C>(a));
}

// from <= value <= to, both ends included; false for not-a-number.
template <detail::Number T, detail::Number A, detail::Number B>
bool isIn(T value, A from, B to) {
  using C = std::common_type_t<T, A, B>;
  return static_cast<C>(from) <= static_cast<C>(value) && static_cast<C>(value) <= static_cast<C>(to);
}
template <detail::Number T, detail::Number A, detail::Number B>
bool isNotIn(T value, A from, B to) {
  return !isIn(value, from, to);
}

inline double sqrt(double value) {
  return std::sqrt(value);
}

// a + b brought into -pi..pi by whole turns.
double angleMerge(double a, double b);

// The English ordinal suffix alone: "st", "nd", "rd" or "th".
std::string toOrdinalString(int n);

}  // namespace Kelvanes
}  // namespace core
