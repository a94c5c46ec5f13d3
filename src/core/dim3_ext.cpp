#include "core/dim3_ext.h"

#include <cmath>

#include "core/aziele_scale.h"
#include "core/grads.h"
#include "core/kelvanes_numbers.h"
#include "core/truncate.h"

namespace arithmetic {

Dim3 Dim3Ext::midOf(const Dim3& self, const Dim3& o, double n, double m) {
  using Chainable::Grads;
  return Dim3(Grads::mid(self.x(), o.x(), n, m), Grads::mid(self.y(), o.y(), n, m),
              Grads::mid(self.z(), o.z(), n, m));
}

std::int32_t Dim3Ext::calcDrawSize(const Dim3& self) {
  const double size = 50 - self.y();
  return core::truncToInt(size < 0.0 ? 0.0 : size);
}

double Dim3Ext::interiorAngleWith(const Dim3& self, const Dim3& core) {
  return std::acos(angleCosWith(self, core));
}

double Dim3Ext::angleWith(const Dim3& self, const Dim3& core) {
  const double a = std::acos(angleCosWith(self, core));
  if (a == 0.0) return 0.0;
  double t = core.y() * self.x() - self.y() * core.x();
  // Both in the x-z plane: the turn is judged seen along y instead.
  if (core.y() == 0.0 && self.y() == 0.0 && (self.z() != 0.0 || core.z() != 0.0)) {
    t = self.z() * core.x() - core.z() * self.x();
  }
  return t < 0.0 ? -a : a;
}

Dim3 Dim3Ext::calcRot(const Dim3& self, const Dim3& core, const body::Angle& angle) {
  if (isZero(self) || isZero(core)) return self;
  const double coreLen = ggetLength(core);
  const Dim3 proj = multiple(core, innerProduct(self, core) / (coreLen * coreLen));
  const double selfLen = ggetLength(self);
  const double projLen = ggetLength(proj);
  // Stored poses are re-solved through this on every load: the tolerance is a
  // length in the caller's units and must stay exactly as it is.
  if (selfLen - projLen <= 0.005) return self;
  const Dim3 perp = setLength(outerProduct(outerProduct(core, self), core),
                              std::sqrt(selfLen * selfLen - projLen * projLen));
  const Dim3 p = setLength(perp, 1);
  const Dim3 u = setLength(core, 1);
  const double ux = u.x(), uy = u.y(), uz = u.z();
  const double c = std::cos(angle.radian());
  const double s = std::sin(angle.radian());
  const double k = 1 - c;
  // Rodrigues: positive angles turn counter-clockwise seen from the tip of u.
  const Dim3 r((c + ux * ux * k) * p.x() + (ux * uy * k - uz * s) * p.y() + (ux * uz * k + uy * s) * p.z(),
               (ux * uy * k + uz * s) * p.x() + (c + uy * uy * k) * p.y() + (uy * uz * k - ux * s) * p.z(),
               (ux * uz * k - uy * s) * p.x() + (uy * uz * k + ux * s) * p.y() + (c + uz * uz * k) * p.z());
  return add(proj, setLength(r, ggetLength(perp)));
}

Dim3 Dim3Ext::calcRotNew(const Dim3& self, const Dim3& baseCoord, const Dim3& coreDim3,
                         const body::Angle& ang) {
  return add(calcRot(sub(self, baseCoord), coreDim3, ang), baseCoord);
}

Dim3 Dim3Ext::rotNew(const Dim3& self, const Dim3& from, const Dim3& to, const body::Angle& ang) {
  return calcRotNew(self, from, sub(to, from), ang);
}

Dim3 Dim3Ext::rot2D(const Dim3& self, double radian, const Dim3& coreCoord) {
  const double dx = self.x() - coreCoord.x();
  const double dz = self.z() - coreCoord.z();
  const double s = std::sin(radian);
  const double c = std::cos(radian);
  return Dim3(dz * s + dx * c + coreCoord.x(), 0.0, dz * c - dx * s + coreCoord.z());
}

Dim3 Dim3Ext::calcNormal(const Dim3& self, const Dim3& refVec) {
  Dim3 n = outerProduct(self, refVec);
  // refVec along self gives no plane: fall back to fixed helpers so that the
  // result is still a perpendicular.
  if (ggetLength(n) == 0.0) n = outerProduct(self, sub(self, Dim3(0.0, 1.0, 0.0)));
  if (ggetLength(n) == 0.0) n = outerProduct(self, sub(self, Dim3(0.0, 0.0, 1.0)));
  return setLength(outerProduct(n, self), 1);
}

Dim3 Dim3Ext::areaCoerceInNew(const Dim3& self, const Dim3& minPos, const Dim3& maxPos) {
  return Dim3(core::coerceIn(self.x(), minPos.x(), maxPos.x()),
              core::coerceIn(self.y(), minPos.y(), maxPos.y()),
              core::coerceIn(self.z(), minPos.z(), maxPos.z()));
}

namespace {
double closeToZero(double v, double d) {
  if (!(d > 0.0)) return v;
  return v >= 0.0 ? Dim3Ext::subButMinZero(v, d) : Dim3Ext::addButMaxZero(v, d);
}
}  // namespace

Dim3 Dim3Ext::closeToZeroNew(const Dim3& self, const Dim3& delta) {
  return Dim3(closeToZero(self.x(), delta.x()), closeToZero(self.y(), delta.y()),
              closeToZero(self.z(), delta.z()));
}

Dim3 Dim3Ext::azieleMinimize(const Dim3& self) {
  // AzieleScale::minimize on each axis, with the rate read once: every particle's and shadow's
  // draw position comes through here several times a frame.
  const double rate = core::AzieleScale::rate();
  return Dim3(core::truncToInt(rate * self.x()), core::truncToInt(rate * self.y()),
              core::truncToInt(rate * self.z()));
}

Dim3 Dim3Ext::azieleMaximize(const Dim3& self) {
  return Dim3(core::AzieleScale::maximize(self.x()), core::AzieleScale::maximize(self.y()),
              core::AzieleScale::maximize(self.z()));
}

}  // namespace arithmetic
