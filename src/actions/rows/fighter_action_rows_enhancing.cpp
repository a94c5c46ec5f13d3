// Self-enhancing skills and cartwheels.
#include <string>

#include "actions/rows/fighter_action_rows_kit.h"
#include "fight/owner/owner.h"

namespace actions::rows {

namespace {

using namespace kit;
using fight::Flag;
using fight::FlagType;

// The fighter powers up on its sixth action frame, for 600 frames before the
// skill level's rate; it is invincible the whole time it takes.
constexpr std::int32_t kPowerUpFrame = 6;
constexpr const char* kPowerUpFrames = "600";

bool startsHoldingUp(Owner& o) {
  return o.isFirstFrameOfAction() && o.pressUP();
}
bool startsHoldingDown(Owner& o) {
  return o.isFirstFrameOfAction() && o.pressDOWN();
}
bool cartwheelOver(Owner& o) {
  return o.isActFrameAfter(3);
}

}  // namespace

void selfEnhancingAndCartwheels(Rows& rows) {
  for (const K* key : {&K::MASCLE_CHARGE, &K::VOLTAGE_EXPROSION, &K::FREEZE_BARRIER, &K::PHOTOSYNTHESIS,
                       &K::ENERGY_CHARGE, &K::ULTRA_HIGHSPEED, &K::DOPING}) {
    FighterActionArgs& a = row(rows, *key);
    // The effect carries the key's own name.
    std::string effect = std::string(key->nname()) + "," + kPowerUpFrames;
    a.optionPack =
        fight::OptionPack::options({Flag::flag(FlagType::FIGHT_EFFECT, Flag::atActionFrame(kPowerUpFrame),
                                               Flag::never(), std::move(effect), 1),
                                    Flag::flag(FlagType::MUTEKI, Flag::always(), Flag::never())});
  }
  // The key still held on the first frames picks the way along the depth (with
  // both held the key state counts only DOWN).
  for (const K* key : {&K::CARTWHEEL_LAND, &K::CARTWHEEL_AIR}) {
    FighterActionArgs& a = row(rows, *key);
    auto m = Move::move();
    m->addVwhen(Speed::vy(SpeedType::SET, -3), &startsHoldingUp)
        .addVwhen(Speed::vy(SpeedType::SET, 3), &startsHoldingDown);
    a.move = std::move(m);
    a.killer = fight::Killer::killer({&cartwheelOver});
  }
}

}  // namespace actions::rows
