#include "body/stand_ins.h"

#include <cmath>

#include "body/angle_type.h"
#include "core/truncate.h"

namespace standin {

double Grads::mid(double a, double b, double n, double m) {
  return (a * m + b * n) / (n + m);
}

std::pair<double, double> Grads::fixAngle(const body::AngleType* type, double a, double b) {
  const double lap = type->lap;
  const double half = lap / 2;
  double a2 = a;
  double b2 = b;
  // The starting values decide which side moves, so only the larger is lowered.
  double& moving = a >= b ? a2 : b2;
  const double other = a >= b ? b2 : a2;
  // An infinite value can never come within half a lap, and past about a
  // million laps the lap-by-lap walk either takes for ever or stops moving at
  // all: skip or shorten the walk there, and keep it exact everywhere else.
  if (!std::isfinite(a) || !std::isfinite(b)) return {a2, b2};
  if (moving - other > lap * 1048576.0) {
    double d = std::fmod(moving - other, lap);
    if (d > half) d -= lap;
    moving = other + d;
  }
  while (std::fabs(a2 - b2) > half) moving -= lap;
  return {a2, b2};
}

double Grads::angleMid(const body::AngleType* type, double a, double b, double n, double m) {
  const auto [a2, b2] = fixAngle(type, a, b);
  return (b2 * n + a2 * m) / (n + m);
}

double Const::azieleMinimizeRate() {
  return 0.125;
}

std::int32_t Const::azieleMinimize(double from) {
  return core::truncToInt(azieleMinimizeRate() * from);
}

std::int32_t Const::azieleMaximize(double from) {
  return core::truncToInt(from / azieleMinimizeRate());
}

namespace {

bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Length in bytes of the UTF-8 sequence that starts with `lead`; 1 for a byte
// that starts none, so that broken text is still walked byte by byte.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

char32_t decodeAt(std::string_view s, std::size_t i, std::size_t len) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  switch (len) {
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default:
      return b(0);
  }
}

}  // namespace

std::string_view Kelvanes::trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t len = sequenceLength(static_cast<unsigned char>(text[begin]));
    if (begin + len > text.size() || !isWhiteSpace(decodeAt(text, begin, len))) break;
    begin += len;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Step back to the lead byte of the last character.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4)
      --start;
    const std::size_t len = sequenceLength(static_cast<unsigned char>(text[start]));
    if (start + len != end || !isWhiteSpace(decodeAt(text, start, len))) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> Kelvanes::split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string_view> pieces;
  if (delimiter.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(delimiter, from)) != std::string_view::npos;
       from = at + delimiter.size()) {
    pieces.push_back(text.substr(from, at - from));
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

std::int32_t Kelvanes::toInt(std::string_view text) {
  const std::string_view t = trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size()) return 0;
  std::int64_t value = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    value = value * 10 + (t[i] - '0');
    if (value > 2147483648LL) return 0;  // beyond the 32-bit range: spells no int
  }
  if (negative) value = -value;
  if (value > 2147483647LL) return 0;
  return static_cast<std::int32_t>(value);
}

double Kelvanes::coerceIn(double target, double a, double b) {
  const double low = b < target ? b : target;  // min(target, b), NaN target stays
  return low < a ? a : low;                    // max(..., a)
}

}  // namespace standin
