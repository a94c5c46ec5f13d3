/*
 * Builds the part table's contents: a constructor gives a row its identity, and the passes run by
 * partsInit then fill in base part, bone joints, ring neighbours, draw priority, joint colours and
 * mirror partner. The passes write disjoint fields and none reads what another wrote, but they
 * store raw pointers to other rows and to joints. So every row must be registered before the first
 * pass, and rows and joints must stay at their addresses while the table is in use. The pose solve
 * later reads these fields to orient, order and anchor the parts.
 */
#include "body/parts.h"

#include <string_view>

#include "body/joint.h"
#include "body/joint_library.h"
#include "core/kelvanes_text.h"

namespace body {

using JK = JointLibrary::Key;
using PK = PartsLibrary::Key;
using JC = JointColor;

// param receives this as its back pointer, which chain() later hands to neighbours; a row that
// moved in memory would leave those pointers dangling.
Parts::Parts(const PartsLibrary::Key* key, std::string nname, PartsParam::LR lr, const PartsJointGroup* group)
    : key(key), param(this) {
  param.nname = std::move(nname);
  param.lr = lr;
  param.group = group;
}

Parts::Parts(const PartsLibrary::Key* key, std::string nname, const PartsJointGroup* group)
    : Parts(key, std::move(nname), PartsParam::LR::MID, group) {}

std::string PartsParam::nameExceptLR() const {
  // Cuts at the first underscore, not at the side suffix, so a base name must not contain one:
  // "LONG_SKIRT_L" would give "LONG".
  return core::trim(core::split(nname, "_").front());
}

void PartsParam::core(const Joint* from, const Joint* to, bool isRenderedOnToJoint) {
  this->from = from;
  this->to = to;
  // Only the image's anchor flips here. The bone still runs from `from` to `to`, so the axis and
  // angles the solve derives from it do not depend on the flag.
  drawCenter = isRenderedOnToJoint ? to : from;
  drawTopFix = isRenderedOnToJoint ? from : to;
}

// Sets both directions of the link in one step, so nextParts and backParts cannot disagree for
// this pair.
Parts& PartsParam::chain(Parts& next) {
  nextParts = &next;
  next.param.backParts = parts;
  return next;
}

const Parts* PartsParam::bbase(const Parts* bbase) {
  baseParts = bbase;
  return bbase;
}

void PartsParam::jcSet(std::initializer_list<const JointColor*> jcs) {
  // A repeated call replaces the colours instead of adding to them.
  jointColors.Clear();
  for (const JointColor* jc : jcs) jointColors.Add(jc);
}

void Parts::partsInit(PartsLibrary& lib) {
  initBase(lib);
  initCore(lib);
  initChain(lib);
  initDrawPriority(lib);
  initJointColors(lib);
  initXrevParts(lib);
}

// relaziBaseAdd adds the base's azimuth to the part's own, so turns accumulate along the chain:
// HAND_L gets that of ARM2_L, which already includes ARM1_L's. The solve must therefore finish a
// base before its dependents. With no base here and none passed by the caller, it falls back to
// NAN.
void Parts::initBase(PartsLibrary& lib) {
  struct Row {
    const PK* parts;
    const PK* base;  // nullptr: no base part
  };
  // Chains toward the trunk: hand, forearm, upper arm, UPPER, LOWER, NAN.
  static constexpr Row table[] = {
      {&PK::NAN_, &PK::NAN_},       {&PK::HEAD, &PK::UPPER},        {&PK::UPPER, &PK::LOWER},
      {&PK::LOWER, &PK::NAN_},      {&PK::SHOULDER_L, nullptr},     {&PK::SHOULDER_R, nullptr},
      {&PK::ARM1_L, &PK::UPPER},    {&PK::ARM1_R, &PK::UPPER},      {&PK::ARM2_L, &PK::ARM1_L},
      {&PK::ARM2_R, &PK::ARM1_R},   {&PK::HAND_L, &PK::ARM2_L},     {&PK::HAND_R, &PK::ARM2_R},
      {&PK::LEG1_L, &PK::LOWER},    {&PK::LEG1_R, &PK::LOWER},      {&PK::LEG2_L, &PK::LEG1_L},
      {&PK::LEG2_R, &PK::LEG1_R},   {&PK::BOOTSLEG_L, &PK::LEG2_L}, {&PK::BOOTSLEG_R, &PK::LEG2_R},
      {&PK::FOOT_L, &PK::LEG2_L},   {&PK::FOOT_R, &PK::LEG2_R},     {&PK::SKIRT, &PK::LOWER},
      {&PK::LONGSKIRT, &PK::LOWER}, {&PK::WING_L, &PK::UPPER},      {&PK::WING_R, &PK::UPPER},
      {&PK::WEAPON_L, &PK::HAND_L}, {&PK::WEAPON_R, &PK::HAND_R},
  };
  for (const Row& r : table) lib.row(r.parts)->param.bbase(r.base ? lib.row(r.base) : nullptr);
}

void Parts::initCore(PartsLibrary& lib) {
  const JointLibrary& joints = *lib.jointLibrary();
  struct Row {
    const PK* parts;
    const JK* from;
    const JK* to;
  };
  // Direction matters, as a part's axis is `to` minus `from`: UPPER and LOWER both start at LUMBAR
  // and point apart, which is why the solve negates LOWER's axis. Rows with the same joint pair,
  // such as LEG2_L and BOOTSLEG_L, share one angle computation. NAN has no row and keeps null
  // joints, so it must not reach calcCore.
  static constexpr Row table[] = {
      {&PK::HEAD, &JK::NECK, &JK::PARIETAL},
      {&PK::UPPER, &JK::LUMBAR, &JK::NECK},
      {&PK::LOWER, &JK::LUMBAR, &JK::CROTCH},
      {&PK::SHOULDER_L, &JK::SHOULDER_POINT_L, &JK::COLLAR_L},
      {&PK::SHOULDER_R, &JK::SHOULDER_POINT_R, &JK::COLLAR_R},
      {&PK::ARM1_L, &JK::SHOULDER_POINT_L, &JK::ELBOW_L},
      {&PK::ARM1_R, &JK::SHOULDER_POINT_R, &JK::ELBOW_R},
      {&PK::ARM2_L, &JK::ELBOW_L, &JK::WRIST_L},
      {&PK::ARM2_R, &JK::ELBOW_R, &JK::WRIST_R},
      {&PK::HAND_L, &JK::WRIST_L, &JK::FINGERTIP_L},
      {&PK::HAND_R, &JK::WRIST_R, &JK::FINGERTIP_R},
      {&PK::LEG1_L, &JK::GROIN_L, &JK::KNEE_L},
      {&PK::LEG1_R, &JK::GROIN_R, &JK::KNEE_R},
      {&PK::LEG2_L, &JK::KNEE_L, &JK::ANKLE_L},
      {&PK::LEG2_R, &JK::KNEE_R, &JK::ANKLE_R},
      {&PK::BOOTSLEG_L, &JK::KNEE_L, &JK::ANKLE_L},
      {&PK::BOOTSLEG_R, &JK::KNEE_R, &JK::ANKLE_R},
      {&PK::FOOT_L, &JK::ANKLE_L, &JK::TOE_L},
      {&PK::FOOT_R, &JK::ANKLE_R, &JK::TOE_R},
      {&PK::SKIRT, &JK::CROTCH, &JK::LUMBAR},
      {&PK::LONGSKIRT, &JK::CROTCH, &JK::LUMBAR},
      {&PK::WING_L, &JK::SCAPULA_L, &JK::WINGTIP_L},
      {&PK::WING_R, &JK::SCAPULA_R, &JK::WINGTIP_R},
      {&PK::WEAPON_L, &JK::FINGERTIP_L, &JK::WEAPONTIP_L},
      {&PK::WEAPON_R, &JK::FINGERTIP_R, &JK::WEAPONTIP_R},
  };
  // The long skirt hangs from the lumbar joint although it spans the same bone
  // as the skirt.
  for (const Row& r : table) {
    lib.row(r.parts)->param.core(joints.get(r.from), joints.get(r.to), r.parts == &PK::LONGSKIRT);
  }
}

void Parts::initChain(PartsLibrary& lib) {
  // NAN and the shoulders are not on the ring.
  static constexpr const PK* ring[] = {
      &PK::HEAD,      &PK::UPPER,      &PK::LOWER,      &PK::ARM1_L,   &PK::ARM1_R,   &PK::ARM2_L,
      &PK::ARM2_R,    &PK::HAND_L,     &PK::HAND_R,     &PK::LEG1_L,   &PK::LEG1_R,   &PK::LEG2_L,
      &PK::LEG2_R,    &PK::BOOTSLEG_L, &PK::BOOTSLEG_R, &PK::FOOT_L,   &PK::FOOT_R,   &PK::SKIRT,
      &PK::LONGSKIRT, &PK::WING_L,     &PK::WING_R,     &PK::WEAPON_L, &PK::WEAPON_R,
  };
  constexpr std::size_t n = std::size(ring);
  // The modulo closes the ring: with 23 entries, i = 22 links WEAPON_R to entry 0, HEAD. A part
  // listed twice would have its earlier links overwritten.
  for (std::size_t i = 0; i < n; ++i) lib.row(ring[i])->param.chain(*lib.row(ring[(i + 1) % n]));
}

// These are starting values: ggetDrawPriority subtracts the y of both bone joints and adds 0.1 for
// a right-side part. ARM1_R with a y sum of 5 gets 100020 - 5 + 0.1 = 100015.1 and falls behind an
// UPPER at 100019 with a y sum of 0. Wings get fixed values there instead.
void Parts::initDrawPriority(PartsLibrary& lib) {
  struct Row {
    const PK* parts;
    int priority;
  };
  // Wings and legs in 0..9 behind; the upper body from 100010, the head at
  // 100010 + 64 in front of all. NAN keeps 0.
  static constexpr Row table[] = {
      {&PK::HEAD, 100074},       {&PK::UPPER, 100019},  {&PK::LOWER, 100016},  {&PK::SHOULDER_L, 100017},
      {&PK::SHOULDER_R, 100018}, {&PK::ARM1_L, 100010}, {&PK::ARM1_R, 100020}, {&PK::ARM2_L, 100011},
      {&PK::ARM2_R, 100021},     {&PK::HAND_L, 100012}, {&PK::HAND_R, 100022}, {&PK::LEG1_L, 3},
      {&PK::LEG1_R, 7},          {&PK::LEG2_L, 2},      {&PK::LEG2_R, 6},      {&PK::BOOTSLEG_L, 4},
      {&PK::BOOTSLEG_R, 8},      {&PK::FOOT_L, 5},      {&PK::FOOT_R, 9},      {&PK::SKIRT, 100014},
      {&PK::LONGSKIRT, 100015},  {&PK::WING_L, 0},      {&PK::WING_R, 1},      {&PK::WEAPON_L, 100013},
      {&PK::WEAPON_R, 100023},
  };
  for (const Row& r : table) lib.row(r.parts)->param.drawPriority = r.priority;
}

void Parts::initJointColors(PartsLibrary& lib) {
  const auto p = [&](const PK& key) -> PartsParam& { return lib.row(&key)->param; };
  // NAN, wings and weapons have no colours.
  p(PK::HEAD).jcSet({&JC::LUMBAR, &JC::NECK});
  p(PK::UPPER).jcSet({&JC::LUMBAR, &JC::NECK});
  p(PK::LOWER).jcSet({&JC::LUMBAR, &JC::CROTCH});
  // The shoulders take the upper body's colours, not those of the joints their own bone spans.
  p(PK::SHOULDER_L).jcSet({&JC::LUMBAR, &JC::NECK});
  p(PK::SHOULDER_R).jcSet({&JC::LUMBAR, &JC::NECK});
  p(PK::ARM1_L).jcSet({&JC::SHOULDER_POINT_L, &JC::ELBOW_L});
  p(PK::ARM1_R).jcSet({&JC::SHOULDER_POINT_R, &JC::ELBOW_R});
  p(PK::ARM2_L).jcSet({&JC::WRIST_L, &JC::ELBOW_L});
  p(PK::ARM2_R).jcSet({&JC::WRIST_R, &JC::ELBOW_R});
  // Hands and feet list just the joint where they meet the limb; their tips contribute no colour.
  p(PK::HAND_L).jcSet({&JC::WRIST_L});
  p(PK::HAND_R).jcSet({&JC::WRIST_R});
  p(PK::LEG1_L).jcSet({&JC::KNEE_L, &JC::GROIN_L});
  p(PK::LEG1_R).jcSet({&JC::KNEE_R, &JC::GROIN_R});
  p(PK::LEG2_L).jcSet({&JC::KNEE_L, &JC::ANKLE_L});
  p(PK::LEG2_R).jcSet({&JC::KNEE_R, &JC::ANKLE_R});
  p(PK::BOOTSLEG_L).jcSet({&JC::KNEE_L, &JC::ANKLE_L});
  p(PK::BOOTSLEG_R).jcSet({&JC::KNEE_R, &JC::ANKLE_R});
  p(PK::FOOT_L).jcSet({&JC::ANKLE_L});
  p(PK::FOOT_R).jcSet({&JC::ANKLE_R});
  p(PK::SKIRT).jcSet({&JC::LUMBAR, &JC::CROTCH});
  p(PK::LONGSKIRT).jcSet({&JC::LUMBAR, &JC::CROTCH});
}

// Pairs sides by key name, so a key ending in _L needs a counterpart ending in _R and the reverse:
// "ARM1_L" is cut to "ARM1" and looked up as "ARM1_R".
void Parts::initXrevParts(PartsLibrary& lib) {
  for (const PK* key : PK::values()) {
    const std::string_view name = key->name();
    const PK* partner = key;  // unsided parts are their own mirror
    if (name.ends_with("_L")) partner = PK::valueOf(std::string(name.substr(0, name.size() - 2)) + "_R");
    // Tests the original name, not the partner found above, so a left part is not swapped back.
    if (name.ends_with("_R")) partner = PK::valueOf(std::string(name.substr(0, name.size() - 2)) + "_L");
    lib.row(key)->param.xrevParts = lib.row(partner);
  }
}

}  // namespace body
