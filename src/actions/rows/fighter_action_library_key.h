#pragma once
// FighterActionLibraryKey: the 109 actions a fighter can perform, one row of
// the fighter action library each (FighterActionLibrary::Key). A key's name
// is also the name of the motion its row plays unless the row names another,
// so every name here, odd spellings included, is the name of a motion file.
//
// nname is that default motion name. It is filled from the member names the
// first time any key's nname is read (copyNameTo), so it never depends on the
// order in which files are initialised.
#include <string>
#include <string_view>

#include "actions/pieces/action_library_key.h"
#include "core/kelvane_enum.h"

namespace actions {

// Declaration order is the ordinal order (DIVING_KICK, added last, is 108);
// nothing depends on it, since rows are looked up by key.
// clang-format off
#define VOP_FIGHTER_ACTION_KEY_MEMBERS(X) \
  X(STAND) \
  X(WALK) \
  X(RUN) \
  X(STAND_BOY) \
  X(WALK_BOY) \
  X(RUN_BOY) \
  X(STOP) \
  X(AIR) \
  X(HOVER_WING) \
  X(AIR_DASH_WING) \
  X(AIR_DASH_WING_BOY) \
  X(AIR_DASH_STOP_WING) \
  X(SCREW_TO_HOVER_WING) \
  X(LAND) \
  X(DOWN) \
  X(DEAD_DOWN) \
  X(REVERSE) \
  X(REVERSE_SPIN) \
  X(BEND_BACK) \
  X(BLOW_OFF) \
  X(SPINNABLE_BLOW_OFF) \
  X(UPPER_SPIN) \
  X(FINISH_AWAY) \
  X(PUNCH) \
  X(KICK) \
  X(DASH_PUNCH) \
  X(DASH_KICK) \
  X(JUMP_PUNCH) \
  X(JUMP_KICK) \
  X(DASH_JUMP_PUNCH) \
  X(DASH_JUMP_KICK) \
  X(FINISH_PUNCH) \
  X(FINISH_KICK) \
  X(MACH_PUNCH) \
  X(MACH_KICK) \
  X(WATER_MACH_PUNCH) \
  X(FIRE_MACH_KICK) \
  X(SPIN_ATTACK) \
  X(SPLASH_SPIN) \
  X(DENJIYUDO_SPIN) \
  X(OVER_HEAD) \
  X(MOONSAULT_KICK) \
  X(SACRED_RUSH) \
  X(DARK_RUSH) \
  X(BALLERINA_SPIN) \
  X(ABSORPTION) \
  X(CLAW) \
  X(LAND_MOONSAULT_KICK) \
  X(BURNING_ARROW) \
  X(KAGAMI) \
  X(GUARD) \
  X(SCREW) \
  X(BREAK_SHOT) \
  X(THUNDER_BALL_THROW) \
  X(WATER_BALL_THROW) \
  X(BOMB_THROW) \
  X(LAND_BOMB_THROW) \
  X(SAKURA_LEAF_BLOW) \
  X(TEMPTATION_THROW) \
  X(SHOOTING_STAR) \
  X(TORNADO_TRAP) \
  X(TURNING_KICK) \
  X(WATER_SLIDER) \
  X(FLOST_BITE) \
  X(AQUA_RING_STRIKE) \
  X(WHIP) \
  X(LAND_WHIP) \
  X(LANDJUMP_WHIP) \
  X(CRYSTAL_SCALL) \
  X(LAND_CRYSTAL_SCALL) \
  X(BLAST_KICK) \
  X(SACRED_KICK) \
  X(HADOHKEN) \
  X(FIRE_BALL) \
  X(MOTOR_SENPUKYAKU) \
  X(EXPLOSION_TORNADO) \
  X(MACH_SLAPPING) \
  X(DARK_MACH_SLAPPING) \
  X(UPPERCUT) \
  X(BETRAY_BINTA) \
  X(THUNDERBOLT) \
  X(MILKY_METEOR_STREAM) \
  X(SPIKE) \
  X(LAND_SPIKE) \
  X(JIGOKU_TSUKI) \
  X(HARD_BRANCH) \
  X(STAND_NITRO_ATTACK) \
  X(NITRO_ATTACK) \
  X(SWING) \
  X(DARK_SWORD) \
  X(FLAME_SWORD) \
  X(THUNDER_RAPIER) \
  X(HOLY_SWORD) \
  X(GALE) \
  X(GREEN_FLASH) \
  X(MOON_EXPROSION) \
  X(MAGMA_DORODORO) \
  X(LAND_MAGMA_DORODORO) \
  X(GLIDE_PRESS) \
  X(MASCLE_CHARGE) \
  X(VOLTAGE_EXPROSION) \
  X(FREEZE_BARRIER) \
  X(PHOTOSYNTHESIS) \
  X(ENERGY_CHARGE) \
  X(ULTRA_HIGHSPEED) \
  X(DOPING) \
  X(CARTWHEEL_LAND) \
  X(CARTWHEEL_AIR) \
  X(DIVING_KICK)
// clang-format on

class FighterActionLibraryKey final : public core::KelvaneEnum<FighterActionLibraryKey>, public ActionLibraryKey {
  KELVANE_ENUM(FighterActionLibraryKey, VOP_FIGHTER_ACTION_KEY_MEMBERS)
 public:
  // The default motion name of the key's row: its declared name.
  std::string_view nname() const;
  // The name the action tables know the key by.
  std::string_view keyName() const override { return name(); }

 private:
  constexpr explicit FighterActionLibraryKey(core::EnumSeed seed) : KelvaneEnum(seed) {}

  core::NameCopy nname_;
};

#define VOP_FIGHTER_ACTION_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(FighterActionLibraryKey, NAME)
VOP_FIGHTER_ACTION_KEY_MEMBERS(VOP_FIGHTER_ACTION_KEY_DEFINE)
#undef VOP_FIGHTER_ACTION_KEY_DEFINE

}  // namespace actions
