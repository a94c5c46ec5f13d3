// The pose solve: from the authored joints and angles to a consistent figure.
//
// The steps run in a fixed order, each reading what the earlier ones placed,
// and every floating-point expression keeps the order in which the stored
// poses were authored against: a reordered sum changes the last bits of a
// joint, and the fight must repeat bit for bit.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "body/body_size.h"
#include "body/joint.h"
#include "body/parts.h"
#include "body/pmex_property.h"
#include "core/angle_ext.h"
#include "core/truncate.h"

namespace body {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;

namespace {

constexpr double HALF_TURN = std::numbers::pi;

bool sameBits(const Dim3& a, const Dim3& b) {
  return std::bit_cast<std::uint64_t>(a.x()) == std::bit_cast<std::uint64_t>(b.x()) &&
         std::bit_cast<std::uint64_t>(a.y()) == std::bit_cast<std::uint64_t>(b.y()) &&
         std::bit_cast<std::uint64_t>(a.z()) == std::bit_cast<std::uint64_t>(b.z());
}

}  // namespace

std::int32_t PmexProperty::length(const PK* parts) const {
  return bodySize_ ? bodySize_->len(parts) : 0;
}

Dim3 PmexProperty::calcCore(PartsProperty& p) {
  p.core = Dim3Ext::sub(coord(p.parts->param.to->key), coord(p.parts->param.from->key));
  return p.core;
}

Dim3 PmexProperty::azimuthBase(const Dim3& k) {
  if (k.y() == 0.0) return Dim3(0.0, -1.0, 0.0);
  const double sq = k.x() * k.x() + k.z() * k.z();
  // Toward -y whichever way the axis runs into the depth.
  const double s = k.y() > 0.0 ? -sq : sq;
  return Dim3(k.x(), s / k.y(), k.z());
}

Dim3 PmexProperty::calcDirByAzimuth(PartsProperty& p) {
  const Dim3 k = calcCore(p);
  return Dim3Ext::calcRot(azimuthBase(k), k, p.calcedAzi);
}

Dim3 PmexProperty::calcDirByAzimuthReverseCore(PartsProperty& p) {
  const Dim3 k = Dim3Ext::multiple(calcCore(p), -1.0);
  return Dim3Ext::calcRot(azimuthBase(k), k, p.calcedAzi);
}

Angle PmexProperty::calcAzimuthByDir(PartsProperty& p) {
  p.calcedAzi = Angle::zero();
  const Dim3 k = calcCore(p);
  const Dim3 b = azimuthBase(k);
  const Dim3 d = p.dir;
  const double c = Dim3Ext::angleCosWith(b, d);
  Angle azimuth;
  if (std::isnan(c)) {
    // No bend direction (or no axis): the elbow's turn is undefined; call it none.
    azimuth = Angle::zero();
  } else if (c <= -1.0) {
    azimuth = Angle(180);
  } else if (c >= 1.0) {
    azimuth = Angle(0);
  } else {
    const double a = std::acos(c);
    azimuth = Angle(Dim3Ext::innerProductWith(Dim3Ext::outerProduct(b, d), k) > 0.0 ? a : -a);
  }
  p.calcedAzi = azimuth;
  return p.calcedAzi;
}

Angle PmexProperty::calcElevationByCore(PartsProperty& p) {
  p.calcedEle = elevationOfCore(calcCore(p));
  return p.calcedEle;
}

Angle PmexProperty::elevationOfCore(const Dim3& k) {
  return elevationOfCore(k, Dim3Ext::angleCosWith(Dim3Ext::xz(k), k));
}

Angle PmexProperty::elevationOfCore(const Dim3& k, double c) {
  if (std::isnan(c)) {
    // An axis with no x or z extent: straight into the depth is a quarter turn
    // (negative into +y, like every elevation), two coinciding joints none.
    return k.y() == 0.0 ? Angle(0) : Angle(k.y() > 0.0 ? -HALF_TURN / 2 : HALF_TURN / 2);
  }
  if (c >= 1.0) return Angle(0);
  const double e = std::acos(c);
  return Angle(k.y() > 0.0 ? -e : e);
}

Angle PmexProperty::calcRotationByCore(PartsProperty& p) {
  p.calcedRot = rotationOfCore(calcCore(p));
  return p.calcedRot;
}

Angle PmexProperty::rotationOfCore(const Dim3& k) {
  return rotationOfCore(k, Dim3Ext::angleCosWith(vertical, Dim3Ext::xz(k)));
}

Angle PmexProperty::rotationOfCore(const Dim3& k, double c) {
  const Dim3 kxz = Dim3Ext::xz(k);
  // Nothing to see in the picture plane: upright.
  if (std::isnan(c)) return Angle(0);
  if (c <= -1.0) return Angle(180);
  if (c >= 1.0) return Angle(0);
  const double r = std::acos(c);
  const bool towardMinusX =
      Dim3Ext::innerProductWith(Dim3Ext::outerProduct(vertical, kxz), Dim3(0.0, -1.0, 0.0)) > 0.0;
  return Angle(towardMinusX ? r : -r);
}

void PmexProperty::relaziBaseAdd(PartsProperty& p, const PartsProperty* bbase) {
  const PartsProperty* b = bbase;
  if (!b) {
    const Parts* baseParts = p.parts->param.baseParts;
    b = &prop(baseParts ? baseParts->key : &PK::NAN_);
  }
  p.calcedAzi = Angle(p.calcedAzi.radian() + p.relazi.radian() + b->calcedAzi.radian());
}

void PmexProperty::distFixBody() {
  NECK().distFixUnit(*this, LUMBAR(), length(&PK::UPPER));
  CROTCH().distFixUnit(*this, LUMBAR(), length(&PK::LOWER));
}

void PmexProperty::distFixHead() {
  PARIETAL().distFixUnit(*this, NECK(), length(&PK::HEAD));
}

void PmexProperty::distFixWing() {
  WINGTIP_L().distFixUnit(*this, SCAPULA_L(), length(&PK::WING_L));
  WINGTIP_R().distFixUnit(*this, SCAPULA_R(), length(&PK::WING_R));
}

void PmexProperty::distFixArm() {
  ELBOW_L().distFixUnit(*this, SHOULDER_POINT_L(), length(&PK::ARM1_L));
  ELBOW_R().distFixUnit(*this, SHOULDER_POINT_R(), length(&PK::ARM1_R));
  WRIST_L().distFixUnit(*this, ELBOW_L(), length(&PK::ARM2_L));
  WRIST_R().distFixUnit(*this, ELBOW_R(), length(&PK::ARM2_R));
  FINGERTIP_L().distFixUnit(*this, WRIST_L(), length(&PK::HAND_L));
  FINGERTIP_R().distFixUnit(*this, WRIST_R(), length(&PK::HAND_R));
}

void PmexProperty::distFixWeapon() {
  WEAPONTIP_L().distFixUnit(*this, FINGERTIP_L(), length(&PK::WEAPON_L));
  WEAPONTIP_R().distFixUnit(*this, FINGERTIP_R(), length(&PK::WEAPON_R));
}

void PmexProperty::distFixLeg() {
  KNEE_L().distFixUnit(*this, GROIN_L(), length(&PK::LEG1_L));
  KNEE_R().distFixUnit(*this, GROIN_R(), length(&PK::LEG1_R));
  ANKLE_L().distFixUnit(*this, KNEE_L(), length(&PK::LEG2_L));
  ANKLE_R().distFixUnit(*this, KNEE_R(), length(&PK::LEG2_R));
  TOE_L().distFixUnit(*this, ANKLE_L(), length(&PK::FOOT_L));
  TOE_R().distFixUnit(*this, ANKLE_R(), length(&PK::FOOT_R));
}

void PmexProperty::valInit() {
  for (auto [key, pp] : pMap) pp.reset();
  valMapping();
}

void PmexProperty::partsPropFix() {
  for (const PK* key : PK::values()) {
    PartsProperty& pp = prop(key);
    pp.fixAziEle();
    pp.fixDrawPos(*this);
  }
}

void PmexProperty::partsJointFix() {
  // 1. Reset.
  valInit();
  // 2. Trunk lengths.
  distFixBody();
  // 3. Relative azimuths of the lower trunk and what hangs from it.
  relaziBaseAdd(LOWER());
  relaziBaseAdd(SKIRT());
  relaziBaseAdd(LONGSKIRT());
  relaziBaseAdd(UPPER());
  // 4. Head.
  distFixHead();
  relaziBaseAdd(HEAD());
  // 5. Upper-body frame.
  const Dim3 cu = calcCore(UPPER());
  const Dim3 du = calcDirByAzimuth(UPPER());
  // 6. Collars and shoulder points, two ninths of the way down from the neck.
  const Dim3 m1 = Dim3Ext::midOf(NECK().xyz, LUMBAR().xyz, 2, 7);
  const auto collars =
      Dim3::calcSynmetricCoords(cu, du, m1, core::truncToInt(0.8 * bodySize_->shoulderWidth()));
  COLLAR_L().xyz = collars[0];
  COLLAR_R().xyz = collars[1];
  const auto shoulders = Dim3::calcSynmetricCoords(cu, du, m1, bodySize_->shoulderWidth());
  SHOULDER_POINT_L().xyz = shoulders[0];
  SHOULDER_POINT_R().xyz = shoulders[1];
  // 7. The shoulders turn with the upper body (the table gives them no base).
  relaziBaseAdd(SHOULDER_L(), &UPPER());
  relaziBaseAdd(SHOULDER_R(), &UPPER());
  // 8. Scapulae, four fifths of the way down.
  const Dim3 m2 = Dim3Ext::midOf(NECK().xyz, LUMBAR().xyz, 4, 1);
  const auto scapulae = Dim3::calcSynmetricCoords(cu, du, m2, bodySize_->scapulaWidth());
  SCAPULA_L().xyz = scapulae[0];
  SCAPULA_R().xyz = scapulae[1];
  // 9. Wings.
  distFixWing();
  // 10. The hands continue the forearms.
  FINGERTIP_L().xyz = Dim3Ext::add(WRIST_L().xyz, Dim3Ext::sub(WRIST_L().xyz, ELBOW_L().xyz));
  FINGERTIP_R().xyz = Dim3Ext::add(WRIST_R().xyz, Dim3Ext::sub(WRIST_R().xyz, ELBOW_R().xyz));
  // 11. Arm lengths.
  distFixArm();
  // 12. Upper arms: their azimuth is the way the elbow bends.
  ARM1_L().dir = Dim3Ext::calcNormal(Dim3Ext::sub(SHOULDER_POINT_L().xyz, ELBOW_L().xyz),
                                     Dim3Ext::sub(WRIST_L().xyz, ELBOW_L().xyz));
  calcAzimuthByDir(ARM1_L());
  ARM1_R().dir = Dim3Ext::calcNormal(Dim3Ext::sub(SHOULDER_POINT_R().xyz, ELBOW_R().xyz),
                                     Dim3Ext::sub(WRIST_R().xyz, ELBOW_R().xyz));
  calcAzimuthByDir(ARM1_R());
  // 13. Forearms and hands.
  relaziBaseAdd(ARM2_L());
  relaziBaseAdd(ARM2_R());
  relaziBaseAdd(HAND_L());
  relaziBaseAdd(HAND_R());
  // 14. Weapons.
  distFixWeapon();
  relaziBaseAdd(WEAPON_L());
  relaziBaseAdd(WEAPON_R());
  // 15. Lower-body frame, its axis pointing up like the upper body's.
  const Dim3 cl = Dim3Ext::multiple(calcCore(LOWER()), -1.0);
  const Dim3 dl = calcDirByAzimuthReverseCore(LOWER());
  // 16. Groins beside the crotch.
  const auto groins = Dim3::calcSynmetricCoords(cl, dl, CROTCH().xyz, bodySize_->groinWidth());
  GROIN_L().xyz = groins[0];
  GROIN_R().xyz = groins[1];
  // 17. The feet continue the shins.
  TOE_L().xyz = Dim3Ext::add(ANKLE_L().xyz, Dim3Ext::sub(ANKLE_L().xyz, KNEE_L().xyz));
  TOE_R().xyz = Dim3Ext::add(ANKLE_R().xyz, Dim3Ext::sub(ANKLE_R().xyz, KNEE_R().xyz));
  // 18. Leg lengths.
  distFixLeg();
  // 19. The thighs always sit at 21 degrees to the lower trunk.
  LEG1_L().relazi = Angle(21);
  LEG1_R().relazi = Angle(21);
  // 20. Legs.
  relaziBaseAdd(LEG1_L());
  relaziBaseAdd(LEG1_R());
  relaziBaseAdd(LEG2_L());
  relaziBaseAdd(LEG2_R());
  relaziBaseAdd(BOOTSLEG_L());
  relaziBaseAdd(BOOTSLEG_R());
  relaziBaseAdd(FOOT_L());
  relaziBaseAdd(FOOT_R());
  // 21. Elevation and rotation of every part from its final joints. Parts on
  // the same bone (a boot leg and its shin) have the same axis bit for bit,
  // hence the same angles: those are computed once, and not at all when the
  // axis is one the pose has solved before (boneAngles_). The cosines of every bone
  // are taken first and the angles after, so that the square roots and
  // divisions of different bones overlap instead of waiting on each other.
  struct Bone {
    const Joint* from;
    const Joint* to;
    PartsProperty* first;
    Dim3 k;
    BoneAngles* last;
    bool known;
    double cosEle;
    double cosRot;
  };
  std::array<Bone, PK::memberCount()> bones{};
  std::array<PartsProperty*, PK::memberCount()> twins{};
  std::array<std::size_t, PK::memberCount()> twinOf{};
  std::size_t boneCount = 0;
  std::size_t twinCount = 0;
  for (auto [key, pp] : pMap) {
    if (key == &PK::NAN_) continue;
    const PartsParam& param = pp.parts->param;
    std::size_t same = boneCount;
    for (std::size_t i = 0; i < boneCount; ++i) {
      if (bones[i].from == param.from && bones[i].to == param.to) {
        same = i;
        break;
      }
    }
    if (same < boneCount) {
      twins[twinCount] = &pp;
      twinOf[twinCount++] = same;
      continue;
    }
    Bone& b = bones[boneCount++];
    b.from = param.from;
    b.to = param.to;
    b.first = &pp;
    b.k = calcCore(pp);
    BoneAngles& last = boneAngles_[static_cast<std::size_t>(key->ordinal())];
    b.last = &last;
    b.known = last.known && sameBits(last.core, b.k);
    if (b.known) {
      pp.calcedEle = last.calcedEle;
      pp.calcedRot = last.calcedRot;
      continue;
    }
    const Dim3 kxz = Dim3Ext::xz(b.k);
    b.cosEle = Dim3Ext::angleCosWith(kxz, b.k);
    b.cosRot = Dim3Ext::angleCosWith(vertical, kxz);
  }
  for (std::size_t i = 0; i < boneCount; ++i) {
    Bone& b = bones[i];
    if (b.known) continue;
    b.first->calcedEle = elevationOfCore(b.k, b.cosEle);
    b.first->calcedRot = rotationOfCore(b.k, b.cosRot);
    *b.last = BoneAngles{b.k, b.first->calcedEle, b.first->calcedRot, true};
  }
  for (std::size_t i = 0; i < twinCount; ++i) {
    const PartsProperty& first = *bones[twinOf[i]].first;
    twins[i]->core = first.core;
    twins[i]->calcedEle = first.calcedEle;
    twins[i]->calcedRot = first.calcedRot;
  }
  // 22. The wings follow the upper body.
  WING_L().calcedAzi = UPPER().calcedAzi;
  WING_L().calcedRot = UPPER().calcedRot;
  WING_R().calcedAzi = UPPER().calcedAzi;
  WING_R().calcedRot = UPPER().calcedRot;
  // 23. - 26.
  drawOrderDecision();
  partsPropFix();
  areaDecision();
  typeAndDirDecision();
}

}  // namespace body
