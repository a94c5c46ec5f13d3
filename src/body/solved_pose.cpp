/*
 * Flattens a solved pose into fixed arrays that can be compared and hashed without going back to
 * the pose. The constructor does all the filling, and the methods after it only read. Part i is
 * spread over parallel columns that share the index i, and part() joins them again. Image variants
 * are held as one-byte codes, given out by variantCode and turned back by variant(). To find equal
 * poses, hash() narrows the candidates and sameAs() decides. Name, body size, tables and part rows
 * are held as plain pointers, so they must outlive this object.
 */
#include "body/solved_pose.h"

#include <bit>

#include "body/parts.h"
#include "core/angle_ext.h"
#include "core/dim3_ext.h"
#include "core/exceptions.h"

namespace body {

namespace {

// Comparing bits tells 0.0 from -0.0 and lets a NaN equal the same NaN, which == on doubles would
// not.
std::uint64_t bitsOf(double d) {
  return std::bit_cast<std::uint64_t>(d);
}

bool sameBits(const arithmetic::Dim3& a, const arithmetic::Dim3& b) {
  return bitsOf(a.x()) == bitsOf(b.x()) && bitsOf(a.y()) == bitsOf(b.y()) && bitsOf(a.z()) == bitsOf(b.z());
}

bool sameBits(const PoseArea& a, const PoseArea& b) {
  return sameBits(a.LT, b.LT) && sameBits(a.RB, b.RB);
}

}  // namespace

// The place in this array is the code, 0 to 3, so the order must match for every pose compared or
// read.
const std::array<TypeAndDir, 4> SolvedPose::COMMON_VARIANTS = {
    TypeAndDir::EMPTY, TypeAndDir::wing(), TypeAndDir::weaponLeft(), TypeAndDir::weaponRight()};

SolvedPose::SolvedPose(const PmexProperty& p)
    : name_(&p.name()),
      bodySize_(p.bodySize()),
      tables_(&p.tables()),
      area_(p.area(false)),
      areaXrev_(p.area(true)) {
  for (const JK* j : JK::values()) joints_[static_cast<std::size_t>(j->ordinal())] = p.coord(j);
  for (const PK* key : p.drawPartsOrder) {
    const PartsProperty& pp = p.prop(key);
    if (pp.hidden) continue;
    // Every entry of a pose is of its own table's row: the row is found again
    // from the key.
    if (pp.parts != tables_->get(key))
      throw core::IllegalStateException("a pose entry is not of its table's part " +
                                        std::string(key->name()));
    // A slot is taken only for a visible part, so the columns have no gaps and keep the draw
    // order.
    const std::size_t i = partCount_++;
    const std::array<std::int32_t, 2> pos = pp.drawPos.value_or(std::array<std::int32_t, 2>{0, 0});
    parts_[i] = pp.parts;
    finRot_[i] = pp.finRotDouble();
    view_[i] = {AngleExt::deg(pp.finAzi), AngleExt::deg(pp.finEle), pos[0], pos[1]};
    key_[i] = static_cast<std::uint8_t>(key->ordinal());
    variant_[i] = variantCode(pp.typeAndDir);
  }
}

arithmetic::Dim3 SolvedPose::landFixedP(const core::CoordAndDirProvider& cdProvider, const JK* joint) const {
  const arithmetic::Dim3 xyz = coord(joint);
  return arithmetic::Dim3Ext::add(cdProvider.ggetLandFixedCoord(),
                                  cdProvider.isLeft() ? arithmetic::Dim3Ext::xrev(xyz) : xyz);
}

// Codes 4 and up go to the pose's own variants in order of first appearance; a repeated variant
// gets its earlier code back.
std::uint8_t SolvedPose::variantCode(const TypeAndDir& t) {
  std::uint8_t code = 0;
  for (const TypeAndDir& c : COMMON_VARIANTS) {
    if (c.sameAs(t)) return code;
    ++code;
  }
  for (std::uint8_t i = 0; i < ownVariantCount_; ++i, ++code)
    if (variant(code).sameAs(t)) return code;
  if (ownVariantCount_ < OWN_VARIANTS) {
    ownVariants_[ownVariantCount_++] = t;
    return code;
  }
  if (!more_) more_ = std::make_unique<std::vector<TypeAndDir>>();
  more_->push_back(t);
  ++ownVariantCount_;
  return code;
}

const TypeAndDir& SolvedPose::variant(std::uint8_t code) const {
  if (code < COMMON_VARIANTS.size()) return COMMON_VARIANTS[code];
  // Code 5 gives own 1, the second inline slot; code 6 gives own 2, which is the first entry of
  // more_.
  const std::size_t own = code - COMMON_VARIANTS.size();
  return own < OWN_VARIANTS ? ownVariants_[own] : (*more_)[own - OWN_VARIANTS];
}

// The variant pointer may point into this object, so the Part must not outlive it.
SolvedPose::Part SolvedPose::part(std::size_t i) const {
  const std::array<std::int32_t, 4>& v = view_[i];
  return Part{parts_[i], finRot_[i], v[0], v[1], {v[2], v[3]}, PK::values()[key_[i]], &variant(variant_[i])};
}

bool SolvedPose::sameAs(const SolvedPose& o) const {
  if (name_ != o.name_ || bodySize_ != o.bodySize_ || tables_ != o.tables_) return false;
  if (!sameBits(area_, o.area_) || !sameBits(areaXrev_, o.areaXrev_)) return false;
  for (std::size_t j = 0; j < joints_.size(); ++j)
    if (!sameBits(joints_[j], o.joints_[j])) return false;
  if (partCount_ != o.partCount_) return false;
  for (std::size_t i = 0; i < partCount_; ++i) {
    // Variants are compared by content, since a code above 3 depends on the pose that gave it.
    if (parts_[i] != o.parts_[i] || bitsOf(finRot_[i]) != bitsOf(o.finRot_[i]) || view_[i] != o.view_[i] ||
        key_[i] != o.key_[i] || !variant(variant_[i]).sameAs(o.variant(o.variant_[i])))
      return false;
  }
  return true;
}

// Views, areas and variants are left out, so poses differing only there collide. The name's
// address is mixed in, so a digest holds only within one run.
std::uint64_t SolvedPose::hash() const {
  std::uint64_t h = 0xcbf29ce484222325ull;
  const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
  for (const arithmetic::Dim3& j : joints_) {
    mix(bitsOf(j.x()));
    mix(bitsOf(j.y()));
    mix(bitsOf(j.z()));
  }
  for (std::size_t i = 0; i < partCount_; ++i) {
    mix(bitsOf(finRot_[i]));
    mix(key_[i]);
  }
  mix(reinterpret_cast<std::uintptr_t>(name_));
  return h;
}

std::size_t SolvedPose::heapBytes() const {
  return more_ ? more_->capacity() * sizeof(TypeAndDir) : 0;
}

}  // namespace body
