/*
 * Answers position questions between two objects of a fight; each call reads ggetLandFixedCoord
 * afresh and keeps no state. distanceTo is the length of the matching vecTo vector, so a change to
 * vecTo changes it too. hittableTo instead compares the axes one by one.
 */
#include "core/coord_provider.h"

#include <cmath>

#include "core/aziele_scale.h"
#include "core/dim3_ext.h"
#include "core/exceptions.h"

namespace core {

using arithmetic::Dim3Ext;

bool CoordProviderExt::isAir(const CoordProvider& me) {
  // A height of exactly 0.0 counts as on the ground.
  return me.ggetLandFixedCoord().z() > 0.0;
}

Dim3 CoordProviderExt::vecTo(const CoordProvider& me, const CoordProvider& target) {
  return Dim3Ext::tto(me.ggetLandFixedCoord(), target.ggetLandFixedCoord());
}

Dim3 CoordProviderExt::vecTo(const Dim3& me, const Dim3& target) {
  return Dim3Ext::sub(target, me);
}

Dim3 CoordProviderExt::vecTo(const CoordProvider& me, const CoordProvider& target,
                             const AimPosFunc& aimPosFunc) {
  // Checked first, since calling an empty std::function would throw std::bad_function_call
  // instead.
  if (!aimPosFunc) throw ArgumentNullException("aimPosFunc");
  // Either pointer may be null, so aimPosFunc has to cope with that.
  const Dim3 aimed = aimPosFunc(me.asOwner(), target.asOwner());
  return Dim3Ext::sub(aimed, me.ggetLandFixedCoord());
}

double CoordProviderExt::distanceTo(const CoordProvider& me, const CoordProvider& target) {
  return Dim3Ext::ggetLength(vecTo(me, target));
}

double CoordProviderExt::distanceTo(const Dim3& me, const Dim3& target) {
  return Dim3Ext::ggetLength(vecTo(me, target));
}

double CoordProviderExt::distanceTo(const CoordProvider& me, const CoordProvider& target,
                                    const AimPosFunc& aimPosFunc) {
  return Dim3Ext::ggetLength(vecTo(me, target, aimPosFunc));
}

double CoordProviderExt::xDistanceTo(const Dim3& me, const Dim3& target) {
  return std::fabs(me.x() - target.x());
}

double CoordProviderExt::yDistanceTo(const Dim3& me, const Dim3& target) {
  return std::fabs(me.y() - target.y());
}

double CoordProviderExt::zDistanceTo(const Dim3& me, const Dim3& target) {
  return std::fabs(me.z() - target.z());
}

bool CoordProviderExt::hittableTo(const Dim3& me, const Dim3& target, double range) {
  // The tests are strict: with range 100, a gap of 100 along x misses, and a range of 0 or less
  // never hits.
  return xDistanceTo(me, target) < range && yDistanceTo(me, target) < FightArea::STANDARD_Y_AREA_SIZE * 1.2 &&
         zDistanceTo(me, target) < FightArea::STANDARD_Z_AREA_SIZE * 1.5;
}

}  // namespace core
