#include "body/type_and_dir.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "body/pmex_property.h"
#include "system/const.h"

namespace body {

TypeAndDir TypeAndDir::fixed(std::string_view type, const arithmetic::Dim3& dir) {
  TypeAndDir t;
  t.fixedLen_ = static_cast<std::uint8_t>(std::min(type.size(), MAX_FIXED));
  std::copy_n(type.data(), t.fixedLen_, t.fixed_.data());
  t.dir = dir;
  return t;
}

namespace {

std::string_view weaponType(std::string_view ownersType, const VariantOwner* owner) {
  // Outside the game itself (the editors) every weapon is drawn as the
  // editor's chosen type. In the game a draw without a fighter shows none.
  if (Const::Const::LAUNCH_TYPE() != &Const::LaunchType::NORMAL) return Const::Const::PMEX_WEAPON_TYPE();
  return owner ? ownersType : std::string_view();
}

}  // namespace

bool TypeAndDir::sameAs(const TypeAndDir& o) const {
  const auto bits = [](const arithmetic::Dim3& v) {
    return std::array<std::uint64_t, 3>{std::bit_cast<std::uint64_t>(v.x()),
                                        std::bit_cast<std::uint64_t>(v.y()),
                                        std::bit_cast<std::uint64_t>(v.z())};
  };
  return rule_ == o.rule_ && fixedText() == o.fixedText() && bits(dir) == bits(o.dir);
}

std::string_view TypeAndDir::type(const VariantOwner* owner, PmexProperty& pose) const {
  return type(owner, pose.frame);
}

std::string_view TypeAndDir::type(const VariantOwner* owner, std::int32_t& frame) const {
  switch (rule_) {
    case Rule::FIXED:
      return std::string_view(fixed_.data(), fixedLen_);
    case Rule::WING: {
      if (owner) return owner->frame % 7 > 3 ? "T3" : "T2";
      // The editor has no fighter frame: the pose counts its own draws,
      // wrapping like any frame counter.
      frame = static_cast<std::int32_t>(static_cast<std::uint32_t>(frame) + 1u);
      const std::int32_t a = frame % 30;
      return a > 19 ? "T3" : a > 10 ? "T2" : "T1";
    }
    case Rule::WEAPON_L:
      return weaponType(owner ? owner->weaponLeftDrawType : std::string_view(), owner);
    case Rule::WEAPON_R:
      return weaponType(owner ? owner->weaponRightDrawType : std::string_view(), owner);
  }
  return {};
}

}  // namespace body
