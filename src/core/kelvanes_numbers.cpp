#include "core/kelvanes_numbers.h"

#include <charconv>
#include <numbers>

#include "core/truncate.h"

namespace core {

namespace {

enum class Parsed { Ok, Format, Overflow };

// Strict integer syntax into a value of [min, max].
template <class T>
Parsed parseInteger(std::string_view text, T& out) {
  const std::string_view s = detail::trimView(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return Parsed::Format;
  using U = std::make_unsigned_t<T>;
  // The negative side reaches one further: for int the limit is 2147483647, or 2147483648 after a
  // minus sign.
  const U limit = negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
  U magnitude = 0;
  bool overflow = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c < '0' || c > '9') return Parsed::Format;
    const U digit = static_cast<U>(c - '0');
    // Tests before multiplying, so magnitude never wraps. For a positive int at 214748364, the
    // digit 7 gives (2147483647 - 7) / 10 = 214748364 and fits; the digit 8 gives 214748363 and
    // overflows.
    if (magnitude > (limit - digit) / 10) {
      overflow = true;  // keep reading: a later non-digit still makes it a format error
    } else {
      magnitude = magnitude * 10 + digit;
    }
  }
  if (overflow) return Parsed::Overflow;
  // Negating in the unsigned type lets the lowest value through: its magnitude, 2147483648 for
  // int, has no positive counterpart in T.
  out = negative ? static_cast<T>(U(0) - magnitude) : static_cast<T>(magnitude);
  return Parsed::Ok;
}

[[noreturn]] void fail(Parsed result, std::string_view text) {
  if (result == Parsed::Overflow) throw OverflowException("\"" + std::string(text) + "\" is out of range");
  throw FormatException("\"" + std::string(text) + "\" is not a number");
}

// Only a is lowered, so b must be passed in lower case.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + ('a' - 'A'));
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

namespace detail {
int strictInt(std::string_view text) {
  int value = 0;
  const Parsed r = parseInteger(text, value);
  if (r != Parsed::Ok) fail(r, text);
  return value;
}
}  // namespace detail

inline namespace Kelvanes {

int toInt(double value) {
  return truncToInt(value);
}

// A result of 0 may mean the text "0" or a failed parse; isInteger tells them apart.
int toInt(std::string_view text) {
  int value = 0;
  return parseInteger(text, value) == Parsed::Ok ? value : 0;
}

bool isInteger(std::string_view text) {
  int value;
  return parseInteger(text, value) == Parsed::Ok;
}

bool isLong(std::string_view text) {
  std::int64_t value;
  return parseInteger(text, value) == Parsed::Ok;
}

std::int64_t toLong(std::string_view text) {
  std::int64_t value = 0;
  const Parsed r = parseInteger(text, value);
  if (r != Parsed::Ok) fail(r, text);
  return value;
}

double toDouble(std::string_view text) {
  const std::string_view s = detail::trimView(text);
  std::string clean;  // the number without group separators, for from_chars
  clean.reserve(s.size());
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    // from_chars accepts a leading minus but not a plus, so a plus is consumed without being
    // copied.
    if (negative) clean += '-';
    ++i;
  }
  // Where the first significant digit stands, as a power of ten, to tell an
  // overflow from an underflow when the value does not fit.
  long firstDigitPower = 0;
  int wholeDigits = 0;
  int leadingFractionZeros = 0;
  bool anyDigit = false;
  bool significant = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      // Leading zeros are copied but not counted: "007" has one whole digit, which keeps the power
      // estimate below right.
      if (c != '0' || significant) {
        significant = true;
        ++wholeDigits;
      }
      clean += c;
    } else if (c == ',' && anyDigit) {
      // group separator: accepted anywhere after the first digit of the whole part
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == '.') {
    clean += '.';
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      anyDigit = true;
      if (!significant) {
        if (s[i] == '0') {
          ++leadingFractionZeros;
        } else {
          significant = true;
        }
      }
      clean += s[i];
    }
  }
  if (!anyDigit) throw FormatException("\"" + std::string(text) + "\" is not a number");
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // Looks ahead with j so that i moves only once an exponent digit is found. For "1e+" i stays
    // on the "e", and the check for leftover text refuses it.
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) negativeExponent = s[j++] == '-';
    if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      clean += 'e';
      if (negativeExponent) clean += '-';
      for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) {
        clean += s[j];
        // The cap keeps this estimate from overflowing on a very long exponent; clean still
        // receives all the digits.
        if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
      }
      if (negativeExponent) exponent = -exponent;
      i = j;
    }
  }
  if (i != s.size()) throw FormatException("\"" + std::string(text) + "\" is not a number");
  double value = 0;
  const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same error, so the leading digit's power
    // decides. "1e400" gives 0 + 400 and throws; "0.001e-400" gives -3 - 400 and reads as zero.
    firstDigitPower = (wholeDigits > 0 ? wholeDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
    if (firstDigitPower > 0) throw OverflowException("\"" + std::string(text) + "\" is out of range");
    return negative ? -0.0 : 0.0;
  }
  if (ec != std::errc() || end != clean.data() + clean.size()) {
    throw FormatException("\"" + std::string(text) + "\" is not a number");
  }
  return value;
}

bool toBoolean(std::string_view text) {
  const std::string_view s = detail::trimView(text);
  if (equalsIgnoringAsciiCase(s, "true")) return true;
  if (equalsIgnoringAsciiCase(s, "false")) return false;
  throw FormatException("\"" + std::string(text) + "\" is not a valid Boolean");
}

double angleMerge(double a, double b) {
  constexpr double turn = 2 * std::numbers::pi;
  double r = a + b;
  // The same folding as the body's fixRad: turn by turn, which is exact and
  // what stored poses expect; values so far out (or infinite) that the walk
  // would never end are reduced in one step first.
  if (!(std::fabs(r) <= turn * 1048576.0)) r = std::fmod(r, turn);
  while (r > std::numbers::pi) r -= turn;
  while (r < -std::numbers::pi) r += turn;
  // Both ends are kept, as pi and -pi pass neither loop test. For example, 3 + 3 = 6 loses one
  // turn and gives about -0.283. An infinite sum becomes not-a-number in fmod, which ends both
  // loops at once.
  return r;
}

std::string toOrdinalString(int n) {
  // Tested before the last digit, since 11, 12 and 13 would otherwise get "st", "nd" and "rd"; 21
  // goes on to the switch and gets "st".
  if (n >= 11 && n <= 20) return "th";
  switch (n % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace Kelvanes
}  // namespace core
