#pragma once
// Digests of solved poses, bit for bit: every double by its bits, every
// choice by its value. The sample poses and motions are pinned by them, so a
// faster solve or a more compact store that changes a single bit of what is
// drawn or hit-tested fails.
#include <bit>
#include <cstdint>
#include <string_view>

#include "body/parts.h"
#include "body/pmex_property.h"
#include "body/solved_pose.h"
#include "core/angle_ext.h"

namespace motiontest {

class Digest {
 public:
  Digest& add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h_ ^= (v >> (8 * i)) & 0xffu;
      h_ *= 0x100000001b3ull;
    }
    return *this;
  }
  Digest& add(double d) { return add(std::bit_cast<std::uint64_t>(d)); }
  Digest& add(std::int32_t v) { return add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
  Digest& add(bool b) { return add(static_cast<std::uint64_t>(b ? 1 : 0)); }
  Digest& add(const arithmetic::Dim3& v) { return add(v.x()).add(v.y()).add(v.z()); }
  Digest& add(const body::Angle& a) { return add(a.radian()); }
  Digest& add(std::string_view s) {
    add(static_cast<std::uint64_t>(s.size()));
    for (char c : s) add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    return *this;
  }
  Digest& add(const body::PoseArea& a) { return add(a.LT).add(a.RB); }
  // scratch: a pose for the variant rule to count on (a fixed text reads none).
  Digest& add(const body::TypeAndDir& t, body::PmexProperty& scratch) {
    add(static_cast<std::uint64_t>(t.rule())).add(t.dir);
    if (t.rule() == body::TypeAndDir::Rule::FIXED) add(t.type(nullptr, scratch));
    return *this;
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// Everything a solve writes into a pose.
inline std::uint64_t solvedDigest(const body::PmexProperty& p) {
  body::PmexProperty scratch = p;
  Digest d;
  for (const auto* key : p.drawPartsOrder) d.add(static_cast<std::int32_t>(key->ordinal()));
  for (const auto [key, pp] : p.partsPropertyMap()) {
    d.add(static_cast<std::int32_t>(key->ordinal()));
    d.add(pp.relazi).add(pp.azi).add(pp.ele).add(pp.rot).add(pp.vec);
    d.add(pp.drawPos.has_value());
    if (pp.drawPos) d.add((*pp.drawPos)[0]).add((*pp.drawPos)[1]);
    d.add(pp.drawOrder).add(pp.calcedAzi).add(pp.calcedEle).add(pp.calcedRot).add(pp.core).add(pp.dir);
    d.add(pp.hidden).add(pp.typeAndDir, scratch).add(pp.finAzi).add(pp.finEle);
  }
  for (const auto [key, jp] : p.jointPropertyMap())
    d.add(static_cast<std::int32_t>(key->ordinal())).add(jp.xyz);
  d.add(p.existsArea).add(p.existsAreaXrev);
  return d.value();
}

// What drawing and hit tests read of a solved pose: the parts drawn, in draw
// order, with their views, places, turns and variants; the joints; the boxes.
inline std::uint64_t shownDigest(const body::PmexProperty& p) {
  body::PmexProperty scratch = p;
  Digest d;
  for (const auto* key : p.drawPartsOrder) {
    const body::PartsProperty& pp = p.prop(key);
    if (pp.hidden) continue;
    d.add(static_cast<std::int32_t>(key->ordinal()));
    d.add(body::AngleExt::deg(pp.finAzi)).add(body::AngleExt::deg(pp.finEle));
    const auto pos = pp.drawPos.value_or(std::array<std::int32_t, 2>{0, 0});
    d.add(pos[0]).add(pos[1]).add(pp.finRotDouble()).add(pp.typeAndDir, scratch);
  }
  for (const auto [key, jp] : p.jointPropertyMap())
    d.add(static_cast<std::int32_t>(key->ordinal())).add(jp.xyz);
  d.add(p.existsArea).add(p.existsAreaXrev);
  return d.value();
}

// The same digest of a unit's solved pose (the pose it was made from holds
// every joint, as the sample poses do).
inline std::uint64_t shownDigest(const body::SolvedPose& p) {
  Digest d;
  for (std::size_t i = 0; i < p.partCount(); ++i) {
    const body::SolvedPose::Part part = p.part(i);
    d.add(static_cast<std::int32_t>(part.key->ordinal()));
    d.add(part.azimuth).add(part.elevation);
    d.add(part.drawPos[0]).add(part.drawPos[1]).add(part.finRot);
    const body::TypeAndDir& t = *part.variant;
    d.add(static_cast<std::uint64_t>(t.rule())).add(t.dir);
    if (t.rule() == body::TypeAndDir::Rule::FIXED) d.add(t.fixedText());
  }
  for (const auto* key : body::JointLibrary::Key::values())
    d.add(static_cast<std::int32_t>(key->ordinal())).add(p.coord(key));
  d.add(p.area(false)).add(p.area(true));
  return d.value();
}

}  // namespace motiontest
