#pragma once
// The value parsers of particle text's parameters: a mover, an offset, a render effector and
// an effect spawn. Each works in two steps: parse() reads the value text into a record when
// the unit is read (a failure drops that one parameter); the builder turns the record into
// the running object when the particle's units are made (a failure ends the particle).
// Values are cut at "," and every piece is trimmed.
//
//   mover:    up_accel, 0.5, 1, 10          type, [speed x], [acceleration x], [frames]
//   adj:      10*0*20                        x*y*z
//   effector: linear, aura, al, 1, 0, 10, 30 curve, target, value, [start], goal, reach, [frames]
//             zoom_if_fast, aura, 20         move-sensitive kind, target, [frames]
//   aura:     SPARK, h, 0*0*100, 2, per 3   effect key, homing, [x*y*z], [count], [condition]
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/angle.h"
#include "core/dim3.h"
#include "core/kelvane_enum.h"
#include "motion/effect_creator.h"
#include "motion/mover.h"
#include "render/alpha.h"
#include "render/calculators.h"
#include "render/effector.h"
#include "render/effector_pack.h"
#include "render/flash.h"
#include "render/zoom.h"

namespace Aura {

class PcapMover {
 public:
  static PcapMover parse(std::string_view text);
  // A type word that names no mover type throws IllegalStateException (the mover would not
  // know how to move).
  SpaceState::Mover toMover() const;

  std::string type;
  double multiV = 1.0;
  double multiA = 1.0;
  std::int32_t frameNum = -1;
};

struct PcapAdjXYZ {
  static Dim3 parse(std::string_view text);
};

// Curves and move-sensitive kinds of an effector.
#define VOP_PCAP_CALCULATE_TYPE_MEMBERS(X)                                                 \
  X(CONSTANT, "constant", &render::CalcurateType::CONSTANT, nullptr)                       \
  X(LINEAR, "linear", &render::CalcurateType::LINEAR, nullptr)                             \
  X(LINEAR_SATURATE, "linear_saturate", &render::CalcurateType::LINEAR_SATURATE, nullptr)  \
  X(COS, "cos", &render::CalcurateType::COS, nullptr)                                      \
  X(SIN, "sin", &render::CalcurateType::SIN, nullptr)                                      \
  X(ZOOM_IF_FAST, "zoom_if_fast", nullptr, &render::MoveSensitiveEffectType::ZOOM_IF_FAST) \
  X(SLIM_IF_FAST, "slim_if_fast", nullptr, &render::MoveSensitiveEffectType::SLIM_IF_FAST) \
  X(DIRECT_ROT, "direct_rot", nullptr, &render::MoveSensitiveEffectType::DIRECT_ROT)       \
  X(DIRECT_ROT_REV, "direct_rot_rev", nullptr, &render::MoveSensitiveEffectType::DIRECT_ROT_REV)

class PcapCalculateType final : public core::KelvaneEnum<PcapCalculateType> {
  KELVANE_ENUM(PcapCalculateType, VOP_PCAP_CALCULATE_TYPE_MEMBERS)
 public:
  std::string_view word;
  // The tween curve of a curve kind; null for a move-sensitive kind.
  const render::CalcurateType* curve;
  // The movement logic of a move-sensitive kind; null for a curve kind.
  const render::MoveSensitiveEffectType* moveSensitiveType;
  bool moveSensitive() const { return moveSensitiveType != nullptr; }
  bool match(std::string_view text) const;
  // The first member whose word equals the trimmed lower-case text; none throws.
  static const PcapCalculateType* parse(std::string_view text);

 private:
  constexpr PcapCalculateType(core::EnumSeed seed, std::string_view word, const render::CalcurateType* curve,
                              const render::MoveSensitiveEffectType* moveSensitiveType)
      : KelvaneEnum(seed), word(word), curve(curve), moveSensitiveType(moveSensitiveType) {}
};
#define VOP_PCAP_CALCULATE_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(PcapCalculateType, NAME, __VA_ARGS__)
VOP_PCAP_CALCULATE_TYPE_MEMBERS(VOP_PCAP_CALCULATE_TYPE_DEFINE)
#undef VOP_PCAP_CALCULATE_TYPE_DEFINE

// The value an effector animates.
using EffectorValue = std::variant<render::Alpha, body::Angle, render::Zoom, render::Flash>;

#define VOP_PCAP_CALCULATABLE_TYPE_MEMBERS(X) X(ALPHA, "al") X(ANGLE, "an") X(ZOOM, "zo") X(FLASH, "fl")

class PcapCalculatableType final : public core::KelvaneEnum<PcapCalculatableType> {
  KELVANE_ENUM(PcapCalculatableType, VOP_PCAP_CALCULATABLE_TYPE_MEMBERS)
 public:
  std::string_view prefix;
  bool match(std::string_view text) const;
  EffectorValue creator(std::string_view value) const;
  static const PcapCalculatableType* parse(std::string_view text);

 private:
  constexpr PcapCalculatableType(core::EnumSeed seed, std::string_view prefix)
      : KelvaneEnum(seed), prefix(prefix) {}
};
#define VOP_PCAP_CALCULATABLE_TYPE_DEFINE(NAME, ...) \
  KELVANE_ENUM_MEMBER(PcapCalculatableType, NAME, __VA_ARGS__)
VOP_PCAP_CALCULATABLE_TYPE_MEMBERS(VOP_PCAP_CALCULATABLE_TYPE_DEFINE)
#undef VOP_PCAP_CALCULATABLE_TYPE_DEFINE

// Who an effector changes: the thing the effect is attached to, the whole screen, the
// particle itself.
#define VOP_PCAP_EFFECT_TARGET_TYPE_MEMBERS(X)                        \
  X(ME, "me", render::EffectorPack::EffectTargetType::ME)             \
  X(WINDOW, "window", render::EffectorPack::EffectTargetType::WINDOW) \
  X(AURA, "aura", render::EffectorPack::EffectTargetType::AURA)

class PcapEffectTargetType final : public core::KelvaneEnum<PcapEffectTargetType> {
  KELVANE_ENUM(PcapEffectTargetType, VOP_PCAP_EFFECT_TARGET_TYPE_MEMBERS)
 public:
  std::string_view word;
  render::EffectorPack::EffectTargetType effectTargetType;
  bool match(std::string_view text) const;
  static const PcapEffectTargetType* parse(std::string_view text);

 private:
  constexpr PcapEffectTargetType(core::EnumSeed seed, std::string_view word,
                                 render::EffectorPack::EffectTargetType effectTargetType)
      : KelvaneEnum(seed), word(word), effectTargetType(effectTargetType) {}
};
#define VOP_PCAP_EFFECT_TARGET_TYPE_DEFINE(NAME, ...) \
  KELVANE_ENUM_MEMBER(PcapEffectTargetType, NAME, __VA_ARGS__)
VOP_PCAP_EFFECT_TARGET_TYPE_MEMBERS(VOP_PCAP_EFFECT_TARGET_TYPE_DEFINE)
#undef VOP_PCAP_EFFECT_TARGET_TYPE_DEFINE

class PcapEffector {
 public:
  static PcapEffector parse(std::string_view text);
  // The render effector and its target. A curve runs the value from start (the goal's base
  // value when no start is written) to goal in reachTime frames; a move-sensitive kind follows
  // its target's movement. frameNum >= 1: the effector ends after that many frames; otherwise
  // it stays. A target word or value type of no kind, or a value that is not a number, throws.
  render::EffectorPack::EffectorAndTarget toEffectorAndTarget() const;
  std::shared_ptr<const render::Effector> toEffector() const;

  const PcapCalculateType* calculateType = nullptr;
  std::string effectTarget;
  std::string calculatableType;
  std::string start;
  std::string goal;
  std::int32_t reachTime = 10;
  std::int32_t frameNum = -1;
};

class PcapEffectAndTarget {
 public:
  static PcapEffectAndTarget parse(std::string_view text);
  // Fewer than three offset numbers throw.
  EffectCreator::Pair toAat(const AuraContext* ZORQ) const;
  static bool parceHoming(std::string_view text);
  // "per N": once every N frames, from frame N - 1; anything else: always. A count below 1
  // (a divisor) is logged and taken as 1.
  static EffectCreator::ApplyPred parcePred(std::string_view text);

  std::string auraKey;
  std::string homing;
  std::vector<double> xyz{0.0, 0.0, 0.0};
  std::int32_t applyNum = 1;
  std::string applyPred;
};

}  // namespace Aura
