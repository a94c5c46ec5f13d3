/*
 * ASCII case mapping, caseless prefix tests and substring removal, each returning a new value and
 * leaving its input untouched.
 */
#include "motion/motion_text.h"

namespace motion::text {

namespace {
char up(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char down(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = up(c);
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = down(c);
  return out;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (down(s[i]) != down(prefix[i])) return false;
  return true;
}

std::string removeAll(std::string_view s, std::string_view what) {
  // An empty what is found at every position without moving from forward, so the loop below would
  // not end.
  if (what.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t from = 0;
  // Removing "ab" from "aabb" appends "a", then "b"; the "ab" this forms stays.
  for (std::size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, from)) {
    out.append(s.substr(from, at - from));
    from = at + what.size();
  }
  out.append(s.substr(from));
  return out;
}

}  // namespace motion::text
