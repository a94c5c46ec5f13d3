#pragma once
// Aziele: a view direction in whole degrees (azimuth, elevation), the label of
// each view of a body-part image. No range is enforced: the values are those
// written in the section files, and a mirrored section negates azi in place.
#include <cstdint>
#include <string>
#include <string_view>

namespace body {

struct Aziele {
  std::int32_t azi = 0;
  std::int32_t ele = 0;

  static Aziele of(std::int32_t azi, std::int32_t ele) { return Aziele{azi, ele}; }
  // "azi,ele[#...]": pieces trimmed, ele cut before its first '#', each read
  // leniently (a piece that is no whole number gives 0); further pieces ignored.
  // A text without ',' throws FormatException.
  static Aziele of(std::string_view csv);
  // The same with '_' as the separator.
  static Aziele underScoreOf(std::string_view usv);

  Aziele clone() const { return *this; }
  std::string ggetCsv() const;         // "-30,15"
  std::string ggetUnderScore() const;  // "-30_15"

  bool operator==(const Aziele&) const = default;
  // ele ^ (azi * 397) with 32-bit wrap-around, as the section caches key it.
  std::int32_t hashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ele) ^
                                     (static_cast<std::uint32_t>(azi) * 397u));
  }
};

}  // namespace body
