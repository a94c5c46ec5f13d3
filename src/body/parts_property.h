#pragma once
// PartsProperty: one part's state in one pose: the angles and offset the
// author set, and what the solver derives from them.
//
// A plain value: poses hold 26 of them in a fixed array, copy them whole and
// blend them every frame. Angles are values too, so "sharing" an angle object
// between two parts (setExceptParts) is simply copying it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "body/type_and_dir.h"
#include "core/angle.h"
#include "core/dim3.h"
#include "core/gradatable.h"

namespace body {

class Parts;
class PartsLibrary;
class PmexProperty;

class PartsProperty {
 public:
  static constexpr const char* MID_PARTS_MISMATCH = "内分を取るParts種別が異なっています";

  PartsProperty() = default;
  // All four author angles zero, no offset.
  explicit PartsProperty(const Parts* parts) : parts(parts) {}
  PartsProperty(const Parts* parts, const Angle& relazi) : parts(parts), relazi(relazi) {}
  PartsProperty(const Parts* parts, const Angle& relazi, const Angle& azi, const Angle& ele, const Angle& rot,
                const arithmetic::Dim3& vec)
      : parts(parts), relazi(relazi), azi(azi), ele(ele), rot(rot), vec(vec) {}

  // The placeholder of the part a pose has no entry for: the NAN part.
  static PartsProperty nan(const PartsLibrary& tables);

  // The same part and author values; the derived fields start afresh.
  PartsProperty clone() const { return PartsProperty(parts, relazi, azi, ele, rot, vec); }
  // Takes pp's author angles and offset, keeping this part and its derived fields.
  PartsProperty& setExceptParts(const PartsProperty& pp);
  // The author values of the mirror image: relazi, azi and rot change sign.
  void xrevSet();
  // Before a solve: derived angles zero, core and dir unset (Dim3::DUMMY).
  PartsProperty& reset();
  // finAzi and finEle from the derived and the authored angles.
  void fixAziEle();
  // Where the part is drawn: its draw-centre joint plus the offset, x to the
  // right and z turned into screen-down, in whole units. Nothing for a part
  // without a draw centre.
  void fixDrawPos(const PmexProperty& pmex);
  Angle finRot() const { return Angle(calcedRot.radian() + rot.radian()); }
  double finRotDouble() const { return calcedRot.radian() + rot.radian(); }

  // Two whole-degree angles brought within half a turn of each other by
  // taking whole turns off whichever was larger. Exactly half a turn apart
  // they are left as they are.
  static std::array<std::int32_t, 2> fixAngle(std::int32_t a, std::int32_t b);

  // The blend with oo (same part, IllegalArgumentException otherwise), this
  // weighing m and oo weighing n; angles take the short way round.
  PartsProperty midOf(const PartsProperty& oo, double n, double m) const;

  std::string toString() const;

  const Parts* parts = nullptr;
  // Authored.
  Angle relazi;
  Angle azi;
  Angle ele;
  Angle rot;
  arithmetic::Dim3 vec;
  // Derived by the solve.
  std::optional<std::array<std::int32_t, 2>> drawPos;  // none until fixDrawPos
  std::int32_t drawOrder = 0;                          // shown only by toString
  Angle calcedAzi;
  Angle calcedEle;
  Angle calcedRot;
  arithmetic::Dim3 core;  // the part's axis: its `to` joint minus its `from` joint
  arithmetic::Dim3 dir;   // the upper arms' elbow bend; Dim3::DUMMY for the rest
  bool hidden = false;
  TypeAndDir typeAndDir;
  Angle finAzi;  // zero until fixAziEle
  Angle finEle;
};

static_assert(Gradatable<PartsProperty>);

}  // namespace body
