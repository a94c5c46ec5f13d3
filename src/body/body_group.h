#pragma once
// BodyGroup: a joint and what hangs beyond it on its limb or half of the trunk,
// the sets of joints and parts that move together. A distance correction that
// shifts a joint naming a group in the joint table shifts the whole group.
//
// The operations that take a pose are templates over the pose type, which
// must offer
//   prop(const JointLibrary::Key*) -> a joint property with a Dim3 member `xyz`
//   prop(const PartsLibrary::Key*) -> a part property with `parts`
//                                     (const Parts*) and Angle members `azi`, `relazi`
// (by reference; a placeholder returned by value takes the write and drops it).
// They change only the pose they are given.
#include <span>
#include <vector>

#include "body/joint_library.h"
#include "body/parts.h"
#include "body/parts_library.h"
#include "core/angle.h"
#include "core/angle_ext.h"
#include "core/dim3_ext.h"

namespace body {

// A lazy walk over a group's keys that asks the pose for each key's property
// anew at every enumeration.
template <class Pose, class Key>
class PropStream {
 public:
  PropStream(Pose& prop, std::span<const Key* const> keys) : prop_(&prop), keys_(keys) {}

  class iterator {
   public:
    iterator(Pose* prop, const Key* const* at) : prop_(prop), at_(at) {}
    decltype(auto) operator*() const { return prop_->prop(*at_); }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const iterator& o) const { return at_ == o.at_; }

   private:
    Pose* prop_;
    const Key* const* at_;
  };
  iterator begin() const { return iterator(prop_, keys_.data()); }
  iterator end() const { return iterator(prop_, keys_.data() + keys_.size()); }

 private:
  Pose* prop_;
  std::span<const Key* const> keys_;
};

namespace body_group_detail {
using J = JointLibrary::Key;
using P = PartsLibrary::Key;
// Members in the order each group lists them.
inline constexpr const J* allJoints[] = {
    &J::PARIETAL,    &J::NECK,       &J::SHOULDER_POINT_L, &J::SHOULDER_POINT_R, &J::ELBOW_L,   &J::ELBOW_R,
    &J::WRIST_L,     &J::WRIST_R,    &J::FINGERTIP_L,      &J::FINGERTIP_R,      &J::LUMBAR,    &J::GROIN_L,
    &J::GROIN_R,     &J::KNEE_L,     &J::KNEE_R,           &J::ANKLE_L,          &J::ANKLE_R,   &J::TOE_L,
    &J::TOE_R,       &J::CROTCH,     &J::SCAPULA_L,        &J::SCAPULA_R,        &J::WINGTIP_L, &J::WINGTIP_R,
    &J::WEAPONTIP_L, &J::WEAPONTIP_R};
inline constexpr const P* allParts[] = {
    &P::UPPER,  &P::HEAD,   &P::ARM1_L, &P::ARM2_L,    &P::HAND_L, &P::ARM1_R,   &P::ARM2_R,
    &P::HAND_R, &P::LOWER,  &P::SKIRT,  &P::LONGSKIRT, &P::LEG1_L, &P::LEG2_L,   &P::FOOT_L,
    &P::LEG1_R, &P::LEG2_R, &P::FOOT_R, &P::WING_L,    &P::WING_R, &P::WEAPON_L, &P::WEAPON_R};
inline constexpr const J* upperLumbarJoints[] = {
    &J::PARIETAL, &J::NECK,    &J::SHOULDER_POINT_L, &J::SHOULDER_POINT_R, &J::ELBOW_L, &J::ELBOW_R,
    &J::WRIST_L,  &J::WRIST_R, &J::FINGERTIP_L,      &J::FINGERTIP_R,      &J::LUMBAR};
inline constexpr const P* upperLumbarParts[] = {&P::UPPER,  &P::HEAD,   &P::ARM1_L, &P::ARM2_L,
                                                &P::HAND_L, &P::ARM1_R, &P::ARM2_R, &P::HAND_R};
inline constexpr const J* upperNeckJoints[] = {&J::PARIETAL, &J::NECK};
inline constexpr const P* upperNeckParts[] = {&P::HEAD};
inline constexpr const J* lefterShoulderJoints[] = {&J::SHOULDER_POINT_L, &J::ELBOW_L, &J::WRIST_L,
                                                    &J::FINGERTIP_L};
inline constexpr const P* lefterShoulderParts[] = {&P::ARM1_L, &P::ARM2_L, &P::HAND_L};
inline constexpr const J* lefterElbowJoints[] = {&J::ELBOW_L, &J::WRIST_L, &J::FINGERTIP_L};
inline constexpr const P* lefterElbowParts[] = {&P::ARM2_L, &P::HAND_L};
inline constexpr const J* lefterWristJoints[] = {&J::WRIST_L, &J::FINGERTIP_L};
inline constexpr const P* lefterWristParts[] = {&P::HAND_L};
inline constexpr const J* righterShoulderJoints[] = {&J::SHOULDER_POINT_R, &J::ELBOW_R, &J::WRIST_R,
                                                     &J::FINGERTIP_R};
inline constexpr const P* righterShoulderParts[] = {&P::ARM1_R, &P::ARM2_R, &P::HAND_R};
inline constexpr const J* righterElbowJoints[] = {&J::ELBOW_R, &J::WRIST_R, &J::FINGERTIP_R};
inline constexpr const P* righterElbowParts[] = {&P::ARM2_R, &P::HAND_R};
inline constexpr const J* righterWristJoints[] = {&J::WRIST_R, &J::FINGERTIP_R};
inline constexpr const P* righterWristParts[] = {&P::HAND_R};
inline constexpr const J* lowerLumbarJoints[] = {&J::LUMBAR, &J::GROIN_L, &J::GROIN_R, &J::KNEE_L,
                                                 &J::KNEE_R, &J::ANKLE_L, &J::ANKLE_R, &J::TOE_L,
                                                 &J::TOE_R,  &J::CROTCH};
inline constexpr const P* lowerLumbarParts[] = {&P::LOWER,  &P::SKIRT,  &P::LONGSKIRT, &P::LEG1_L, &P::LEG2_L,
                                                &P::FOOT_L, &P::LEG1_R, &P::LEG2_R,    &P::FOOT_R};
inline constexpr const J* lefterGroinJoints[] = {&J::GROIN_L, &J::KNEE_L, &J::ANKLE_L, &J::TOE_L};
inline constexpr const P* lefterGroinParts[] = {&P::LEG1_L, &P::LEG2_L, &P::FOOT_L};
inline constexpr const J* lefterKneeJoints[] = {&J::KNEE_L, &J::ANKLE_L, &J::TOE_L};
inline constexpr const P* lefterKneeParts[] = {&P::LEG2_L, &P::FOOT_L};
inline constexpr const J* lefterAnkleJoints[] = {&J::ANKLE_L, &J::TOE_L};
inline constexpr const P* lefterAnkleParts[] = {&P::FOOT_L};
inline constexpr const J* righterGroinJoints[] = {&J::GROIN_R, &J::KNEE_R, &J::ANKLE_R, &J::TOE_R};
inline constexpr const P* righterGroinParts[] = {&P::LEG1_R, &P::LEG2_R, &P::FOOT_R};
inline constexpr const J* righterKneeJoints[] = {&J::KNEE_R, &J::ANKLE_R, &J::TOE_R};
inline constexpr const P* righterKneeParts[] = {&P::LEG2_R, &P::FOOT_R};
inline constexpr const J* righterAnkleJoints[] = {&J::ANKLE_R, &J::TOE_R};
inline constexpr const P* righterAnkleParts[] = {&P::FOOT_R};
}  // namespace body_group_detail

#define VOP_BODY_GROUP_MEMBERS(X)                                                                        \
  X(ALL, body_group_detail::allJoints, body_group_detail::allParts)                                      \
  X(UPPER_LUMBAR, body_group_detail::upperLumbarJoints, body_group_detail::upperLumbarParts)             \
  X(UPPER_NECK, body_group_detail::upperNeckJoints, body_group_detail::upperNeckParts)                   \
  X(LEFTER_SHOULDER, body_group_detail::lefterShoulderJoints, body_group_detail::lefterShoulderParts)    \
  X(LEFTER_ELBOW, body_group_detail::lefterElbowJoints, body_group_detail::lefterElbowParts)             \
  X(LEFTER_WRIST, body_group_detail::lefterWristJoints, body_group_detail::lefterWristParts)             \
  X(RIGHTER_SHOULDER, body_group_detail::righterShoulderJoints, body_group_detail::righterShoulderParts) \
  X(RIGHTER_ELBOW, body_group_detail::righterElbowJoints, body_group_detail::righterElbowParts)          \
  X(RIGHTER_WRIST, body_group_detail::righterWristJoints, body_group_detail::righterWristParts)          \
  X(LOWER_LUMBAR, body_group_detail::lowerLumbarJoints, body_group_detail::lowerLumbarParts)             \
  X(LEFTER_GROIN, body_group_detail::lefterGroinJoints, body_group_detail::lefterGroinParts)             \
  X(LEFTER_KNEE, body_group_detail::lefterKneeJoints, body_group_detail::lefterKneeParts)                \
  X(LEFTER_ANKLE, body_group_detail::lefterAnkleJoints, body_group_detail::lefterAnkleParts)             \
  X(RIGHTER_GROIN, body_group_detail::righterGroinJoints, body_group_detail::righterGroinParts)          \
  X(RIGHTER_KNEE, body_group_detail::righterKneeJoints, body_group_detail::righterKneeParts)             \
  X(RIGHTER_ANKLE, body_group_detail::righterAnkleJoints, body_group_detail::righterAnkleParts)

class BodyGroup final : public core::KelvaneEnum<BodyGroup> {
  KELVANE_ENUM(BodyGroup, VOP_BODY_GROUP_MEMBERS)
 public:
  std::span<const JointLibrary::Key* const> joints;
  std::span<const PartsLibrary::Key* const> parts;

  // New lists of the members, in the group's order.
  std::vector<const JointLibrary::Key*> ggetJoints() const { return {joints.begin(), joints.end()}; }
  std::vector<const PartsLibrary::Key*> ggetParts() const { return {parts.begin(), parts.end()}; }

  template <class Pose>
  PropStream<Pose, JointLibrary::Key> jointPropStream(Pose& prop) const {
    return PropStream<Pose, JointLibrary::Key>(prop, joints);
  }
  template <class Pose>
  PropStream<Pose, PartsLibrary::Key> partsPropStream(Pose& prop) const {
    return PropStream<Pose, PartsLibrary::Key>(prop, parts);
  }

  // Adds vec to the position of each of the group's joints.
  template <class Pose>
  const BodyGroup& jointsTrans(Pose& prop, const arithmetic::Dim3& vec) const {
    for (const JointLibrary::Key* key : joints) {
      auto&& jp = prop.prop(key);
      jp.xyz = arithmetic::Dim3Ext::add(jp.xyz, vec);
    }
    return *this;
  }

  // Turns each of the group's joints by ang about the axis of direction
  // coreDim3 through baseCoord.
  template <class Pose>
  const BodyGroup& jointsRot(Pose& prop, const arithmetic::Dim3& baseCoord, const arithmetic::Dim3& coreDim3,
                             const Angle& ang) const {
    for (const JointLibrary::Key* key : joints) {
      auto&& jp = prop.prop(key);
      jp.xyz = arithmetic::Dim3Ext::calcRotNew(jp.xyz, baseCoord, coreDim3, ang);
    }
    return *this;
  }

  // Adds ang to the azimuth of each of the group's parts.
  template <class Pose>
  const BodyGroup& partsAzimuthFix(Pose& prop, const Angle& ang) const {
    for (const PartsLibrary::Key* key : parts) {
      auto&& pp = prop.prop(key);
      pp.azi = AngleExt::add(pp.azi, ang);
    }
    return *this;
  }

  // Re-derives each part's relative azimuth from its azimuth: minus its base
  // part's azimuth, or the azimuth itself for a part without a base.
  template <class Pose>
  void jointFix(Pose& prop) const {
    for (const PartsLibrary::Key* key : parts) {
      auto&& pp = prop.prop(key);
      const Parts* base = pp.parts->param.baseParts;
      pp.relazi = base ? AngleExt::sub(pp.azi, prop.prop(base->key).azi) : pp.azi;
    }
  }

 private:
  constexpr BodyGroup(core::EnumSeed seed, std::span<const JointLibrary::Key* const> joints,
                      std::span<const PartsLibrary::Key* const> parts)
      : KelvaneEnum(seed), joints(joints), parts(parts) {}
};
#define VOP_BODY_GROUP_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(BodyGroup, NAME, __VA_ARGS__)
VOP_BODY_GROUP_MEMBERS(VOP_BODY_GROUP_DEFINE)
#undef VOP_BODY_GROUP_DEFINE

}  // namespace body
