/*
 * Builds a ready-to-fight copy of a catalogue character for the tutorial demo, with fixed
 * experience, skills and badges, and offers it as a team of at most one. The constructor does all
 * the outfitting from the tables in the player services: growth first, then the two skill maps,
 * then the badges. A table that is null only skips its own step, except the person table, without
 * which no character is made. The provider methods then expose the finished character through a
 * list that is built at the first request and kept.
 */
#include "player/record/tutorial_demo_ups_unit.h"

#include <array>
#include <vector>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/skill_library_key.h"
#include "core/diag_log.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/player_services.h"

namespace player {
namespace {

using Alias = actions::FighterActionAlias;
using SK = actions::SkillLibraryKey;
using K = PersonLibraryKey;

// One skill assignment: the action alias that triggers it and the skill placed there. Both point
// at enum members and own nothing.
struct Slot {
  const Alias* alias;
  const SK* skill;
};
// The full skill layout of one demo character, with separate slot lists for the PLANE and SPECIAL
// action types.
struct DemoSet {
  const K* person;
  // Each map's slots in the order they enter it.
  std::vector<Slot> plane;
  std::vector<Slot> special;
};

// The table is built on the first call and shared from then on. Being static and const, it never
// reallocates, so the pointers demoSetOf returns into it stay valid. ARIA, RIONA and NAVY have
// eleven slots in each list, with no LAND_B entry; the other four characters have twelve. Keep the
// slot order when editing, since it is the order of registration.
const std::vector<DemoSet>& demoSets() {
  // clang-format off
  static const std::vector<DemoSet> sets{
    {&K::FLADE,
     {{&Alias::JUMP_B, &SK::MOONSAULT_KICK}, {&Alias::JUMP_A, &SK::DARK_SWORD}, {&Alias::DJ_B, &SK::MOONSAULT_KICK}, {&Alias::FINISH_A, &SK::FLAME_SWORD}, {&Alias::DJ_A, &SK::DARK_SWORD}, {&Alias::DASH_B, &SK::FIRE_KICK_RUSH}, {&Alias::DASH_A, &SK::FLAME_SWORD}, {&Alias::FINISH_B, &SK::TURNING_KICK}, {&Alias::LAND_B, &SK::MOONSAULT_KICK}, {&Alias::B, &SK::FIRE_KICK_RUSH}, {&Alias::A, &SK::PUNCH_RUSH}, {&Alias::LAND_A, &SK::FLYING_SPIN}},
     {{&Alias::JUMP_A, &SK::FIRE_BALL}, {&Alias::JUMP_B, &SK::BLAZING_INFERNO}, {&Alias::LAND_B, &SK::BLAZING_INFERNO}, {&Alias::DJ_A, &SK::BURNING_ARROW}, {&Alias::DASH_A, &SK::BURNING_ARROW}, {&Alias::DASH_B, &SK::MOON_EXPROSION}, {&Alias::FINISH_A, &SK::BURNING_ARROW}, {&Alias::LAND_A, &SK::FLYING_SPIN}, {&Alias::DJ_B, &SK::BLAZING_INFERNO}, {&Alias::B, &SK::DOPING}, {&Alias::FINISH_B, &SK::MOON_EXPROSION}, {&Alias::A, &SK::VOLTAGE_EXPROSION}},
    },
    {&K::FLARE,
     {{&Alias::JUMP_A, &SK::ABSORPTION}, {&Alias::JUMP_B, &SK::EXPLOSION_TORNADO}, {&Alias::DASH_A, &SK::ABSORPTION}, {&Alias::DASH_B, &SK::FIRE_KICK_RUSH}, {&Alias::A, &SK::MACH_SLAPPING}, {&Alias::DJ_B, &SK::EXPLOSION_TORNADO}, {&Alias::FINISH_B, &SK::TURNING_KICK}, {&Alias::FINISH_A, &SK::HARD_BRANCH}, {&Alias::DJ_A, &SK::POWER_WHIP}, {&Alias::B, &SK::FIRE_KICK_RUSH}, {&Alias::LAND_A, &SK::LAND_WHIP}, {&Alias::LAND_B, &SK::BLAST_KICK}},
     {{&Alias::JUMP_B, &SK::BLAZING_INFERNO}, {&Alias::LAND_B, &SK::BLAZING_INFERNO}, {&Alias::JUMP_A, &SK::FIRE_BALL}, {&Alias::LAND_A, &SK::GREEN_FLASH}, {&Alias::DASH_A, &SK::FIRE_BALL}, {&Alias::DJ_A, &SK::FIRE_BALL}, {&Alias::DJ_B, &SK::BLAZING_INFERNO}, {&Alias::FINISH_B, &SK::BLAZING_INFERNO}, {&Alias::B, &SK::VOLTAGE_EXPROSION}, {&Alias::A, &SK::VOLTAGE_EXPROSION}, {&Alias::FINISH_A, &SK::GREEN_FLASH}, {&Alias::DASH_B, &SK::TORNADO_TRAP}},
    },
    {&K::AIR,
     {{&Alias::JUMP_A, &SK::FLAME_SWORD}, {&Alias::JUMP_B, &SK::DIVING_KICK}, {&Alias::DASH_B, &SK::KICK_RUSH}, {&Alias::DASH_A, &SK::WATER_PUNCH_RUSH}, {&Alias::DJ_A, &SK::FLAME_SWORD}, {&Alias::FINISH_B, &SK::TURNING_KICK}, {&Alias::FINISH_A, &SK::ICE_BREAK_PUNCH}, {&Alias::DJ_B, &SK::DIVING_KICK}, {&Alias::A, &SK::WATER_PUNCH_RUSH}, {&Alias::B, &SK::KICK_RUSH}, {&Alias::LAND_A, &SK::SPLASH_SPIN}, {&Alias::LAND_B, &SK::BLAST_KICK}},
     {{&Alias::JUMP_B, &SK::WATER_BALL}, {&Alias::JUMP_A, &SK::FIRE_BALL}, {&Alias::LAND_B, &SK::BLAZING_INFERNO}, {&Alias::LAND_A, &SK::CRYSTAL_FREEZE}, {&Alias::DJ_A, &SK::CRYSTAL_FREEZE}, {&Alias::FINISH_B, &SK::BLAZING_INFERNO}, {&Alias::DJ_B, &SK::BLAZING_INFERNO}, {&Alias::FINISH_A, &SK::CRYSTAL_FREEZE}, {&Alias::DASH_A, &SK::FIRE_BALL}, {&Alias::B, &SK::FREEZE_BARRIER}, {&Alias::DASH_B, &SK::WATER_BALL}, {&Alias::A, &SK::VOLTAGE_EXPROSION}},
    },
    {&K::ARIA,
     {{&Alias::JUMP_A, &SK::CROSS_SWING}, {&Alias::JUMP_B, &SK::WATER_SLIDER}, {&Alias::FINISH_B, &SK::HOLYOVERHEAD}, {&Alias::DJ_A, &SK::AQUA_RING_STRIKE}, {&Alias::DASH_B, &SK::FROST_BITE}, {&Alias::B, &SK::FROST_BITE}, {&Alias::DJ_B, &SK::WATER_SLIDER}, {&Alias::DASH_A, &SK::CROSS_SWING}, {&Alias::FINISH_A, &SK::SACRED_RUSH}, {&Alias::A, &SK::WATER_PUNCH_RUSH}, {&Alias::LAND_A, &SK::SPLASH_SPIN}},
     {{&Alias::JUMP_A, &SK::CRYSTAL_FREEZE}, {&Alias::LAND_A, &SK::CRYSTAL_FREEZE}, {&Alias::JUMP_B, &SK::WATER_BALL}, {&Alias::DJ_A, &SK::CRYSTAL_FREEZE}, {&Alias::FINISH_A, &SK::CRYSTAL_FREEZE}, {&Alias::DASH_B, &SK::MILKYROAD_FLASH}, {&Alias::DJ_B, &SK::WATER_BALL}, {&Alias::B, &SK::FREEZE_BARRIER}, {&Alias::FINISH_B, &SK::MILKYROAD_FLASH}, {&Alias::DASH_A, &SK::SHOOTING_STAR}, {&Alias::A, &SK::ULTRA_HIGHSPEED}},
    },
    {&K::RIONA,
     {{&Alias::JUMP_B, &SK::DIVING_KICK}, {&Alias::JUMP_A, &SK::ABSORPTION}, {&Alias::DASH_B, &SK::HOLYOVERHEAD}, {&Alias::DASH_A, &SK::POWER_BINTA}, {&Alias::DJ_B, &SK::HOLYOVERHEAD}, {&Alias::A, &SK::ABSORPTION}, {&Alias::FINISH_B, &SK::SACRED_RUSH}, {&Alias::FINISH_A, &SK::HARD_BRANCH}, {&Alias::DJ_A, &SK::POWER_WHIP}, {&Alias::LAND_A, &SK::LAND_WHIP}, {&Alias::B, &SK::KICK_RUSH}},
     {{&Alias::LAND_A, &SK::LAND_WHIP}, {&Alias::JUMP_A, &SK::TEMPTATION_THROW}, {&Alias::JUMP_B, &SK::TORNADO_TRAP}, {&Alias::DASH_B, &SK::MILKYROAD_FLASH}, {&Alias::DASH_A, &SK::SAKURA_LEAF_BLOW}, {&Alias::DJ_A, &SK::TEMPTATION_THROW}, {&Alias::DJ_B, &SK::TORNADO_TRAP}, {&Alias::B, &SK::VOLTAGE_EXPROSION}, {&Alias::FINISH_A, &SK::SAKURA_LEAF_BLOW}, {&Alias::FINISH_B, &SK::MILKYROAD_FLASH}, {&Alias::A, &SK::ULTRA_HIGHSPEED}},
    },
    {&K::WYNTHIA,
     {{&Alias::JUMP_A, &SK::ABSORPTION}, {&Alias::JUMP_B, &SK::BALLERINA_SPIN}, {&Alias::DASH_B, &SK::BALLERINA_SPIN}, {&Alias::FINISH_B, &SK::MOONSAULT_KICK}, {&Alias::DJ_B, &SK::MOONSAULT_KICK}, {&Alias::DASH_A, &SK::ABSORPTION}, {&Alias::B, &SK::BALLERINA_SPIN}, {&Alias::A, &SK::MACH_SLAPPING}, {&Alias::FINISH_A, &SK::HARD_BRANCH}, {&Alias::DJ_A, &SK::POWER_WHIP}, {&Alias::LAND_B, &SK::MOONSAULT_KICK}, {&Alias::LAND_A, &SK::LAND_WHIP}},
     {{&Alias::JUMP_A, &SK::TEMPTATION_THROW}, {&Alias::LAND_A, &SK::GREEN_FLASH}, {&Alias::JUMP_B, &SK::TORNADO_TRAP}, {&Alias::DJ_A, &SK::TEMPTATION_THROW}, {&Alias::DASH_B, &SK::MOON_EXPROSION}, {&Alias::DJ_B, &SK::TORNADO_TRAP}, {&Alias::DASH_A, &SK::TEMPTATION_THROW}, {&Alias::LAND_B, &SK::FLYING_SPIN}, {&Alias::B, &SK::DOPING}, {&Alias::FINISH_A, &SK::GREEN_FLASH}, {&Alias::FINISH_B, &SK::MOON_EXPROSION}, {&Alias::A, &SK::PHOTOSYNTHESIS}},
    },
    {&K::NAVY,
     {{&Alias::JUMP_A, &SK::AQUA_RING_STRIKE}, {&Alias::JUMP_B, &SK::WATER_SLIDER}, {&Alias::FINISH_A, &SK::THUNDER_RAPIER}, {&Alias::FINISH_B, &SK::SPARKING_SPIKE}, {&Alias::DASH_B, &SK::HIGHSPEED_KICK}, {&Alias::DJ_A, &SK::WATER_SLIDER}, {&Alias::DJ_B, &SK::MOTOR_SENPUKYAKU}, {&Alias::B, &SK::KICK_RUSH}, {&Alias::DASH_A, &SK::MACH_SLAPPING}, {&Alias::A, &SK::WATER_PUNCH_RUSH}, {&Alias::LAND_A, &SK::DENJIYUDO_SPIN}},
     {{&Alias::JUMP_A, &SK::CRYSTAL_FREEZE}, {&Alias::LAND_A, &SK::CRYSTAL_FREEZE}, {&Alias::JUMP_B, &SK::WATER_BALL}, {&Alias::DJ_A, &SK::CRYSTAL_FREEZE}, {&Alias::FINISH_A, &SK::THUNDERBOLT}, {&Alias::DJ_B, &SK::LIGHTNING_BALL}, {&Alias::DASH_A, &SK::THUNDERBOLT}, {&Alias::B, &SK::ENERGY_CHARGE}, {&Alias::DASH_B, &SK::WATER_BALL}, {&Alias::FINISH_B, &SK::LIGHTNING_BALL}, {&Alias::A, &SK::ENERGY_CHARGE}},
    },
  };
  // clang-format on
  return sets;
}

// Finds the layout by comparing addresses, which works because each key is a single enum member
// object. A person without a layout gives null, which the constructor accepts.
const DemoSet* demoSetOf(const K& key) {
  for (const DemoSet& s : demoSets())
    if (s.person == &key) return &s;
  return nullptr;
}

}  // namespace

// Outfits the character in a local pointer and stores it in ups as the last step. When the person
// cannot be found, the constructor logs and returns early, leaving ups unset, and the unit then
// provides an empty team.
TutorialDemoUpsUnit::TutorialDemoUpsUnit(PlayerServices& ZORQ, const PersonLibraryKey& personKey) {
  // A missing person table and a person absent from it both end as null, so the one check below
  // covers them.
  const Person* person = ZORQ.persons ? ZORQ.persons->get(personKey) : nullptr;
  if (person == nullptr) {
    core::log::write("tutorial demo: " + std::string(personKey.name()) + " is no person of the catalogue");
    return;
  }
  // The user passed here is null when no record is loaded. The new character is changed freely
  // below; this constructor does not itself add it to the user's character box.
  std::shared_ptr<AllyPerson> copy = AllyPerson::allyPerson(ZORQ.usr(), person);
  copy->growth().exp = kDemoExp;
  // The level is derived from the experience just set, through the character's own growth, so the
  // two agree. If kDemoExp changes, the level follows without another edit.
  copy->growth().level = copy->growth().levelOfExp(kDemoExp);
  // Both a layout and the skill table are needed to register anything. If either is missing, the
  // skill maps stay as allyPerson made them and the badges below are still handled.
  if (const DemoSet* set = demoSetOf(personKey); set && ZORQ.skills) {
    // Slots are registered one at a time in table order, the whole PLANE list before the SPECIAL
    // one.
    for (const Slot& s : set->plane)
      copy->skillBox().setSkillMap.regist(*ZORQ.skills, &fight::ActionType::PLANE, s.alias, s.skill);
    for (const Slot& s : set->special)
      copy->skillBox().setSkillMap.regist(*ZORQ.skills, &fight::ActionType::SPECIAL, s.alias, s.skill);
  }
  // Independent of the skills: a character without a layout still gets these badges, and all
  // characters get the same seven.
  if (ZORQ.badges) {
    using BK = fight::BadgeLibraryKey;
    // All seven are registered before the single applyBadges call, so that it works on the
    // complete set.
    for (const BK* key :
         {&BK::HP_UP, &BK::PP_UP, &BK::KP_UP, &BK::EP_UP, &BK::SP_UP, &BK::AIR_SCREW, &BK::CARTWHEEL})
      copy->badgeBox().setBadges.regist(*ZORQ.badges, *key);
    // Worn badges act through what they add to the character, as for any owned character.
    copy->applyBadges();
  }
  // Ownership moves to the member, which keeps the character alive for the raw pointers in the
  // provider list.
  ups = std::move(copy);
}

const std::vector<fight::TeamMember*>& TutorialDemoUpsUnit::providerList() const {
  // The list is created once and reused, so the returned reference stays valid as long as the list
  // does. It captures ups at that moment: replacing ups afterwards would not update the pointer
  // stored here, so the character must be final before the first request.
  if (!providers_) {
    providers_ = std::make_unique<std::vector<fight::TeamMember*>>();
    // Without a character the list stays empty, so callers never meet a null team member.
    if (ups) providers_->push_back(ups.get());
  }
  return *providers_;
}

// Returns a copy, so a caller may reorder or trim its vector without disturbing the kept list. The
// pointers in it still refer to the character owned by ups.
std::vector<fight::TeamMember*> TutorialDemoUpsUnit::providers() const {
  return providerList();
}

}  // namespace player
