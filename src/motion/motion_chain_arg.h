#pragma once
// MotionChainArg: what a section of a motion file does to its new unit before
// the unit is linked: move, mirror or turn its pose, take parts over from the
// unit before, set its zoom, alpha or flash, add effect spawns or a sound.
// Each argument is of one Kind; a motion keeps at most one default per kind.
//
// Arguments exist only while their motion is assembled: the motion owns them
// and lets go of them once its file is applied.
#include <cstdint>
#include <string>
#include <vector>

#include "body/joint_library.h"
#include "body/parts_library.h"
#include "core/angle.h"
#include "core/kelvane_enum.h"
#include "motion/effect_creator.h"
#include "motion/mcap_effect_and_target.h"
#include "motion/motion_load_context.h"
#include "render/color.h"

namespace body {
class Parts;
}
namespace sys {
class KelvaneSoundFP;
}

namespace motion {

class MotionSnap;
class MotionChainArgKind;

class MotionChainArg {
 public:
  using Kind = MotionChainArgKind;

  virtual ~MotionChainArg() = default;
  MotionChainArg(const MotionChainArg&) = delete;
  MotionChainArg& operator=(const MotionChainArg&) = delete;

  const Kind* kind;
  // Changes the new unit (not yet linked; its backUnit is the unit before).
  virtual void invoke(MotionSnap& snap) const = 0;

  class McaExtendParts;
  class McaCenterJoint;
  class McaAdjXY;
  class McaXrev;
  class McaRot;
  class McaZoom;
  class McaAlpha;
  class McaFlash;
  class McaAat;
  class McaSE;

 protected:
  explicit MotionChainArg(const Kind* kind) : kind(kind) {}
};

#define VOP_MOTION_CHAIN_ARG_KIND_MEMBERS(X) \
  X(EXTEND_PARTS)                            \
  X(CENTER_JOINT)                            \
  X(ADJ_XY)                                  \
  X(XREV)                                    \
  X(ROT)                                     \
  X(ZOOM)                                    \
  X(ALPHA)                                   \
  X(FLASH)                                   \
  X(AAT)                                     \
  X(SE)

class MotionChainArgKind final : public core::KelvaneEnum<MotionChainArgKind> {
  KELVANE_ENUM(MotionChainArgKind, VOP_MOTION_CHAIN_ARG_KIND_MEMBERS)
 private:
  constexpr explicit MotionChainArgKind(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_MOTION_CHAIN_ARG_KIND_DEFINE(NAME) KELVANE_ENUM_MEMBER(MotionChainArgKind, NAME)
VOP_MOTION_CHAIN_ARG_KIND_MEMBERS(VOP_MOTION_CHAIN_ARG_KIND_DEFINE)
#undef VOP_MOTION_CHAIN_ARG_KIND_DEFINE

// The unit takes these parts over from the unit before: their shapes and the
// positions of their end joints.
class MotionChainArg::McaExtendParts final : public MotionChainArg {
 public:
  // Only keys with a row in the part table; any other is logged and dropped.
  McaExtendParts(const body::PartsLibrary& partsLibrary,
                 const std::vector<const body::PartsLibrary::Key*>& keys);
  std::vector<const body::Parts*> extendParts;
  void invoke(MotionSnap& snap) const override;
};

// The unit's pose is moved so that this joint stands where it stood in the
// unit before.
class MotionChainArg::McaCenterJoint final : public MotionChainArg {
 public:
  explicit McaCenterJoint(const body::JointLibrary::Key* centerJointKey)
      : MotionChainArg(&Kind::CENTER_JOINT), centerJointKey(centerJointKey) {}
  const body::JointLibrary::Key* centerJointKey;
  void invoke(MotionSnap& snap) const override;
};

// Every joint moved x along the stage and y downward.
class MotionChainArg::McaAdjXY final : public MotionChainArg {
 public:
  McaAdjXY(double x, double y) : MotionChainArg(&Kind::ADJ_XY), x(x), y(y) {}
  double x;
  double y;
  void invoke(MotionSnap& snap) const override;
};

class MotionChainArg::McaXrev final : public MotionChainArg {
 public:
  explicit McaXrev(bool xrev) : MotionChainArg(&Kind::XREV), xrev(xrev) {}
  bool xrev;
  void invoke(MotionSnap& snap) const override;
};

// The pose turned by the whole degrees of -rot about LUMBAR. Whole degrees of
// an angle made from whole degrees may come out one nearer zero (30 turns 29).
class MotionChainArg::McaRot final : public MotionChainArg {
 public:
  explicit McaRot(body::Angle rot) : MotionChainArg(&Kind::ROT), rot(rot) {}
  body::Angle rot;
  void invoke(MotionSnap& snap) const override;
};

class MotionChainArg::McaZoom final : public MotionChainArg {
 public:
  explicit McaZoom(double zoom) : MotionChainArg(&Kind::ZOOM), zoom(zoom) {}
  double zoom;
  void invoke(MotionSnap& snap) const override;
};

class MotionChainArg::McaAlpha final : public MotionChainArg {
 public:
  explicit McaAlpha(double alpha) : MotionChainArg(&Kind::ALPHA), alpha(alpha) {}
  double alpha;
  void invoke(MotionSnap& snap) const override;
};

class MotionChainArg::McaFlash final : public MotionChainArg {
 public:
  McaFlash(double power, std::int32_t r, std::int32_t g, std::int32_t b)
      : MotionChainArg(&Kind::FLASH), power(power), color(render::Color::getInstance(r, g, b)) {}
  double power;
  render::Color color;
  void invoke(MotionSnap& snap) const override;
};

// Effect spawns, added to the unit's own.
class MotionChainArg::McaAat final : public MotionChainArg {
 public:
  // Throws IllegalStateException "存在しない target = $target" for a target
  // that names no target kind.
  McaAat(const std::vector<McapEffectAndTarget>& list, const Aura::AuraContext* ZORQ);
  std::vector<Aura::EffectCreator> aats;
  void invoke(MotionSnap& snap) const override;

  // The creator of one piece: the key upper-cased, homing and target parsed, the
  // joint by its upper-cased name (none for a name that is no joint: the
  // spawner's own point), the offset mirrored with the spawner; every owner
  // qualifies (motion files have no condition syntax).
  static Aura::EffectCreator toAat(const McapEffectAndTarget& piece, const Aura::AuraContext* ZORQ);
};

// The sound the unit plays when it starts; nullptr for a key the catalogue
// does not hold.
class MotionChainArg::McaSE final : public MotionChainArg {
 public:
  explicit McaSE(const sys::KelvaneSoundFP* kelvaneSoundFp)
      : MotionChainArg(&Kind::SE), kelvaneSoundFp(kelvaneSoundFp) {}
  const sys::KelvaneSoundFP* kelvaneSoundFp;
  void invoke(MotionSnap& snap) const override;
};

}  // namespace motion
