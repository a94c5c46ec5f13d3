#pragma once
// CuboidArea: the axis-aligned box of every overlap test of a fight (an attack
// against a body, against another attack, a pick-up or reach area against a
// fighter).
//
// The corner names read as seen on screen: LT holds the smallest x, the
// smallest y and the TOP of the box, the largest z; RB the largest x, the
// largest y and the bottom, the smallest z. Nothing enforces this, but the
// overlap test and the centre it returns rely on it.
//
// A value: copied on assignment, every operation gives a new box.
#include "core/dim3.h"

namespace fight {

using arithmetic::Dim3;

class CuboidArea {
 public:
  // Both corners Dim3::DUMMY: no area.
  static const CuboidArea DUMMY;
  // What a positive overlap test answers when it was not asked for a centre.
  static constexpr Dim3 HIT_DUMMY{1.0, 1.0, 1.0};

  constexpr CuboidArea() = default;
  constexpr CuboidArea(double ltX, double ltY, double ltZ, double rbX, double rbY, double rbZ)
      : LT_x(ltX), LT_y(ltY), LT_z(ltZ), RB_x(rbX), RB_y(rbY), RB_z(rbZ) {}
  constexpr CuboidArea(const Dim3& lt, const Dim3& rb)
      : CuboidArea(lt.x(), lt.y(), lt.z(), rb.x(), rb.y(), rb.z()) {}
  // o moved by offset.
  constexpr CuboidArea(const CuboidArea& o, const Dim3& offset)
      : CuboidArea(o.LT_x + offset.x(), o.LT_y + offset.y(), o.LT_z + offset.z(), o.RB_x + offset.x(),
                   o.RB_y + offset.y(), o.RB_z + offset.z()) {}
  constexpr CuboidArea(const CuboidArea&) = default;
  constexpr CuboidArea& operator=(const CuboidArea&) = default;
  // The flat box of a 2D rectangle: LT (minX, 0, minY), RB (maxX, 0, maxY).
  constexpr CuboidArea(double minX, double minY, double maxX, double maxY)
      : CuboidArea(minX, 0.0, minY, maxX, 0.0, maxY) {}

  constexpr Dim3 LT() const { return Dim3(LT_x, LT_y, LT_z); }
  constexpr Dim3 RB() const { return Dim3(RB_x, RB_y, RB_z); }
  constexpr void setLT(const Dim3& v) {
    LT_x = v.x();
    LT_y = v.y();
    LT_z = v.z();
  }
  constexpr void setRB(const Dim3& v) {
    RB_x = v.x();
    RB_y = v.y();
    RB_z = v.z();
  }

  constexpr CuboidArea offset(const Dim3& v) const { return CuboidArea(*this, v); }
  constexpr CuboidArea translateNew(const Dim3& v) const { return offset(v); }
  constexpr CuboidArea translateGet(const Dim3& v) const { return offset(v); }
  // x added to both corners' x, y to both corners' z; depth stays.
  constexpr CuboidArea translateNew(double x, double y) const {
    return CuboidArea(LT_x + x, LT_y, LT_z + y, RB_x + x, RB_y, RB_z + y);
  }
  // Mirrored about x = 0 when b holds.
  constexpr CuboidArea xSwapIf(bool b) const {
    return b ? CuboidArea(-RB_x, LT_y, LT_z, -LT_x, RB_y, RB_z) : *this;
  }
  constexpr Dim3 diagonal() const { return Dim3(RB_x - LT_x, RB_y - LT_y, RB_z - LT_z); }
  constexpr Dim3 gravityPoint() const {
    return Dim3((LT_x + RB_x) * 0.5, (LT_y + RB_y) * 0.5, (LT_z + RB_z) * 0.5);
  }
  constexpr double width() const { return RB_x - LT_x; }
  // Negative or zero for a well-formed box (z falls from LT to RB).
  constexpr double height() const { return RB_z - LT_z; }
  constexpr CuboidArea mulNewWidth(double v) const {
    return CuboidArea(LT_x, LT_y, LT_z, LT_x + (RB_x - LT_x) * v, RB_y, RB_z);
  }
  // Both corners from sprite-sheet scale to full scale, in whole numbers.
  CuboidArea azieleMaximizeNew() const;

  // Touching boxes overlap (every comparison is inclusive; NaN fails it).
  // A miss gives Dim3::DUMMY, a hit HIT_DUMMY, or with returnCenter the
  // centre of the intersection.
  // Whether the boxes meet: what overlap() tests (a NaN bound meets nothing).
  constexpr bool meets(const CuboidArea& o) const {
    return RB_x >= o.LT_x && LT_x <= o.RB_x && RB_y >= o.LT_y && LT_y <= o.RB_y && LT_z >= o.RB_z &&
           RB_z <= o.LT_z;
  }
  constexpr Dim3 overlap(const CuboidArea& o, bool returnCenter) const {
    if (!meets(o)) return Dim3::DUMMY;
    if (!returnCenter) return HIT_DUMMY;
    return Dim3((min(RB_x, o.RB_x) + max(LT_x, o.LT_x)) * 0.5, (min(RB_y, o.RB_y) + max(LT_y, o.LT_y)) * 0.5,
                (min(LT_z, o.LT_z) + max(RB_z, o.RB_z)) * 0.5);
  }

  constexpr bool operator==(const CuboidArea&) const = default;

  double LT_x = 0.0;
  double LT_y = 0.0;
  double LT_z = 0.0;
  double RB_x = 0.0;
  double RB_y = 0.0;
  double RB_z = 0.0;

 private:
  static constexpr double min(double a, double b) { return b < a ? b : a; }
  static constexpr double max(double a, double b) { return a < b ? b : a; }
};

inline constexpr CuboidArea CuboidArea::DUMMY{Dim3::DUMMY, Dim3::DUMMY};

}  // namespace fight
