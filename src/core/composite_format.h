#pragma once
// The game's composite formatter: "{0}", "{1:F1}", "{0:00}" items filled from
// an argument list. Every formatted text of the game, bilingual ones included,
// goes through here, so a number reads the same on every device: ASCII digits,
// "." as the decimal point, whatever the device's language.
//
// Items: "{" index [":" format] "}"; spaces may follow the index. "{{" and "}}"
// write single braces. An index without an argument, an unsupported format, a
// lone brace or any other malformed item throws FormatException.
//
// Default text forms: integers in plain decimal; bool as "True"/"False"; texts
// as they are; a null text, a null pointer or an empty optional as "";
// anything with a `std::string toString() const` member (Lstring, enumeration
// members through their pointer) by that text; floating values by the shortest
// digits that read back to the same value, in plain notation from 1E-05 up to
// below 1E+15 (1E+07 for float) and as "1.5E+20" outside; "NaN", "Infinity",
// "-Infinity".
//
// Numeric formats (ignored for non-numbers):
//   "F" + digits: fixed point with that many decimals ("F" alone: 2);
//   "0", "00", "000"...: rounded to an integer, at least that many digits,
//   padded with leading zeros.
// Rounding is half away from zero on the exact value of the binary number:
// 0.125 with F2 gives "0.13" (0.125 is exact), 2.675 with F2 gives "2.67"
// (the double lies below 2.675). A result that rounds to zero has no minus
// sign.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/exceptions.h"

namespace core {

namespace detail {
template <class T>
concept HasToString = requires(const T& t) {
  { t.toString() } -> std::convertible_to<std::string>;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class>
inline constexpr bool kUnformattable = false;
}  // namespace detail

// One argument of a format call, taken by its default text form or its number.
// Text arguments are viewed, not copied: a FormatArg must not outlive the
// argument it was made from.
class FormatArg {
 public:
  enum class Kind { Null, Bool, Int, UInt, Float, Double, Text };

  FormatArg() = default;

  template <class T>
  FormatArg(const T& v) {  // NOLINT: converting on purpose, so any argument list packs
    if constexpr (std::is_same_v<T, bool>) {
      kind_ = Kind::Bool;
      b_ = v;
    } else if constexpr (std::is_same_v<T, char>) {
      setOwned(std::string(1, v));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      kind_ = Kind::Int;
      i_ = v;
    } else if constexpr (std::is_integral_v<T>) {
      kind_ = Kind::UInt;
      u_ = v;
    } else if constexpr (std::is_same_v<T, float>) {
      kind_ = Kind::Float;
      f_ = v;
    } else if constexpr (std::is_floating_point_v<T>) {
      kind_ = Kind::Double;
      d_ = static_cast<double>(v);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
      kind_ = Kind::Null;
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      if (v) setView(v);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      setView(std::string_view(v));
    } else if constexpr (detail::IsOptional<T>::value) {
      if (v) *this = FormatArg(*v);
    } else if constexpr (std::is_pointer_v<T>) {
      if (v) *this = FormatArg(*v);
    } else if constexpr (detail::HasToString<T>) {
      setOwned(std::string(v.toString()));
    } else {
      static_assert(detail::kUnformattable<T>, "this type has no text form for format()");
    }
  }

  Kind kind() const { return kind_; }
  bool boolValue() const { return b_; }
  std::int64_t intValue() const { return i_; }
  std::uint64_t uintValue() const { return u_; }
  float floatValue() const { return f_; }
  double doubleValue() const { return d_; }
  std::string_view text() const { return owned_ ? std::string_view(ownedText_) : view_; }

 private:
  void setView(std::string_view s) {
    kind_ = Kind::Text;
    view_ = s;
  }
  void setOwned(std::string s) {
    kind_ = Kind::Text;
    ownedText_ = std::move(s);
    owned_ = true;
  }

  Kind kind_ = Kind::Null;
  union {
    bool b_;
    std::int64_t i_ = 0;
    std::uint64_t u_;
    float f_;
    double d_;
  };
  std::string_view view_;
  std::string ownedText_;
  bool owned_ = false;
};

// The formatter over an argument array, for callers whose arguments are only
// known at run time.
std::string formatArgs(std::string_view format, std::span<const FormatArg> args);

// `Kelvanes.format`: the format text with each item replaced by its argument.
template <class... A>
std::string format(std::string_view fmt, const A&... args) {
  const std::array<FormatArg, sizeof...(A)> packed{FormatArg(args)...};
  return formatArgs(fmt, packed);
}

inline namespace Kelvanes {
using core::format;
}

}  // namespace core
