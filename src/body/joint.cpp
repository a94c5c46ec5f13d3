/*
 * Derives the fields of a joint row that follow from its key: nearest body part, ring neighbours,
 * hanging joints, marker colour, mirror partner and side. jointInit runs the passes over one
 * JointLibrary, and each writes into the rows' param in place, so rows end up pointing at one
 * another. The passes look rows up by key and dereference them unchecked, hence all rows must be
 * registered first.
 */
#include "body/joint.h"

#include <string>
#include <string_view>

#include "body/body_group.h"

namespace body {

using JK = JointLibrary::Key;
using PK = PartsLibrary::Key;

// param keeps the address of this joint, which chain and ggetAllChildren hand on, so a row must
// stay where it was built.
Joint::Joint(const JointLibrary::Key* key, bool hidden, const PartsJointGroup* partsJointGroup,
             const BodyGroup* affectBodyGroup)
    : key(key), partsJointGroup(partsJointGroup), affectBodyGroup(affectBodyGroup), param(this) {
  param.hidden = hidden;
}

// Sets both directions of the link at once, which keeps nextJoint and backJoint inverse to each
// other.
Joint& JointParam::chain(Joint& next) {
  nextJoint = &next;
  next.param.backJoint = joint;
  return next;
}

void JointParam::ssetChildren(std::initializer_list<const Joint*> joints) {
  // Cleared first, so a repeated call replaces the links instead of adding to them.
  children.Clear();
  for (const Joint* j : joints) children.Add(j);
}

// Merges the sets its children return into its own: SHOULDER_POINT_L yields itself, ELBOW_L and
// WRIST_L. The recursion ends at joints without children, so the links must never lead back to an
// ancestor.
core::ConcurrentHashSet<const Joint*> JointParam::ggetAllChildren() const {
  core::ConcurrentHashSet<const Joint*> all;
  all.Add(joint);
  for (const Joint* child : children) {
    for (const Joint* j : child->param.ggetAllChildren()) all.Add(j);
  }
  return all;
}

void Joint::jointInit(JointLibrary& lib) {
  initNearestParts(lib);
  initChain(lib);
  initChildren(lib);
  initJointColor(lib);
  initXrevJoint(lib);
  initLR(lib);
}

void Joint::initNearestParts(JointLibrary& lib) {
  struct Row {
    const JK* joint;
    const PK* parts;
  };
  static constexpr Row table[] = {
      {&JK::PARIETAL, &PK::HEAD},
      {&JK::NECK, &PK::UPPER},
      {&JK::COLLAR_L, &PK::SHOULDER_L},
      {&JK::COLLAR_R, &PK::SHOULDER_R},
      {&JK::SHOULDER_POINT_L, &PK::SHOULDER_L},
      {&JK::SHOULDER_POINT_R, &PK::SHOULDER_R},
      {&JK::ELBOW_L, &PK::ARM1_L},
      {&JK::ELBOW_R, &PK::ARM1_R},
      {&JK::WRIST_L, &PK::ARM2_L},
      {&JK::WRIST_R, &PK::ARM2_R},
      {&JK::FINGERTIP_L, &PK::HAND_L},
      {&JK::FINGERTIP_R, &PK::HAND_R},
      {&JK::LUMBAR, &PK::LOWER},
      {&JK::GROIN_L, &PK::LOWER},
      {&JK::GROIN_R, &PK::LOWER},
      {&JK::KNEE_L, &PK::LEG1_L},
      {&JK::KNEE_R, &PK::LEG1_R},
      {&JK::ANKLE_L, &PK::LEG2_L},
      {&JK::ANKLE_R, &PK::LEG2_R},
      {&JK::TOE_L, &PK::FOOT_L},
      {&JK::TOE_R, &PK::FOOT_R},
      {&JK::CROTCH, &PK::SKIRT},
      {&JK::SCAPULA_L, &PK::UPPER},
      {&JK::SCAPULA_R, &PK::UPPER},
      {&JK::WINGTIP_L, &PK::WING_L},
      {&JK::WINGTIP_R, &PK::WING_R},
      {&JK::WEAPONTIP_L, &PK::WEAPON_L},
      {&JK::WEAPONTIP_R, &PK::WEAPON_R},
  };
  for (const Row& r : table) lib.row(r.joint)->param.nearestParts = r.parts;
}

void Joint::initChain(JointLibrary& lib) {
  const auto& keys = JK::values();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The modulo closes the ring: with 28 keys, i = 27 links WEAPONTIP_R to index 0, PARIETAL.
    lib.row(keys[i])->param.chain(*lib.row(keys[(i + 1) % keys.size()]));
  }
}

void Joint::initChildren(JointLibrary& lib) {
  const auto j = [&](const JK& key) { return lib.row(&key); };
  // The links stop at the wrists, ankles and neck.
  j(JK::LUMBAR)->param.ssetChildren({j(JK::NECK), j(JK::CROTCH)});
  // Arms and legs are trees of their own, not hung from LUMBAR, whose full set is therefore just
  // LUMBAR, NECK and CROTCH.
  j(JK::SHOULDER_POINT_L)->param.ssetChildren({j(JK::ELBOW_L)});
  j(JK::ELBOW_L)->param.ssetChildren({j(JK::WRIST_L)});
  j(JK::SHOULDER_POINT_R)->param.ssetChildren({j(JK::ELBOW_R)});
  j(JK::ELBOW_R)->param.ssetChildren({j(JK::WRIST_R)});
  j(JK::GROIN_L)->param.ssetChildren({j(JK::KNEE_L)});
  j(JK::KNEE_L)->param.ssetChildren({j(JK::ANKLE_L)});
  j(JK::GROIN_R)->param.ssetChildren({j(JK::KNEE_R)});
  j(JK::KNEE_R)->param.ssetChildren({j(JK::ANKLE_R)});
}

void Joint::initJointColor(JointLibrary& lib) {
  // Matched by name alone, so a joint key and its JointColor member have to be renamed together.
  for (const JK* key : JK::values()) lib.row(key)->param.jointColor = JointColor::valueOf(key->name());
}

namespace {

// The side a name's suffix gives, and the partner name across the body.
PartsParam::LR sideOf(std::string_view name) {
  if (name.ends_with("_L")) return PartsParam::LR::L;
  if (name.ends_with("_R")) return PartsParam::LR::R;
  return PartsParam::LR::MID;
}

}  // namespace

void Joint::initXrevJoint(JointLibrary& lib) {
  for (const JK* key : JK::values()) {
    const std::string_view name = key->name();
    const JK* partner = key;  // centre joints are their own mirror
    switch (sideOf(name)) {
      case PartsParam::LR::L:
        // Swaps the two suffix characters: ELBOW_L is cut to ELBOW, then becomes ELBOW_R. Both
        // keys of a pair must therefore be spelt alike up to the suffix.
        partner = JK::valueOf(std::string(name.substr(0, name.size() - 2)) + "_R");
        break;
      case PartsParam::LR::R:
        partner = JK::valueOf(std::string(name.substr(0, name.size() - 2)) + "_L");
        break;
      case PartsParam::LR::MID:
        break;
    }
    lib.row(key)->param.xrevJoint = lib.row(partner);
  }
}

void Joint::initLR(JointLibrary& lib) {
  for (const JK* key : JK::values()) lib.row(key)->param.lr = sideOf(key->name());
}

}  // namespace body
