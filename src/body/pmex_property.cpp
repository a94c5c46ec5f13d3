/*
 * Builds poses and gives access to their entries. The constructors fill the joint and part maps,
 * from the default table or from given maps, and finish with one solve. The setters replace whole
 * entries without solving, so a caller can make several changes and then call partsJointFix()
 * once. The position helpers read the solved joints and mirror them for a fighter facing left.
 */
#include "body/pmex_property.h"

#include "body/body_size.h"
#include "body/joint.h"
#include "body/name.h"
#include "body/parts.h"
#include "body/pose_names.h"
#include "core/exceptions.h"

namespace body {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;

// The shared first stage of the default-pose constructors. It stops short of the solve so that
// they can finish their own setup and solve just once.
PmexProperty::PmexProperty(const Name& name, const BodySize* bodySize, const PartsLibrary& tables, Unsolved)
    : name_(PoseNames::intern(name)), bodySize_(bodySize), tables_(&tables) {
  // Every row is reached through these tables, the solve included: a pose over
  // tables that are not loaded could only fail later and less clearly.
  if (!tables.jointLibrary() || !tables.get(PK::HEAD) || !tables.jointLibrary()->get(JK::LUMBAR)) {
    // One row of each table, HEAD and LUMBAR, stands for the whole table being loaded.
    throw core::IllegalStateException("PmexProperty needs loaded joint and part tables");
  }
  for (const JK* key : JK::values()) jMap.set(key, JointProperty::of(jointRow(key), Dim3::DUMMY));
  for (const PK* key : PK::values()) pMap.set(key, PartsProperty(partsRow(key)));
  // The loop above also made an entry for NAN. Removing it leaves the drawable parts alone in the
  // map, and looking up NAN gives the placeholder.
  pMap.Remove(&PK::NAN_);
  setDefaultPose();
}

PmexProperty::PmexProperty(const Name& name, const BodySize* bodySize, const PartsLibrary& tables)
    : PmexProperty(name, bodySize, tables, Unsolved{}) {
  partsJointFix();
}

PmexProperty::PmexProperty(const Name& name, const BodySize* bodySize, const PartsLibrary& tables,
                           std::string_view fileFullPathContainsExten)
    : PmexProperty(name, bodySize, tables, Unsolved{}) {
  setFileFullPathContainsExten(fileFullPathContainsExten);
  partsJointFix();
}

// Takes the maps as they come, with neither the default pose nor the table check, so the caller
// has to pass loaded tables.
PmexProperty::PmexProperty(const Name& name, const BodySize* bodySize, const PartsLibrary& tables,
                           const DrawOrder& drawPartsOrder, const PartsMap& partsPropertyMap,
                           const JointMap& jointPropertyMap)
    : drawPartsOrder(drawPartsOrder),
      pMap(partsPropertyMap),
      jMap(jointPropertyMap),
      name_(PoseNames::intern(name)),
      bodySize_(bodySize),
      tables_(&tables) {
  partsJointFix();
}

void PmexProperty::setDefaultPose() {
  // Rebuilds each entry from its own row, which clears angles, offset and derived fields. A part
  // that was removed from the map does not come back, whereas the joint loop below sets every
  // joint it lists.
  for (auto [key, pp] : pMap) pp = PartsProperty(pp.parts);
  set(&PK::LOWER, Angle(22));
  struct At {
    const JK* joint;
    Dim3 xyz;
  };
  // Collars, shoulder points, groins and scapulae are placed by the solve.
  static constexpr At table[] = {
      {&JK::PARIETAL, {40, 0, 400}},
      {&JK::NECK, {0, 0, 100}},
      {&JK::COLLAR_L, {0, 0, 0}},
      {&JK::COLLAR_R, {0, 0, 0}},
      {&JK::SHOULDER_POINT_L, {0, 0, 0}},
      {&JK::SHOULDER_POINT_R, {0, 0, 0}},
      {&JK::ELBOW_L, {300, 0, -100}},
      {&JK::ELBOW_R, {-300, 0, -100}},
      {&JK::WRIST_L, {0, 0, -250}},
      {&JK::WRIST_R, {0, 0, -250}},
      {&JK::FINGERTIP_L, {400, 0, -250}},
      {&JK::FINGERTIP_R, {-400, 0, -250}},
      {&JK::LUMBAR, {0, 0, 0}},
      {&JK::GROIN_L, {0, 0, 0}},
      {&JK::GROIN_R, {0, 0, 0}},
      {&JK::KNEE_L, {10, 0, -700}},
      {&JK::KNEE_R, {-10, 0, -700}},
      {&JK::ANKLE_L, {100, 100, -1000}},
      {&JK::ANKLE_R, {-200, -100, -1000}},
      {&JK::TOE_L, {100, 200, -1000}},
      {&JK::TOE_R, {-100, 100, -1000}},
      {&JK::CROTCH, {0, 0, -100}},
      {&JK::SCAPULA_L, {0, 0, 0}},
      {&JK::SCAPULA_R, {0, 0, 0}},
      {&JK::WINGTIP_L, {200, 0, 100}},
      {&JK::WINGTIP_R, {-200, 0, 100}},
      {&JK::WEAPONTIP_L, {400, 0, 300}},
      {&JK::WEAPONTIP_R, {-400, 0, 300}},
  };
  for (const At& at : table) set(at.joint, at.xyz);
}

PmexProperty PmexProperty::clone() const {
  PmexProperty c(*this);
  for (auto [key, pp] : c.pMap) pp = pp.clone();
  for (auto [key, jp] : c.jMap) jp = jp.clone();
  c.existsArea = PoseArea::DUMMY;
  c.existsAreaXrev = PoseArea::DUMMY;
  c.fileFullPathContainsExten_ = {};
  c.frame = 0;
  c.centerJoint = &JK::LUMBAR;
  // Needed because the cloned entries lost their derived fields: without a solve the copy would
  // have no draw positions and zero final angles.
  c.partsJointFix();
  return c;
}

const Joint* PmexProperty::jointRow(const JK* key) const {
  return tables_->jointLibrary()->get(key);
}

const Parts* PmexProperty::partsRow(const PK* key) const {
  return tables_->get(key);
}

// All joint keys without an entry share this one object, so a second such lookup also resets what
// an earlier reference shows. The member is mutable because const lookups write it too.
JointProperty& PmexProperty::jointPlaceholder() const {
  jointPlaceholder_ = JointProperty::nan();
  return jointPlaceholder_;
}

PartsProperty& PmexProperty::partsPlaceholder() const {
  partsPlaceholder_ = PartsProperty::nan(*tables_);
  return partsPlaceholder_;
}

PmexProperty& PmexProperty::set(const JK* joint, const Dim3& coord) {
  jMap.set(joint, JointProperty::of(jointRow(joint), coord));
  return *this;
}

// Replaces the whole entry, not just the relative azimuth: azi, ele, rot and the offset return to
// zero.
PmexProperty& PmexProperty::set(const PK* parts, const Angle& relazi) {
  pMap.set(parts, PartsProperty(partsRow(parts), relazi));
  return *this;
}

PmexProperty& PmexProperty::cloneBy(const JK* joint, const PmexProperty& o) {
  if (const JointProperty* src = o.jMap.find(joint)) {
    jMap.set(joint, src->clone());
  } else {
    // Absence is copied as well; otherwise this pose would keep its old entry for the joint.
    jMap.Remove(joint);
  }
  return *this;
}

PmexProperty& PmexProperty::cloneBy(const PK* parts, const PmexProperty& o) {
  if (const PartsProperty* src = o.pMap.find(parts)) {
    // clone() drops the derived fields, so the copied part needs a solve before it can be drawn.
    pMap.set(parts, src->clone());
  } else {
    pMap.Remove(parts);
  }
  return *this;
}

Dim3 PmexProperty::relativeP(const core::DirectionProvider& dProvider, const JK* joint) const {
  const Dim3 xyz = prop(joint).xyz;
  return dProvider.isLeft() ? Dim3Ext::xrev(xyz) : xyz;
}

// The joint is mirrored about the pose's own origin first and moved to the ground position second.
// With the ground at x 1000 and a joint at x 300, facing left gives 700; mirroring the sum would
// give -1300.
Dim3 PmexProperty::landFixedP(const core::CoordAndDirProvider& cdProvider, const JK* joint) const {
  return Dim3Ext::add(cdProvider.ggetLandFixedCoord(), relativeP(cdProvider, joint));
}

double PmexProperty::defaultAdjY() const {
  const Dim3 ankles = Dim3Ext::midOf(ANKLE_L().xyz, ANKLE_R().xyz, 1, 1);
  // This is the full distance in three dimensions, so it is never negative and a sideways shift
  // counts too: a midpoint at (-50, 0, -1000) from LUMBAR at the origin gives about 1001.2.
  return Dim3Ext::ggetLength(Dim3Ext::sub(ankles, LUMBAR().xyz));
}

void PmexProperty::setName(const Name& name) {
  name_ = PoseNames::intern(name);
}

void PmexProperty::setFileFullPathContainsExten(std::string_view path) {
  // The member is only a view, so the text is interned first; a view of the caller's buffer could
  // outlive it.
  fileFullPathContainsExten_ = PoseNames::text(path);
}

void PmexProperty::setCategory(std::optional<std::string_view> category) {
  // nullopt clears the category, while an empty text still counts as having one.
  category_ = category ? std::optional<std::string_view>(PoseNames::text(*category)) : std::nullopt;
}

}  // namespace body
