#pragma once
// DirectFight: the fight of the FIGHT launch mode, and of the tests of the
// four fight modes: a fight screen with its services and a small cast of
// fighters, for as long as the person, course, enemy and fight-screen
// subsystems do not exist. It stands in for all of them at once:
//
//   the fight screen     steps the facilitator until it has ended; the quest's
//                        continue offer is declined; music switches are noted
//   the cast             the player's side: owned characters of the person
//                        catalogue (level 10, their starting skills set by the
//                        automatic setter) of the boot's player (a record of
//                        its own where the boot has none), made afresh for each
//                        fight, so that fights repeat;
//                        the enemies: sample persons at level 6, in Aria's
//                        body, or in a person's body and pictures when named
//                        after one (the quest's Lain and Laina and its boss
//                        Wynthia); each a team member that makes its own
//                        fighter; the system object's fighter services,
//                        controller suppliers and interface graphics
//   the player's record  its selected party, made by the fight: Aria and Flade
//                        (tag 2); the friend Riona (not called); each fight's
//                        transaction user is a fresh user record; a dropped
//                        badge and a boss defeat are the player's record's
//   the course library   "W_01_01": the catalogue's minor-enemy pack ZAKO_A12, tag 2, then
//                        the world-1 boss AIR_10 and the star-300 STRONG_AIR_LV_13 with their
//                        skills, badges, drops, music and opening conversations; or, asked for
//                        the sample cast (catalogueEnemies false, or no enemy libraries), two
//                        minor enemies, tag 2, then a boss,
//                        the free-battle course (no enemies) and the challenge
//                        course (twelve minor enemies, two at a time), each on
//                        the first stage of the catalogue's course of its key
//                        (loadCast reads them)
//   the enemies' drops   the catalogue's drop tables of a level-9 minor enemy
//   the preparation      two free-battle slots; a challenger; the demo's Aria
//   the settlement       the course fight's event manager runs the scenes and
//                        the fight end (outcome() keeps the first), whose
//                        settlement merges the fight's gains into the player's
//                        record above, once, and asks the boot's save manager
//                        to save
//   the player state     the course's player state (its defeat watch)
//
// Who steers the cast: in a scripted fight everyone (the quest friend too)
// follows a key script of their own, their controller, so the same seed gives
// the same fight frame for frame (frameHash() condenses one frame of it). In a played fight
// the player side's first fighter is steered from the keyboard and joysticks
// and everybody else by the CPU brain.
//
// The cast's bodies must be loaded before a direct fight is made (the boot prepares the persons';
// loadCast the enemies').
//
// Drawing (draw): every owner on stage as the fight page draws it (ui/fight/fighter_drawing.h:
// its shadow, its body in the pose its action's motion shows now at the drawing position the
// fight's camera gives it, its same-person mark and fight-effect icons). The stage stands in for
// a course's: one screen wide and as deep as lets the camera keep both lanes' fighters,
// standing, wholly in the frame (a launched one leaves it upward and comes back).
//
// Recording (recordCpuBrain): a free battle's CPU brain recording as the fight page sets it up
// (ui/fight/cpu_brain_recording.h: the first slot's fighter against the second's, a fresh
// recorder whenever the two slots change), checked after every step, into a log of the direct
// fight's own (recordedLog) or one the caller hands it; the system object's log is not touched.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boot/key_script.h"
#include "fight/loop/course_state.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/fight_mode_services.h"
#include "fight/settlement/hits_particle_marking.h"
#include "fight/settlement/hit_spot.h"
#include "fight/loop/team.h"
#include "input/cpu_brain_fight.h"
#include "input/cpu_brain_register.h"
#include "input/legacy_log.h"
#include "platform/random.h"
#include "platform/task.h"
#include "player/record/player_fight_side.h"
#include "player/record/player_services.h"
#include "ui/fight/cpu_brain_recording.h"
#include "ui/fight/fighter_drawing.h"

namespace body {
class BodySize;
class PersonBody;
}  // namespace body

namespace motion {
class MotionSnap;
}
namespace fight {
class Fighter;
class UserPerson;
}
namespace player {
class AllyPerson;
class PersonLibraryKey;
class User;
}  // namespace player

namespace course {
class EndOfFightSettlement;
}

namespace sys {

class BootSettlementSaves;
class ZorqSystem;

enum class FightControl {
  // Everyone follows their key script.
  SCRIPTED,
  // The player side's first fighter on the keyboard and joysticks, the rest on the CPU brain.
  PLAYED,
  // Everyone on the CPU brain (the benchmarks' fights of CPU fighters).
  CPU,
};

class DirectFight final : public fight::FightContext,
                          public fight::FacilitatorPage,
                          public fight::FightModeServices {
 public:
  // Who plays which key script in a scripted fight, by the person's key and slot (the order the
  // cast is made in); an empty script leaves the person on the round script of its slot.
  using ScriptChoice = std::function<KeyScript(std::string_view personKey, std::int32_t slot)>;

  // questSide: how many fighters the quest's party and its minor-enemy pack each put on stage
  // at a time (2; more for the benchmarks' crowded fights, the extra persons made after the rest).
  // catalogueEnemies: the quest fields the enemy catalogue's minor enemies and bosses (the game's
  // own direct fight); false: the sample ones (see the course library above), which the tests of
  // the cast's own drops and the benchmarks' crowds are built on.
  DirectFight(const fight::FightMode& mode, std::uint64_t seed, ZorqSystem& zorq,
              FightControl control = FightControl::SCRIPTED, std::int32_t questSide = 2,
              ScriptChoice scripts = {}, bool catalogueEnemies = true);
  ~DirectFight() override;

  // Loads the cast's body (poses, motions and its fighter action library) on the system
  // object's file system, and ends once every action is in its library. zorq must outlive it.
  static plat::Task<> loadCast(ZorqSystem* zorq);
  static bool castLoaded(const ZorqSystem& zorq);
  // The brain the game ships is untrained: its fighters only stand. A fight played in the
  // window puts the CPU brain on the log recorded from the scripted fight instead
  // (kRecordedLogAsset): this reads it into the system object's log; an asset that cannot be
  // read leaves the log as it was and says so in the diagnostic log.
  static constexpr std::string_view kRecordedLogAsset = "logSave/recorded_log.txt";
  static plat::Task<> loadRecordedBrain(ZorqSystem* zorq);
  // The body every enemy of the cast fights in.
  static const body::BodySize& castBodySize();

  // One fight step (the fight screen's per-frame hook); nothing once ended.
  void step();
  bool ended() const;
  // How the fight ended (the first fight-end request); null while it runs.
  const fight::WinOrLose* outcome() const;
  // What the result page's headline says of the outcome ("CLEAR!", "2P WIN!!" ...); "" while
  // the fight runs.
  std::string headline() const;
  // Queues this frame's drawing of the fight on its screen manager (see the top of this file),
  // each body in its catalogue person's pictures, the others in `person`'s; call it after step().
  // Nothing once ended.
  void draw(body::PersonBody& person);
  // The positions, facings, actions and HP of every owner on stage, and the
  // fight's frame, as one number.
  std::uint64_t frameHash() const;
  fight::Facilitator& facilitator() { return *facilitator_; }
  fight::Fight& fight() { return *facilitator_->fight; }
  // Every owner of the fight's teams on stage now, the player side first.
  const std::vector<fight::Owner*>& ownersOnStage() const;
  // From the next step on, records a free battle's first slot into recordedLog() (see the top
  // of this file); the recorder joins once both slots hold a fighter.
  // `into`: a log of the caller's to add the counts to instead (several fights recorded into
  // one log); it must outlive the fight.
  void recordCpuBrain(input::LegacyLog* into = nullptr);
  bool recordingCpuBrain() const { return cpuBrainRecording_.recorder() != nullptr; }
  const Pages::CpuBrainRecording& cpuBrainRecording() const { return cpuBrainRecording_; }
  const input::LegacyLog& recordedLog() const { return *recordLog_; }
  // The music keys switched on so far, in order.
  const std::vector<std::string>& musicSwitches() const { return music_; }

  // ------------------------------------------------------------ the fight's context
  plat::Random& random() override { return random_; }
  std::unique_ptr<fight::FightEventManager> createEventManager(fight::Facilitator& facilitator) override;
  void teamStatePrepareAction(const fight::FightMode& mode, fight::Facilitator& facilitator,
                              std::string_view courseKey, const fight::FightFriend* friend_) override;
  std::unique_ptr<fight::TransactionUser> fightTxUser() override;
  const fight::FightCourse* courseOf(std::string_view courseKey) override;
  // Whether the player's record holds the badge the drawn item is.
  bool playerHoldsBadge(const fight::DropItem& badgeItem) override;
  void countBossDefeat(std::string_view enemyKey) override;
  // The system object's sound-effect catalogue plays it (the level-up sound of a blow or a
  // defeat); nothing for a key it lacks.
  void playSe(std::string_view seKey) override;
  fight::EventControllerSuppliers* eventControllerSuppliers() override;
  const sys::Graphic* graphicOf(std::string_view name) override;
  const input::ControllerServices* controllerServices() const override;
  fight::FighterServices* fighterServices() override;

  // ------------------------------------------------------------ the fight screen
  ZorqSystem* ZORQ() override { return zorq_; }
  FightControl control() const { return control_; }
  fight::FightContext& fightContext() override { return *this; }
  std::string selectedCourseKey() override { return "W_01_01"; }
  const fight::FightFriend* selectedFriend() override;
  const fight::FightMode& fightMode() override { return *mode_; }
  void playBgm(const render::BgmLibraryKey& key, double volumeRate, double fadeSpeedRate) override;
  void showContinueWindow() override;

  // ------------------------------------------------------------ the mode set-ups' services
  fight::FighterTeamProvider& user() override;
  std::span<fight::FreeBattleUpsUnit* const> freeBattleUpsUnits() override { return freeBattleSlots_; }
  fight::TeamProvider& challengeModeUpsUnit() override;
  std::string demoPersonKey() override { return "ARIA"; }
  std::unique_ptr<fight::TeamProvider> tutorialDemoUpsUnit(std::string_view personKey) override;
  std::unique_ptr<fight::PlayerState> createPlayerState(
      fight::Fight* fight, std::vector<std::unique_ptr<fight::TeamState>> teamStates) override;
  void setAutoController(fight::Owner& owner) override;

  // A person of the cast (public for the cast's own providers): an enemy, or a team member over
  // an owned character.
  struct Person;
  struct Member;
  struct PartyOnStage;
  // The player's record the cast's owned characters belong to.
  // The cast's member of an owned character; null for one that is not of the cast.
  Member* memberOf(const player::AllyPerson* ups) const;
  player::User& playerRecord() { return *player_; }
  // The tables every enemy of the cast draws from when knocked down and when defeated: the
  // catalogue's coins and hearts of a level-9 minor enemy and the exp foods and plus jewels of a
  // defeat (no drops without the tables); a test may hand others before the fight's first step.
  const fight::DropItemPack* enemyDownDrops = nullptr;
  const fight::DropItemPack* enemyDeadDrops = nullptr;
  // An enemy of the catalogue in the cast, steered as the cast is.
  struct CatalogueEnemy;

 private:
  Person& person(const std::string& name, bool enemy);
  Member& ally(const player::PersonLibraryKey& key);
  // The fighter of a person of the cast, handed to its steering (its script, the one the caller
  // chose for the person's key or its slot's, or in a played fight the keyboard for the human's and
  // the CPU brain for the others).
  std::unique_ptr<fight::Owner> steer(std::unique_ptr<fight::Owner> owner, std::int32_t slot,
                                      std::string_view personKey, const fight::UserPerson* person);
  body::PersonBody& bodyToDraw(const fight::Fighter* fighter, body::PersonBody& fallback);

  const fight::FightMode* mode_;
  ZorqSystem* zorq_;
  FightControl control_;
  ScriptChoice scripts_;
  plat::Random random_;
  // The player's services over the direct fight's player's record (the boot's, or its own).
  player::PlayerServices services_;
  player::PlayerFightSide playerSide_;
  // What the fight end settles through; it outlives the facilitator's event manager.
  std::unique_ptr<BootSettlementSaves> saves_;
  std::unique_ptr<course::EndOfFightSettlement> settlement_;
  Hits::HitSpotServices hitServices_;
  fight::HitsParticleMarking particleMarking_;
  // The recording: its log and the set-up that hands it to the recorder.
  bool recordCpuBrain_ = false;
  input::LegacyLog recordedLog_;
  input::LegacyLog* recordLog_ = &recordedLog_;
  Pages::CpuBrainRecording cpuBrainRecording_;
  // The boot's player, or a record of the fight's own where the boot has none.
  std::unique_ptr<player::User> ownRecord_;
  player::User* player_ = nullptr;
  std::vector<std::unique_ptr<Person>> cast_;
  std::vector<std::unique_ptr<Member>> members_;
  std::int32_t nextSlot_ = 0;
  std::vector<std::unique_ptr<CatalogueEnemy>> catalogueCast_;
  std::vector<std::unique_ptr<fight::FighterTeamProvider>> providers_;
  std::vector<std::unique_ptr<fight::FreeBattleUpsUnit>> freeBattleUnits_;
  std::vector<fight::FreeBattleUpsUnit*> freeBattleSlots_;
  std::map<std::string, std::unique_ptr<fight::FightCourse>, std::less<>> courses_;
  // The player's selected party, as the cast's members.
  std::unique_ptr<PartyOnStage> party_;
  // Stand-ins who fight after the party in a crowd bigger than the catalogue's cast (the
  // benchmarks' 24 a side): the party holds one character of each person.
  std::vector<fight::TeamMember*> crowd_;
  fight::FighterTeamProvider* challenger_ = nullptr;
  fight::FightFriend* friend_ = nullptr;
  // The person played from the keyboard in a played fight.
  const fight::UserPerson* human_ = nullptr;
  std::vector<std::string> music_;
  bool courseMusicStarted_ = false;
  Pages::FighterDrawing drawing_;
  // Last: the facilitator and its fight go first, before the cast they were made from.
  fight::FacilitatorManager manager_;
  fight::Facilitator* facilitator_ = nullptr;
};

}  // namespace sys
