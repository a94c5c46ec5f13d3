/*
 * Scores an attack as one number from its three units, weighted by skill level and element match.
 */
#include "fight/hits/power.h"

#include "fight/catalog/element.h"
#include "fight/seams/person_elements.h"
#include "fight/catalog/skill_levels.h"

namespace fight {

namespace {

const Element* elementAt(const PersonElements* person, std::size_t index) {
  if (!person) return &Element::NORMAL;
  const auto elements = person->elements();
  // A short list or a null slot falls back too, so a NORMAL skill gets factor 1.2 even without a
  // person.
  if (index >= elements.size() || elements[index] == nullptr) return &Element::NORMAL;
  return elements[index];
}

}  // namespace

const Power& Power::EMPTY() {
  static const Power empty(0.0, 0.0, 0.0);
  return empty;
}

const Power::PowerUnit* Power::powerUnits(const Status* status) const {
  if (status == &Status::PP) return &units_[0];
  if (status == &Status::KP) return &units_[1];
  if (status == &Status::EP) return &units_[2];
  return nullptr;
}

double Power::powerUnitsSum(std::int32_t skillLevel, const Element* skillElem,
                            const PersonElements* person) const {
  double factor;
  // Elements match by address, and the first slot wins: a match in both slots still gives 1.2.
  if (elementAt(person, 0) == skillElem) {
    factor = 1.2;
  } else {
    factor = elementAt(person, 1) == skillElem ? 1.1 : 1.0;
  }
  const double levelRate = SkillLevels::toSkillLevelPowerRate(skillLevel);
  double sum = 0.0;
  // Units 100, 50 and 0 at level rate 1 with only the second element matching give 110 + 55 + 0 =
  // 165.
  for (const PowerUnit& unit : units_) sum += factor * (unit.value * levelRate);
  return sum;
}

}  // namespace fight
