#include "core/checked_number.h"

#include <cstdio>

#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"

namespace core::checked {

namespace {
constexpr std::size_t kQuotedMax = 40;

// Every width is converted and compared in 64 bits and cast only at the end, so a value too large
// for Int is refused instead of wrapped.
template <class Int>
Parsed<Int> parseInteger(std::string_view text, Int min, Int max) {
  const std::string_view s = core::detail::trimView(text);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // At least one digit must follow the optional sign, so an empty text, "+" and "-" fail here;
  // "12a" fails in the loop below.
  if (i == s.size()) return Parsed<Int>::fail(quoted(text) + " is not a whole number");
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return Parsed<Int>::fail(quoted(text) + " is not a whole number");
  }
  std::int64_t value = 0;
  try {
    value = core::toLong(s);
  } catch (const core::OverflowException&) {
    // Digits alone do not bound the size: a run too long for 64 bits ends here, with the same
    // message as a value outside min..max.
    return Parsed<Int>::fail(quoted(text) + " is out of range (" + std::to_string(min) + " to " +
                             std::to_string(max) + ")");
  }
  if (value < min || value > max) {
    return Parsed<Int>::fail(quoted(text) + " is out of range (" + std::to_string(min) + " to " +
                             std::to_string(max) + ")");
  }
  return Parsed<Int>::of(static_cast<Int>(value));
}
}  // namespace

std::string where(std::string_view file, int line) {
  return std::string(file.empty() ? std::string_view("(no file)") : file) + ": line " + std::to_string(line);
}

void logAt(std::string_view file, int line, std::string_view message) {
  core::log::write(where(file, line) + ": " + std::string(message));
}

std::string numberText(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  return buffer;
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  // Up to 40 bytes stay whole; from 41 on, the first 40 are kept and three dots follow.
  out += text.size() > kQuotedMax ? std::string(text.substr(0, kQuotedMax)) + "..." : std::string(text);
  return out + "\"";
}

Parsed<std::int32_t> parseInt32(std::string_view text, std::int32_t min, std::int32_t max) {
  return parseInteger<std::int32_t>(text, min, max);
}

Parsed<std::int64_t> parseInt64(std::string_view text, std::int64_t min, std::int64_t max) {
  return parseInteger<std::int64_t>(text, min, max);
}

Parsed<double> parseFiniteDouble(std::string_view text, double min, double max) {
  double value = 0;
  try {
    value = core::toDouble(text);
  } catch (const core::OverflowException&) {
    // Handlers are tried in order, so an overflow gets its own reason before the general one
    // applies.
    return Parsed<double>::fail(quoted(text) + " is too large");
  } catch (const core::KelvaneError&) {
    return Parsed<double>::fail(quoted(text) + " is not a number");
  }
  // Must precede the range test: NaN compares false with both limits and would pass it.
  if (!std::isfinite(value)) return Parsed<double>::fail(quoted(text) + " is not a finite number");
  if (value < min || value > max) {
    return Parsed<double>::fail(quoted(text) + " is out of range (" + numberText(min) + " to " +
                                numberText(max) + ")");
  }
  return Parsed<double>::of(value);
}

Parsed<float> floatOf(double v) {
  if (!std::isfinite(v)) return Parsed<float>::fail("a number that is not finite cannot be a float");
  // Compared as doubles before the cast, because converting a value beyond float's range is
  // undefined.
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    return Parsed<float>::fail(numberText(v) + " does not fit a float");
  }
  return Parsed<float>::of(static_cast<float>(v));
}

Parsed<std::int32_t> negated(std::int32_t v) {
  if (v == std::numeric_limits<std::int32_t>::min()) {
    return Parsed<std::int32_t>::fail(std::to_string(v) +
                                      " cannot be turned round (its negation does not fit an int32)");
  }
  return Parsed<std::int32_t>::of(-v);
}

Parsed<std::int32_t> scaled(std::int32_t v, double rate) {
  const double product = static_cast<double>(v) * rate;
  if (!std::isfinite(product)) return Parsed<std::int32_t>::fail(std::to_string(v) + " scaled is not finite");
  // Truncated first because integerOf refuses fractions: 15 at rate 0.125 is 1.875 and gives 1,
  // and -15 gives -1.
  const auto out = integerOf<std::int32_t>(std::trunc(product));
  if (!out)
    return Parsed<std::int32_t>::fail(std::to_string(v) + " scaled by " + numberText(rate) +
                                      " does not fit an int32");
  return out;
}

}  // namespace core::checked
