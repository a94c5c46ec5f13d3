#pragma once
// DirectFight: the scripted harness, the fight of the DIRECT_FIGHT launch mode and of the tests
// and benchmarks of the four fight modes: a fight screen with its services over the game's own
// fight objects. What it fights is the catalogue's: the mode's course (courseOf: the system
// object's, as the fight page's; the quest W_01_02, the free-battle and challenge courses, the
// tutorial demo's course of its person) through the course progress, event manager, player
// state, fight end and settlement of the course folder; the preparation screens' units
// (FreeBattleUpsUnit, ChallengeModeUpsUnit, TutorialDemoUpsUnit) from the screen hand-over state,
// which the harness fills as those screens would where nothing has filled it yet (and empties
// again of what it filled). What is still its own:
//
//   the fight screen     steps the facilitator until it has ended; the quest's
//                        continue offer is declined; music switches are noted
//   the cast             the player's side: owned characters of the person
//                        catalogue (level 10, their starting skills set by the
//                        automatic setter) of the boot's player (a record of
//                        its own where the boot has none), made afresh for each
//                        fight, so that fights repeat: the party Aria and Flade
//                        (tag 2), the friend Riona (not called), Earth and Air
//                        for the free battle, Lily the challenger; the demo's
//                        person Aria
//   the quest a caller hands it instead (Quest): a course under the quest's key
//                        (another of the catalogue's, or the benchmarks' crowd)
//                        and its persons after the party's
//
// Who steers the cast: in a scripted fight everyone (the course's enemies and the quest friend
// too) follows a key script of their own, their controller, given to each fighter once the mode's
// set-up has made it (a challenge's minor enemy made again when it comes round takes the next
// slot's), so the same seed gives the same fight frame for frame (frameHash() condenses one frame
// of it). In a played fight the player side's first fighter is steered from the keyboard and
// joysticks and everybody else by the CPU brain.
//
// The cast's bodies and the modes' stages must be loaded before a direct fight is made
// (FightCast::loadCast).
//
// Drawing (draw): every owner on stage as the fight page draws it (ui/fight/fighter_drawing.h:
// its shadow, its body in the pose its action's motion shows now at the drawing position the
// fight's camera gives it, its same-person mark and fight-effect icons).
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

#include "boot/fight_cast.h"
#include "fight/loop/course_state.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/fight_mode_services.h"
#include "fight/loop/team.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "harness/key_script.h"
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

namespace net {
class SettlementSaveRequests;
}

namespace sys {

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

  // The quest's course of the catalogue (boot/fight_cast.h).
  static constexpr std::string_view kQuestCourse = FightCast::kQuestCourse;

  // The quest a caller fights instead of the quest course: a course fought under the quest's key
  // (another of the catalogue, or a crowded one of the caller's own: the benchmarks' 6 and 24 a
  // side), and who fights after the party's characters. All must outlive the fight.
  struct Quest {
    const fight::FightCourse* course = nullptr;
    std::vector<fight::TeamMember*> allies;
  };

  // questSide: how many fighters the quest's party puts on stage at a time (2; more for the
  // benchmarks' crowded fights, the extra characters made after the rest, up to the places the
  // quest's allies leave).
  DirectFight(const fight::FightMode& mode, std::uint64_t seed, ZorqSystem& zorq,
              FightControl control = FightControl::SCRIPTED, std::int32_t questSide = 2,
              ScriptChoice scripts = {}, const Quest* quest = nullptr);
  ~DirectFight() override;

  // The cast's loads (loadCast, castLoaded, loadRecordedBrain, castBodySize) are the fight
  // page's too: boot/fight_cast.h.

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
  // The course the mode fights: the quest's, the demo course of the demo's person, or the
  // free-battle or challenge course.
  std::string selectedCourseKey() override;
  const fight::FightFriend* selectedFriend() override;
  const fight::FightMode& fightMode() override { return *mode_; }
  void playBgm(const render::BgmLibraryKey& key, double volumeRate, double fadeSpeedRate) override;
  void showContinueWindow() override;

  // ------------------------------------------------------------ the mode set-ups' services
  fight::FighterTeamProvider& user() override;
  std::span<fight::FreeBattleUpsUnit* const> freeBattleUpsUnits() override { return freeBattleSlots_; }
  fight::TeamProvider& challengeModeUpsUnit() override;
  // The hand-over state's demo person (Aria where none is set).
  std::string demoPersonKey() override;
  std::unique_ptr<fight::TeamProvider> tutorialDemoUpsUnit(std::string_view personKey) override;
  std::unique_ptr<fight::PlayerState> createPlayerState(
      fight::Fight* fight, std::vector<std::unique_ptr<fight::TeamState>> teamStates) override;
  void setAutoController(fight::Owner& owner) override;

  // An owned character of the cast.
  struct Member;
  struct PartyOnStage;
  // The player's record the cast's owned characters belong to.
  player::User& playerRecord() { return *player_; }

 private:
  Member& ally(const player::PersonLibraryKey& key);
  // Hands every fighter of the prepared fight to its steering (its script, the one the caller
  // chose for its person's key (an enemy's enemy key) or its slot's, or in a played fight the
  // keyboard for the human's and the CPU brain for the others).
  void steerAll(fight::Fight& fight);
  void steerNewcomers();
  void steerOwner(fight::Owner& owner, std::int32_t slot, std::string_view personKey,
                  const fight::UserPerson* person);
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
  std::unique_ptr<net::SettlementSaveRequests> saves_;
  std::unique_ptr<course::EndOfFightSettlement> settlement_;
  // The recording: its log and the set-up that hands it to the recorder.
  bool recordCpuBrain_ = false;
  input::LegacyLog recordedLog_;
  input::LegacyLog* recordLog_ = &recordedLog_;
  Pages::CpuBrainRecording cpuBrainRecording_;
  // The boot's player, or a record of the fight's own where the boot has none.
  std::unique_ptr<player::User> ownRecord_;
  player::User* player_ = nullptr;
  std::vector<std::unique_ptr<Member>> members_;
  // The preparation's units the fight fights (the hand-over state's), kept for as long as it.
  std::vector<std::shared_ptr<fight::FreeBattleUpsUnit>> freeBattleUnits_;
  std::vector<fight::FreeBattleUpsUnit*> freeBattleSlots_;
  std::shared_ptr<fight::TeamProvider> challenger_;
  std::shared_ptr<player::AllyPerson> demoUps_;
  // What the fight filled in of the hand-over state itself.
  bool filledFreeBattle_ = false;
  bool filledChallenger_ = false;
  bool filledDemo_ = false;
  const Quest* quest_ = nullptr;
  // The slot the next fighter handed to its steering takes.
  std::int32_t nextSlot_ = 0;
  // Each minor-enemy team's queue as it stood when newcomers were last looked for: a queue
  // that has not changed since holds nobody new, and is not looked through again (a
  // challenge's queues hold hundreds of fighters). Room for every queue is made with the fight.
  struct SeenQueue {
    const fight::TeamState* team = nullptr;
    std::vector<fight::Owner*> owners;
  };
  std::vector<SeenQueue> seenQueues_;
  // The player's selected party, as the cast's members.
  std::unique_ptr<PartyOnStage> party_;
  std::unique_ptr<fight::FightFriend> friend_;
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
