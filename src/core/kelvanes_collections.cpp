/*
 * Builds text maps from colon-separated lines or raw settings text and reads 32-bit integers back
 * out of them. Both builders cut with detail::splitViews and copy the trimmed pieces into strings
 * the map owns, a later key overwriting an earlier one. Values are not checked here; a bad number
 * shows up when ggetAsInt parses it.
 */
#include "core/kelvanes_collections.h"

#include "core/diag_log.h"
#include "core/kelvanes_numbers.h"

namespace core {
inline namespace Kelvanes {

Map<std::string, std::string> makeMap(const std::vector<std::string>& lines, std::string_view source) {
  Map<std::string, std::string> out;
  int lineNumber = 0;
  for (const std::string& line : lines) {
    ++lineNumber;
    const auto pieces = detail::splitViews(line, ":");
    if (pieces.size() < 2) {
      // A data file with a stray line still loads; the line is reported.
      if (!detail::trimView(line).empty()) {
        std::string message = "makeMap: skipped line " + std::to_string(lineNumber) + " without ':'";
        if (!source.empty()) message += " in " + std::string(source);
        log::write(message + ": " + line);
      }
      continue;
    }
    // Pieces past the second are dropped: "a: b:c" stores "b" under "a", a line toMap would skip.
    out.set(std::string(detail::trimView(pieces[0])), std::string(detail::trimView(pieces[1])));
  }
  return out;
}

Map<std::string, std::string> toMap(std::string_view raw, std::string_view lineSeparator,
                                    std::string_view keyValueSeparator) {
  Map<std::string, std::string> out;
  for (const std::string_view line : detail::splitViews(raw, lineSeparator)) {
    // Trimming first matters when the separator is itself white space: with " ", the line " a b "
    // gives two pieces, not four.
    const auto pieces = detail::splitViews(detail::trimView(line), keyValueSeparator);
    if (pieces.size() != 2) continue;
    std::string key(detail::trimView(pieces[0]));
    if (out.ContainsKey(key)) {
      // The remote settings must not stop the boot over a repeated line.
      log::write("toMap: key \"" + key + "\" repeated; its last value is kept");
    }
    out.set(key, std::string(detail::trimView(pieces[1])));
  }
  return out;
}

int ggetAsInt(const Map<std::string, std::string>& map, const std::string& key) {
  // find tells an absent key from an empty value, which reaches strictInt and throws
  // FormatException.
  const std::string* value = map.find(key);
  if (!value) throw ArgumentNullException("s");
  return detail::strictInt(*value);
}

}  // namespace Kelvanes
}  // namespace core
