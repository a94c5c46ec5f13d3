/*
 * Cuts the text of one effect spawn at commas, checks its field count and numbers, and hands back
 * one finished value with defaults for the optional fields. Homing, target and joint stay raw text
 * here: toAat in motion_chain_arg.cpp later reads them through parceHoming and
 * McapEffectTargetType::parse, so an unknown target passes this step and throws only when the
 * argument is made.
 */
#include "motion/mcap_effect_and_target.h"

#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "motion/motion_text.h"

namespace motion {

McapEffectAndTarget::McapEffectAndTarget(std::string auraKey, std::string homing, std::string targetType,
                                         std::string joint, std::optional<std::array<double, 3>> xyz,
                                         std::int32_t applyNum, std::string applyPred)
    : auraKey(std::move(auraKey)),
      homing(std::move(homing)),
      targetType(std::move(targetType)),
      joint(std::move(joint)),
      xyz(xyz.value_or(std::array<double, 3>{0.0, 0.0, 0.0})),
      applyNum(applyNum),
      applyPred(std::move(applyPred)) {}

McapEffectAndTarget McapEffectAndTarget::parse(std::string_view text) {
  const std::vector<std::string> f = core::trim(core::split(text, ","));
  if (f.size() < 4) {
    throw core::FormatException("an effect spawn needs an effect key, homing, a target and a joint: \"" +
                                std::string(text) + "\"");
  }
  std::optional<std::array<double, 3>> xyz;
  // Optional fields are found by position, so a piece with an apply count must give an offset too:
  // in "a,h,ne,j,,2" no three numbers follow the joint, and it throws.
  if (f.size() > 4) {
    const std::vector<std::string> n = core::trim(core::split(f[4], "*"));
    // Three numbers or none: a spawn half placed would fire from a guessed point.
    if (n.size() < 3) {
      throw core::FormatException("an effect offset needs three numbers x*y*z: \"" + f[4] + "\"");
    }
    xyz = std::array<double, 3>{core::toDouble(n[0]), core::toDouble(n[1]), core::toDouble(n[2])};
  }
  const std::int32_t applyNum = f.size() > 5 ? core::toInt(f[5]) : 1;
  std::string applyPred = f.size() > 6 ? f[6] : std::string();
  return McapEffectAndTarget(f[0], f[1], f[2], f[3], xyz, applyNum, std::move(applyPred));
}

bool McapEffectAndTarget::parceHoming(std::string_view text) {
  return text::startsWithNoCase(core::trim(text), "h");
}

const McapEffectTargetType* McapEffectTargetType::parse(std::string_view target) {
  const std::string t = core::trim(target);
  // Members are tried in declaration order and the first match wins: "nearest" begins with "ne"
  // and gives NEAREST_ENEMY. An empty text would begin every target, hence the check that skips
  // it.
  for (const McapEffectTargetType* m : values()) {
    for (std::string_view accepted : m->texts) {
      if (!accepted.empty() && text::startsWithNoCase(t, accepted)) return m;
    }
  }
  throw core::IllegalStateException("存在しない target = $target");
}

}  // namespace motion
