/*
 * Reads and writes a view direction as two whole numbers joined by a comma or an underscore. Both
 * readers share one parser and differ only in the separator they pass, and each writer uses the
 * separator of its reader.
 */
#include "core/aziele.h"

#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"

namespace body {

namespace {

Aziele parse(std::string_view text, std::string_view separator) {
  const auto pieces = core::split(text, separator);
  if (pieces.size() < 2) {
    throw core::FormatException("view direction without '" + std::string(separator) + "': \"" +
                                std::string(text) + "\"");
  }
  std::string elePiece = core::trim(pieces[1]);
  // With no '#' present, find gives npos and the whole piece stays; "15 #left" is cut to 15.
  elePiece = core::trim(std::string_view(elePiece).substr(0, elePiece.find('#')));
  return Aziele{core::toInt(core::trim(pieces[0])), core::toInt(elePiece)};
}

}  // namespace

Aziele Aziele::of(std::string_view csv) {
  return parse(csv, ",");
}

Aziele Aziele::underScoreOf(std::string_view usv) {
  return parse(usv, "_");
}

std::string Aziele::ggetCsv() const {
  return std::to_string(azi) + "," + std::to_string(ele);
}

std::string Aziele::ggetUnderScore() const {
  return std::to_string(azi) + "_" + std::to_string(ele);
}

}  // namespace body
