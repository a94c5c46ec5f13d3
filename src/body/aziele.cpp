/*
 * Converts a direction between its two integers and text, "azi,ele" or "azi_ele"; both readers
 * share parse and differ only in the separator.
 */
#include "body/aziele.h"

#include "body/stand_ins.h"
#include "core/exceptions.h"

namespace body {

namespace {

Aziele parse(std::string_view text, std::string_view separator) {
  using standin::Kelvanes;
  const auto pieces = Kelvanes::split(text, separator);
  if (pieces.size() < 2) {
    throw core::FormatException("view direction without '" + std::string(separator) + "': \"" +
                                std::string(text) + "\"");
  }
  std::string_view elePiece = Kelvanes::trim(pieces[1]);
  // A '#' and what follows it are cut off, so "30, -10#x" gives 30 and -10; without one, find
  // returns npos and substr keeps the whole piece.
  elePiece = Kelvanes::trim(elePiece.substr(0, elePiece.find('#')));
  return Aziele{Kelvanes::toInt(Kelvanes::trim(pieces[0])), Kelvanes::toInt(elePiece)};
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
