#pragma once
// Joint and JointParam: one row of the joint table. Rows are built by
// JointLibrary::load and completed in place by the derivation passes of
// jointInit; after that they are only read (the library hands them out as
// const).
#include <initializer_list>

#include "body/joint_color.h"
#include "body/joint_library.h"
#include "body/parts.h"
#include "body/parts_joint_group.h"
#include "body/parts_library.h"
#include "core/map.h"

namespace body {

class BodyGroup;
class Joint;

class JointParam {
 public:
  explicit JointParam(const Joint* joint) : joint(joint) {}
  JointParam(const JointParam&) = delete;
  JointParam& operator=(const JointParam&) = delete;

  const Joint* joint;   // the owning joint
  bool hidden = false;  // as registered; nothing consults it
  // Declared for the row's shape only: the joint's own fields of these names are
  // the ones set and read.
  const PartsJointGroup* partsJointGroup = nullptr;
  const BodyGroup* affectBodyGroup = nullptr;
  const PartsLibrary::Key* nearestParts = nullptr;  // selected with the joint in the pose editor
  const Joint* nextJoint = nullptr;                 // neighbours on the joint ring
  const Joint* backJoint = nullptr;
  core::ConcurrentHashSet<const Joint*> children;  // what hangs directly from this joint
  const JointColor* jointColor = nullptr;
  const Joint* xrevJoint = nullptr;  // mirror partner
  PartsParam::LR lr = PartsParam::LR::MID;

  // Links this joint to next on the ring; returns next so that calls chain.
  Joint& chain(Joint& next);
  void ssetChildren(std::initializer_list<const Joint*> joints);
  // This joint and, recursively, everything hanging from it: what the pose
  // editor drags with a selected joint.
  core::ConcurrentHashSet<const Joint*> ggetAllChildren() const;
};

class Joint {
 public:
  Joint(const JointLibrary::Key* key, bool hidden, const PartsJointGroup* partsJointGroup,
        const BodyGroup* affectBodyGroup);
  Joint(const JointLibrary::Key* key, const PartsJointGroup* partsJointGroup)
      : Joint(key, false, partsJointGroup, nullptr) {}
  Joint(const JointLibrary::Key* key, const PartsJointGroup* partsJointGroup,
        const BodyGroup* affectBodyGroup)
      : Joint(key, false, partsJointGroup, affectBodyGroup) {}
  Joint(const Joint&) = delete;
  Joint& operator=(const Joint&) = delete;

  const JointLibrary::Key* key;
  const PartsJointGroup* partsJointGroup;
  // Moved along when a distance correction shifts this joint; none for most.
  const BodyGroup* affectBodyGroup;
  JointParam param;

  // The six derivation passes, in this order, on a library whose rows are all
  // registered.
  static void jointInit(JointLibrary& lib);
  static void initNearestParts(JointLibrary& lib);
  static void initChain(JointLibrary& lib);
  static void initChildren(JointLibrary& lib);
  static void initJointColor(JointLibrary& lib);
  static void initXrevJoint(JointLibrary& lib);
  static void initLR(JointLibrary& lib);
};

}  // namespace body
