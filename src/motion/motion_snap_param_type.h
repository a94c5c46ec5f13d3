#pragma once
// MotionSnapParamType: the sixteen kinds of piece a motion-file section may
// hold, tried in this order; a piece belongs to the first kind that accepts it.
//
// MAIN accepts a piece beginning with a capital "L" or "Q" (the gradation
// letter: "Q2*st001*5"); every other kind a piece whose key, in any letter
// case, is followed by ":" ("zoom:1.5 > p"). Their values:
//
//   ROT     whole degrees (0 when not an integer)     LABEL  a label, or "@" + a label to jump back to
//   XREV    true / false in any case                  PARTS  part key names, "," between them
//   ZOOM    a decimal number                          JOINT  a joint key name
//   ADJY    integer (0 when not an integer)           AURA   an effect spawn (mcap_effect_and_target.h)
//   ADJX    integer (0 when not an integer)           SE     a sound key
//   ALPHA   a decimal number
//   FLASHP  a decimal number (the flash power)
//   FLASHR, FLASHG, FLASHB  integer colour channels (0 when not an integer)
//
// After the value an optional ">" and a level word: p / 2, frame / 1, n / 0.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/kelvane_enum.h"
#include "motion/motion_chain_arg_pack.h"

namespace motion {

#define VOP_MOTION_SNAP_PARAM_TYPE_MEMBERS(X)                \
  X(MAIN, "", nullptr)                                       \
  X(ROT, "rot", &MotionChainArgPack::levelOfRot)             \
  X(XREV, "xrev", &MotionChainArgPack::levelOfXrev)          \
  X(ZOOM, "zoom", &MotionChainArgPack::levelOfZoom)          \
  X(ADJY, "adjy", &MotionChainArgPack::levelOfAdj)           \
  X(ADJX, "adjx", &MotionChainArgPack::levelOfAdj)           \
  X(ALPHA, "alpha", &MotionChainArgPack::levelOfAlpha)       \
  X(FLASHP, "flashp", &MotionChainArgPack::levelOfFlash)     \
  X(FLASHR, "flashr", &MotionChainArgPack::levelOfFlash)     \
  X(FLASHG, "flashg", &MotionChainArgPack::levelOfFlash)     \
  X(FLASHB, "flashb", &MotionChainArgPack::levelOfFlash)     \
  X(LABEL, "label", nullptr)                                 \
  X(PARTS, "parts", &MotionChainArgPack::levelOfExtendParts) \
  X(JOINT, "joint", &MotionChainArgPack::levelOfCenterJoint) \
  X(AURA, "aura", &MotionChainArgPack::levelOfAat)           \
  X(SE, "se", nullptr)

class MotionSnapParamType final : public core::KelvaneEnum<MotionSnapParamType> {
  KELVANE_ENUM(MotionSnapParamType, VOP_MOTION_SNAP_PARAM_TYPE_MEMBERS)
 public:
  using LevelField = std::int32_t MotionChainArgPack::*;

  // "" for MAIN.
  std::string_view key;
  // The pack's level of this kind; nullptr for a kind without one (MAIN, LABEL,
  // SE: a level written after them is read and ignored).
  LevelField levelField;

  bool pred(std::string_view piece) const;
  // Parses the piece into the pack; throws when the piece is malformed (what
  // was written before the failure stays).
  void effection(MotionChainArgPack& pack, std::string_view piece) const;

  // The first kind that accepts the piece, or nullptr.
  static const MotionSnapParamType* toTypeFrom(std::string_view piece);
  // 2, 1 or 0 for the level words; any other text is logged and gives 1.
  static std::int32_t levelParse(std::string_view text);

  static constexpr std::string_view BAD_LEVEL = "level 表記が不正です。1 level 1 に設定します";

  // What a MAIN piece's frame counts leave to their fallbacks, one line each:
  // a count that is no 32-bit whole number counts as 0, and a negative one
  // stands for no gradation or a single frame. Nothing for sound counts.
  static std::vector<std::string> mainCountNotes(std::string_view piece);

 private:
  void writeValue(MotionChainArgPack& pack, std::string_view value) const;
  void mainEffection(MotionChainArgPack& pack, std::string_view piece) const;

  constexpr MotionSnapParamType(core::EnumSeed seed, std::string_view key, LevelField levelField)
      : KelvaneEnum(seed), key(key), levelField(levelField) {}
};
#define VOP_MOTION_SNAP_PARAM_TYPE_DEFINE(NAME, ...) \
  KELVANE_ENUM_MEMBER(MotionSnapParamType, NAME, __VA_ARGS__)
VOP_MOTION_SNAP_PARAM_TYPE_MEMBERS(VOP_MOTION_SNAP_PARAM_TYPE_DEFINE)
#undef VOP_MOTION_SNAP_PARAM_TYPE_DEFINE

}  // namespace motion
