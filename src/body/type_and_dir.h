#pragma once
// TypeAndDir: which image variant a part is drawn with, and the direction its
// picture follows instead of the part's own rotation (the skirts follow the
// legs, not the trunk).
//
// The variant is a small closed set of rules rather than a stored closure: a
// fixed text decided by the solve (skirts), the wing flap, or the weapon of
// one side. Whatever the rule reads at drawing time (the fighter, the pose's
// own frame counter) is passed in, so a pose copied with its TypeAndDirs
// carries no pointer into anything that could be gone.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/dim3.h"

namespace body {

class PmexProperty;

// What the variant rules read of the fighter being drawn. The drawing fills it
// from the fighter; a draw without a fighter (the pose editor) passes nullptr.
struct VariantOwner {
  std::int32_t frame = 0;  // the fighter's frame counter
  // The weapon image types of each hand; empty when that weapon is not drawn.
  std::string_view weaponLeftDrawType;
  std::string_view weaponRightDrawType;
};

class TypeAndDir {
 public:
  enum class Rule : std::uint8_t { FIXED, WING, WEAPON_L, WEAPON_R };

  // "" for every owner, no direction of its own.
  static const TypeAndDir EMPTY;

  constexpr TypeAndDir() = default;
  // The same text for every owner; at most MAX_FIXED bytes (longer is cut).
  static TypeAndDir fixed(std::string_view type, const arithmetic::Dim3& dir);
  static constexpr TypeAndDir wing() { return TypeAndDir(Rule::WING); }
  static constexpr TypeAndDir weaponLeft() { return TypeAndDir(Rule::WEAPON_L); }
  static constexpr TypeAndDir weaponRight() { return TypeAndDir(Rule::WEAPON_R); }

  // The variant's name for the fighter being drawn ("" for the plain images).
  // The wing rule without a fighter advances the drawn pose's frame counter
  // (frame) on every call. A weapon type comes from the owner or the build
  // constants: use the view at once, do not keep it.
  std::string_view type(const VariantOwner* owner, std::int32_t& frame) const;
  // The same, counting on the pose's own frame counter.
  std::string_view type(const VariantOwner* owner, PmexProperty& pose) const;
  // The text of a FIXED rule ("" for the other rules).
  std::string_view fixedText() const { return std::string_view(fixed_.data(), fixedLen_); }
  // The same rule, text and direction, the direction bit for bit.
  bool sameAs(const TypeAndDir& o) const;

  // True when the part's picture follows dir rather than its own rotation.
  constexpr bool dirChangeFlg() const { return !(dir == arithmetic::Dim3::DUMMY); }
  constexpr Rule rule() const { return rule_; }

  arithmetic::Dim3 dir = arithmetic::Dim3::DUMMY;

  static constexpr std::size_t MAX_FIXED = 7;

 private:
  constexpr explicit TypeAndDir(Rule rule) : rule_(rule) {}

  Rule rule_ = Rule::FIXED;
  std::uint8_t fixedLen_ = 0;
  std::array<char, MAX_FIXED> fixed_{};
};

inline constexpr TypeAndDir TypeAndDir::EMPTY{};

}  // namespace body
