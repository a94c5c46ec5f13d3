/*
 * Fills a format string's numbered items, such as {0} or {1:F2}, from a list of arguments.
 * formatArgs copies the literal text and hands each item to appendArg, which writes null, booleans
 * and text directly and sends numbers to appendNumber. A number without an item format is written
 * as plain integer digits or in shortest form; with one it becomes an exact Decimal, which
 * roundHalfAway rounds as text. Errors in the format throw FormatException, so the caller receives
 * no partial output.
 */
#include "core/composite_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace core {

namespace {

// For Fixed, digits is the number of fraction digits; for Zeros it is the least number of whole
// digits; Default does not use it.
struct NumericFormat {
  enum class Kind { Default, Fixed, Zeros } kind = Kind::Default;
  int digits = 0;
};

[[noreturn]] void malformed(std::string_view format, const std::string& why) {
  throw FormatException("Input string was not in a correct format: " + why + " in \"" + std::string(format) +
                        "\"");
}

// "F" means two decimals, "F0" none, and "000" a whole number padded to three digits. Other
// non-empty formats throw instead of falling back to the default.
NumericFormat parseNumericFormat(std::string_view itemFormat) {
  NumericFormat f;
  if (itemFormat.empty()) return f;
  if (itemFormat[0] == 'F' || itemFormat[0] == 'f') {
    f.kind = NumericFormat::Kind::Fixed;
    if (itemFormat.size() == 1) {
      f.digits = 2;
      return f;
    }
    // At most two digits may follow the F, which keeps the precision at 99 or below.
    if (itemFormat.size() > 3)
      throw FormatException("unsupported numeric format \"" + std::string(itemFormat) + "\"");
    for (const char c : itemFormat.substr(1)) {
      if (c < '0' || c > '9')
        throw FormatException("unsupported numeric format \"" + std::string(itemFormat) + "\"");
      f.digits = f.digits * 10 + (c - '0');
    }
    return f;
  }
  for (const char c : itemFormat) {
    if (c != '0') throw FormatException("unsupported numeric format \"" + std::string(itemFormat) + "\"");
  }
  f.kind = NumericFormat::Kind::Zeros;
  f.digits = static_cast<int>(itemFormat.size());
  return f;
}

// The exact decimal expansion of |x|: every double is a finite binary fraction,
// so a fixed precision of (53 - binary exponent) digits loses nothing.
struct Decimal {
  std::string whole;
  std::string fraction;
  bool negative = false;
};

Decimal exactDecimal(double x) {
  Decimal d;
  // Reads the sign bit, so -0.0 counts as negative here; roundHalfAway drops the sign of a zero
  // result.
  d.negative = std::signbit(x);
  const double magnitude = std::fabs(x);
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  // The lowest of the 53 mantissa bits weighs 2^(exponent - 53) and needs that many decimals. For
  // 0.125 the exponent is -2, so 55 digits are asked for; from exponent 53 on the value is whole.
  const int fractionDigits = exponent >= 53 ? 0 : 53 - exponent;
  // The smallest double has exponent -1073 and needs 1126 fraction digits plus "0.", the largest
  // has 309 whole digits, so both fit.
  std::array<char, 1600> buf;
  const auto [end, ec] =
      std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed, fractionDigits);
  const std::string_view text(buf.data(), ec == std::errc() ? static_cast<std::size_t>(end - buf.data()) : 0);
  const std::size_t dot = text.find('.');
  d.whole = std::string(text.substr(0, dot));
  if (dot != std::string_view::npos) d.fraction = std::string(text.substr(dot + 1));
  return d;
}

// The fraction stays empty, and roundHalfAway reads missing digits as zeros: 5 with F2 becomes
// 5.00.
Decimal integerDecimal(std::uint64_t magnitude, bool negative) {
  std::array<char, 24> buf;
  const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude).ptr;
  return Decimal{std::string(buf.data(), end), std::string(), negative};
}

// Rounded half away from zero to `decimals` fraction digits: the first digit
// dropped decides, because the expansion is exact.
std::string roundHalfAway(const Decimal& d, int decimals) {
  // Whole and kept fraction digits sit in one string without the point, so a carry can run across
  // it; wholeSize remembers where the point belongs.
  std::string digits = d.whole;
  const std::size_t keep = d.whole.size() + static_cast<std::size_t>(decimals);
  for (int i = 0; i < decimals; ++i) {
    digits += static_cast<std::size_t>(i) < d.fraction.size() ? d.fraction[i] : '0';
  }
  // 0.125 with F2 keeps "012", drops a 5 and becomes 0.13. 2.675 is stored slightly below that
  // value, so the dropped digit is 4 and the result is 2.67.
  const bool up = static_cast<std::size_t>(decimals) < d.fraction.size() && d.fraction[decimals] >= '5';
  std::size_t wholeSize = d.whole.size();
  if (up) {
    std::size_t i = keep;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    // All digits were nines: 9.996 with F2 turns "999" into "000", then "1000" with two whole
    // digits, giving 10.00.
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      ++wholeSize;
    } else {
      ++digits[i - 1];
    }
  }
  // Tested after rounding, so -0.4 with F0 gives "0" and not "-0".
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (d.negative && !zero) out += '-';
  out.append(digits, 0, wholeSize);
  if (decimals > 0) {
    out += '.';
    out.append(digits, wholeSize, std::string::npos);
  }
  return out;
}

std::string nonFinite(double x) {
  if (std::isnan(x)) return "NaN";
  return x > 0 ? "Infinity" : "-Infinity";
}

// Shortest round-trip digits, laid out in plain notation while the decimal
// point falls within the type's precision, else in E notation.
std::string shortest(double x, bool single) {
  if (!std::isfinite(x)) return nonFinite(x);
  // Returns before the sign is looked at, so -0.0 also gives "0".
  if (x == 0) return "0";
  std::array<char, 64> buf;
  // A float is converted as a float, so 0.1f gives "0.1" and not the longer digits of its double
  // value.
  const auto end =
      single ? std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<float>(x),
                             std::chars_format::scientific)
                   .ptr
             : std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific).ptr;
  const std::string_view text(buf.data(), static_cast<std::size_t>(end - buf.data()));
  std::string out;
  std::size_t i = 0;
  if (text[0] == '-') {
    out += '-';
    i = 1;
  }
  const std::size_t e = text.find('e');
  std::string digits;
  for (std::size_t k = i; k < e; ++k) {
    if (text[k] != '.') digits += text[k];
  }
  int exponent = 0;
  // from_chars accepts a minus sign but no plus, so a '+' is skipped.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  // For 125 the text is "1.25e+02": digits is "125", exponent 2 and point 3.
  const int point = exponent + 1;  // digits before the decimal point
  const int precision = single ? 7 : 15;
  const int n = static_cast<int>(digits.size());
  // A double of 1e14 has point 15 and stays plain, while 1e15 becomes "1E+15"; 0.0001 has point -3
  // and stays plain, while 0.00001 becomes "1E-05".
  if (point > precision || point < -3) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int a = exponent < 0 ? -exponent : exponent;
    if (a < 10) out += '0';
    out += std::to_string(a);
  } else if (point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else if (point >= n) {
    out += digits;
    // The digits end before the point: 1200 has digits "12" and point 4, so two zeros are added.
    out.append(static_cast<std::size_t>(point - n), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(point));
    out += '.';
    out.append(digits, static_cast<std::size_t>(point), std::string::npos);
  }
  return out;
}

void appendNumber(std::string& out, const FormatArg& arg, std::string_view itemFormat) {
  const NumericFormat f = parseNumericFormat(itemFormat);
  using Kind = FormatArg::Kind;
  if (f.kind == NumericFormat::Kind::Default) {
    std::array<char, 24> buf;
    switch (arg.kind()) {
      case Kind::Int:
        out.append(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), arg.intValue()).ptr);
        return;
      case Kind::UInt:
        out.append(buf.data(), std::to_chars(buf.data(), buf.data() + buf.size(), arg.uintValue()).ptr);
        return;
      case Kind::Float:
        out += shortest(arg.floatValue(), true);
        return;
      default:
        out += shortest(arg.doubleValue(), false);
        return;
    }
  }
  Decimal d;
  switch (arg.kind()) {
    case Kind::Int: {
      const std::int64_t v = arg.intValue();
      // The magnitude in unsigned arithmetic, so the most negative value has one.
      const std::uint64_t magnitude =
          v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : std::uint64_t(v);
      d = integerDecimal(magnitude, v < 0);
      break;
    }
    case Kind::UInt:
      d = integerDecimal(arg.uintValue(), false);
      break;
    default: {
      // Widening a float is exact, so an explicit format shows its stored value: 0.1f with F10
      // gives 0.1000000015.
      const double v = arg.kind() == Kind::Float ? static_cast<double>(arg.floatValue()) : arg.doubleValue();
      // NaN and the infinities have no decimal expansion, so they are written by name and ignore
      // precision and padding.
      if (!std::isfinite(v)) {
        out += nonFinite(v);
        return;
      }
      d = exactDecimal(v);
      break;
    }
  }
  if (f.kind == NumericFormat::Kind::Fixed) {
    out += roundHalfAway(d, f.digits);
    return;
  }
  // Rounds to a whole number before padding, and the sign does not count towards the width: -4.5
  // with "000" becomes -005.
  std::string rounded = roundHalfAway(d, 0);
  const bool negative = !rounded.empty() && rounded[0] == '-';
  const std::size_t width = rounded.size() - (negative ? 1 : 0);
  if (width < static_cast<std::size_t>(f.digits)) {
    rounded.insert(negative ? 1 : 0, static_cast<std::size_t>(f.digits) - width, '0');
  }
  out += rounded;
}

// Only numbers look at the item format; for null, booleans and text it is neither applied nor
// checked, and null adds nothing.
void appendArg(std::string& out, const FormatArg& arg, std::string_view itemFormat) {
  switch (arg.kind()) {
    case FormatArg::Kind::Null:
      return;
    case FormatArg::Kind::Bool:
      out += arg.boolValue() ? "True" : "False";
      return;
    case FormatArg::Kind::Text:
      out += arg.text();
      return;
    default:
      appendNumber(out, arg, itemFormat);
      return;
  }
}

}  // namespace

std::string formatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 8 * args.size());
  const std::size_t n = format.size();
  std::size_t i = 0;
  while (i < n) {
    const std::size_t brace = format.find_first_of("{}", i);
    if (brace == std::string_view::npos) {
      out += format.substr(i);
      break;
    }
    out += format.substr(i, brace - i);
    i = brace;
    // A closing brace inside an item is consumed with that item, so one met here is literal text
    // and must be doubled.
    if (format[i] == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      malformed(format, "a lone '}'");
    }
    // Doubled braces are tested before an item: "{{{0}}}" with 5 gives a literal brace, the item,
    // then the other brace, "{5}".
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    if (i >= n || format[i] < '0' || format[i] > '9') malformed(format, "an item without an index");
    std::size_t index = 0;
    for (; i < n && format[i] >= '0' && format[i] <= '9'; ++i) {
      index = index * 10 + static_cast<std::size_t>(format[i] - '0');
      // Stops a long run of digits before index can overflow; the comparison with the argument
      // count comes later.
      if (index >= 1000000) malformed(format, "an index too large");
    }
    while (i < n && format[i] == ' ') ++i;
    std::string_view itemFormat;
    if (i < n && format[i] == ':') {
      // The first '}' ends the item, so an item format cannot contain an escaped brace.
      const std::size_t close = format.find('}', i + 1);
      if (close == std::string_view::npos) malformed(format, "an unclosed item");
      itemFormat = format.substr(i + 1, close - i - 1);
      if (itemFormat.find('{') != std::string_view::npos) malformed(format, "a '{' inside an item's format");
      i = close;
    }
    if (i >= n || format[i] != '}') malformed(format, "an unclosed item");
    ++i;
    // Checked once the item is complete, so a malformed item is reported as such even when its
    // index is also out of range.
    if (index >= args.size()) {
      throw FormatException(
          "Index (zero based) must be greater than or equal to zero and less than the size of the "
          "argument list: {" +
          std::to_string(index) + "} with " + std::to_string(args.size()) + " arguments");
    }
    appendArg(out, args[index], itemFormat);
  }
  return out;
}

}  // namespace core
