/*
 * Gives the command gauges their starting and maximum values and finds a gauge by command or alias
 * name, scanning the gauges in order and answering null when no name matches.
 */
#include "fight/gauges/fight_sub_status.h"

#include "fight/gauges/fight_status_pack.h"

namespace fight {

namespace sub_status_detail {
double defaultValue(const Fights::FightStatusPack&, const FightSubStatus&) {
  return 100.0;
}
double initialChangedValue(const Fights::FightStatusPack&, const FightSubStatus&) {
  return 74.5;
}
double valueWhenLevelChanged(const Fights::FightStatusPack& pack, const FightSubStatus& me) {
  return pack.defaultValueOf(me);
}
}  // namespace sub_status_detail

const FightSubStatus* FightSubStatus::ofCommand(std::string_view commandName) {
  for (const FightSubStatus* s : values()) {
    if (s->command == commandName) return s;
  }
  return nullptr;
}

const FightSubStatus* FightSubStatus::ofAliasName(std::string_view aliasName) {
  // Each gauge stores a single alias, FINISH_A for CHARGE_FA, so the scan below would return null
  // for these two dash finishes.
  if (aliasName == "DASH_FINISH_A") return &CHARGE_FA;
  if (aliasName == "DASH_FINISH_B") return &CHARGE_FB;
  for (const FightSubStatus* s : values()) {
    if (s->commandAliasName == aliasName) return s;
  }
  return nullptr;
}

}  // namespace fight
