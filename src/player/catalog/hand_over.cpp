/*
 * Finds and removes queue entries by the keys of the person and skill they point to, not by
 * pointer.
 */
#include "player/catalog/hand_over.h"

#include <algorithm>

#include "actions/skills/skill.h"
#include "player/catalog/person.h"

namespace player {

SkillLearnDialogData* SkillLearnDialogDatas::getOf(SkillLearnDialogDataQueue& queue, const Person& person,
                                                   const actions::Skill& skill) {
  for (SkillLearnDialogData& d : queue) {
    // The result points at the queued entry itself; one lacking a person or a skill never matches.
    if (d.person && d.skill && d.person->key == person.key && d.skill->key == skill.key) return &d;
  }
  return nullptr;
}

void SkillLearnDialogDatas::removePersonOf(SkillLearnDialogDataQueue& queue, const Person& person) {
  std::erase_if(queue,
                [&](const SkillLearnDialogData& d) { return d.person && d.person->key == person.key; });
}

}  // namespace player
