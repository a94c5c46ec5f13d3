#pragma once
// HitAreaCalculator: the attack box of a hit definition, relative to a
// reference point, and where that point is in the world for an attacker.
//
// A calculator belongs to its hit definition, which is master data shared by
// every spot made from the hit; so it never changes once built. A box that
// must follow its carrier (a particle's drawn sprite) is reshaped in the
// spot's own copy: the spot starts from area() and passes its copy to
// areaUpdate() at the start of each of its runs, so two particles of one hit
// each test with their own box.
#include <cstdint>
#include <functional>

#include "core/kelvane_enum.h"
#include "fight/hits/cuboid_area.h"
#include "system/const.h"

namespace body {
class JointLibraryKey;
}

namespace fight {

class HitAreaSource;

// The box presets: 2 x size wide and high, centred on the reference point, and
// always 680 deep (the standard half depth 300 plus 40 on each side).
#define VOP_HIT_AREA_SIZE_MEMBERS(X) \
  X(S_200, 200)                      \
  X(S_400, 400)                      \
  X(M_600, 600)                      \
  X(L_800, 800)                      \
  X(LL_1000, 1000)                   \
  X(XL_1200, 1200)

class HitAreaSize final : public core::KelvaneEnum<HitAreaSize> {
  KELVANE_ENUM(HitAreaSize, VOP_HIT_AREA_SIZE_MEMBERS)
 public:
  std::int32_t size;

  static constexpr double decoratedY(std::int32_t /*size*/) {
    return Const::Const::STANDARD_Y_AREA_SIZE + 40;
  }
  constexpr Dim3 LT() const { return Dim3(-size, -decoratedY(size), size); }
  constexpr Dim3 RB() const { return Dim3(size, decoratedY(size), -size); }

 private:
  constexpr HitAreaSize(core::EnumSeed seed, std::int32_t size) : KelvaneEnum(seed), size(size) {}
};

#define VOP_HIT_AREA_SIZE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(HitAreaSize, NAME, __VA_ARGS__)
VOP_HIT_AREA_SIZE_MEMBERS(VOP_HIT_AREA_SIZE_DEFINE)
#undef VOP_HIT_AREA_SIZE_DEFINE

class HitAreaCalculator {
 public:
  using OffsetCalculator = std::function<Dim3(const HitAreaSource& attacker)>;

  virtual ~HitAreaCalculator() = default;

  CuboidArea area() const { return CuboidArea(LT_x, LT_y, LT_z, RB_x, RB_y, RB_z); }
  Dim3 LT() const { return Dim3(LT_x, LT_y, LT_z); }
  Dim3 RB() const { return Dim3(RB_x, RB_y, RB_z); }

  // Reshapes a spot's own box for this run (see the top of this file).
  virtual void areaUpdate(const HitAreaSource& attacker, CuboidArea& spotArea) const = 0;
  // The world point the box is placed on, for an attacker; a spot takes it
  // once, when it is made.
  virtual OffsetCalculator provideOffsetCalculator() const = 0;

  // The box, corners as in CuboidArea (LT_z the top).
  double LT_x = 0.0, LT_y = 0.0, LT_z = 0.0;
  double RB_x = 0.0, RB_y = 0.0, RB_z = 0.0;
  // The joint the box sticks to; joint-stuck calculators only.
  const body::JointLibraryKey* joint = nullptr;

 protected:
  HitAreaCalculator(const Dim3& lt, const Dim3& rb)
      : LT_x(lt.x()), LT_y(lt.y()), LT_z(lt.z()), RB_x(rb.x()), RB_y(rb.y()), RB_z(rb.z()) {}
  explicit HitAreaCalculator(const HitAreaSize& size) : HitAreaCalculator(size.LT(), size.RB()) {}
};

}  // namespace fight
