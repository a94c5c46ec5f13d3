/*
 * Holds a person's skills, experience and propagation record; lookups without a match fall back to
 * defaults, and the status additions are blank packs whatever the input.
 */
#include "fight/owner/sample_person.h"

#include "fight/owner/owner.h"
#include "render/fight_material_type.h"

namespace fight {

SamplePerson::SamplePerson(std::string key, const body::BodyType* bodyType, const body::BodySize* bodySize)
    : key(std::move(key)), bodyType_(bodyType), bodySize_(bodySize) {
  // Room for the falls of many fights: a fall records one, and should not grow the record then.
  propagated.reserve(64);
}

const render::FightMaterialType* SamplePerson::matType() const {
  return material ? material : &render::FightMaterialType::DEFAULT;
}

std::int32_t SamplePerson::levelOf(std::string_view skillKey) const {
  // The first entry of that name wins if the list repeats it; an unknown skill counts as level 0.
  for (const auto& [name, lv] : skills)
    if (name == skillKey) return lv;
  return 0;
}

void SamplePerson::propagateSkill(Owner& from, Owner& to) {
  propagated.emplace_back(from.name, to.name);
}

StatusPack SamplePerson::additionalStatusPack() const {
  return StatusPack(StatusPack::StatusInitType::BLANK10);
}

StatusPack SamplePerson::additionalStatusPackOfPlusMapOf(const PlusMap&) const {
  return StatusPack(StatusPack::StatusInitType::BLANK10);
}

std::int32_t SamplePerson::expGetAndLevelUp(double gained, Owner*) {
  // An enemy never gains.
  if (enemy) return 0;
  exp += gained;
  std::int32_t levels = 0;
  // The threshold grows with the level, so one gain can pass several: with expPerLevel 100, level
  // 1 and no exp, 350 pays 100, then 200, leaving 50 at level 3 and returning 2.
  while (exp >= expPerLevel * level) {
    exp -= expPerLevel * level;
    ++level;
    ++levels;
  }
  return levels;
}

}  // namespace fight
