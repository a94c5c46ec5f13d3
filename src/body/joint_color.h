#pragma once
// JointColor: the marker colour of each joint (and of the two eyes), data for a
// colour-keyed skeleton. Head and arms use the red channel, trunk and legs the
// blue one, eyes, collars, scapulae and tips the green one; the second member of
// each consecutive pair adds 10 to a neighbouring channel.
#include "body/joint_library.h"
#include "core/map.h"

namespace body {

class Parts;
class PartsLibrary;

#define VOP_JOINT_COLOR_MEMBERS(X) \
  X(PARIETAL, 255, 0, 0)           \
  X(NECK, 255, 10, 0)              \
  X(SHOULDER_POINT_L, 200, 0, 0)   \
  X(SHOULDER_POINT_R, 200, 10, 0)  \
  X(ELBOW_L, 150, 0, 0)            \
  X(ELBOW_R, 150, 10, 0)           \
  X(WRIST_L, 100, 0, 0)            \
  X(WRIST_R, 100, 10, 0)           \
  X(FINGERTIP_L, 50, 0, 0)         \
  X(FINGERTIP_R, 50, 10, 0)        \
  X(LUMBAR, 0, 0, 255)             \
  X(CROTCH, 0, 10, 255)            \
  X(GROIN_L, 0, 0, 200)            \
  X(GROIN_R, 0, 10, 200)           \
  X(KNEE_L, 0, 0, 150)             \
  X(KNEE_R, 0, 10, 150)            \
  X(ANKLE_L, 0, 0, 100)            \
  X(ANKLE_R, 0, 10, 100)           \
  X(TOE_L, 0, 0, 50)               \
  X(TOE_R, 0, 10, 50)              \
  X(EYE_R, 0, 255, 0)              \
  X(EYE_L, 10, 255, 0)             \
  X(COLLAR_L, 0, 200, 0)           \
  X(COLLAR_R, 10, 200, 0)          \
  X(SCAPULA_L, 0, 150, 0)          \
  X(SCAPULA_R, 10, 150, 0)         \
  X(WINGTIP_L, 0, 100, 0)          \
  X(WINGTIP_R, 10, 100, 0)         \
  X(WEAPONTIP_L, 0, 50, 0)         \
  X(WEAPONTIP_R, 10, 50, 0)

class JointColor final : public core::KelvaneEnum<JointColor> {
  KELVANE_ENUM(JointColor, VOP_JOINT_COLOR_MEMBERS)
 public:
  int R;
  int G;
  int B;

  // The joint key of the same name; the eyes have none (IllegalStateException).
  const JointLibrary::Key* relatedJoint() const;

  // Whether the colour set `pair` holds both a and b.
  static bool inn(const core::ConcurrentHashSet<const JointColor*>& pair, const JointColor* a,
                  const JointColor* b);

  // The first part, in key order, whose colours hold both from and to;
  // IllegalStateException for a pair that no part holds.
  static const Parts* relatedParts(const PartsLibrary& lib, const JointColor* from, const JointColor* to);

 private:
  constexpr JointColor(core::EnumSeed seed, int r, int g, int b) : KelvaneEnum(seed), R(r), G(g), B(b) {}
};
#define VOP_JOINT_COLOR_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(JointColor, NAME, __VA_ARGS__)
VOP_JOINT_COLOR_MEMBERS(VOP_JOINT_COLOR_DEFINE)
#undef VOP_JOINT_COLOR_DEFINE

}  // namespace body
