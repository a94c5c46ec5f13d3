#pragma once
// FightPage: the screen every fight runs on, and the frame driver of the whole fight engine.
//
// Each displayed frame (onUpdate), in this order:
//   1 nothing until the system object has loaded
//   2 the first frame of a fight: the facilitator manager is emptied, a new facilitator is
//     registered for this page (id 0, kept in ViewParam::selectedFid), the continue bookkeeping
//     is reset and onFightStart runs
//   3 paused (the pause menu or the continue dialog): nothing more
//   4 the fight has completed twelve steps in PRE_FIGHT: the start banner begins
//   5 fight frame 200 takes the banner's texts and its darkening down
//   6 one fight step while the phase allows it and the facilitator has not ended
//   7 the page's frame counters advance
//   8 an incremental collection slice (the desktop has no collector: none is ever due)
//   9 the heads-up tick on page frames 6, 16, 26 ...: the mode's check, action and routine
//     steps (quest and challenge, or free battle; none in the tutorial demo), then the queued
//     command-gauge icon refreshes in the order they came
//  10 the on-screen pad's feedback while the pad shows
// then the fighters are drawn (fighter_drawing.h) for the next step to publish.
//
// A fight starts only when the page is changed to (its refresh while it is hidden, or the
// change into it): a refresh raised while the fight runs (a dialog, a save) leaves the fight
// alone. A page change away and back starts a new one.
//
// The page is the fight's screen (FacilitatorPage), its context (FightContext) and the mode
// set-ups' services (FightModeServices): what lives above the screens comes through
// FightPageServices. It is the conversation window the scripted scenes write into, and the
// screens the end-of-fight settlement reads and moves on (it finds them on the facilitator's
// page): the fight's events run in the course's event manager over the services' settlement.
// Widgets are the scene's (fight_page_scene.h); a missing one is skipped.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "course/conversation_window.h"
#include "course/settlement_seams.h"
#include "fight/catalog/command_gauge_disp_type.h"
#include "fight/loop/fight_mode_services.h"
#include "fight/loop/team_state.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "platform/random.h"
#include "platform/rect_transform.h"
#include "platform/widgets.h"
#include "player/record/player_fight_side.h"
#include "render/pinup_position.h"
#include "ui/fight/cpu_brain_recording.h"
#include "ui/fight/fight_page_services.h"
#include "ui/fight/fight_phase.h"
#include "ui/fight/fight_ups_prefab.h"
#include "ui/fight/fighter_drawing.h"
#include "ui/framework/kelvane_page.h"

namespace actions {
class SelectableCommand;
}
namespace fight {
class Facilitator;
class Fight;
class Owner;
class TeamState;
}  // namespace fight
namespace input {
class FightControllerType;
}  // namespace input
namespace course {
class PlayerState;
}
namespace plat {
class SceneObject;
}
namespace player {
class User;
}

namespace Pages {

class FightStartButtonMenu;
class UpsPrefab;
class VirtualButtonsHolder;

// The icon colour of a command at a display level.
struct CommandGauges {
  static plat::Color iconColor(const actions::SelectableCommand& command,
                               const fight::CommandGaugeDispType& dispType);
};

class FightPage;

// One fighter's cell: its character cell, HP, residual HP and MP bars with the HP text, and
// twelve command-gauge icons.
class FighterPrefab {
 public:
  static constexpr std::size_t GAUGES = 12;

  plat::SceneObject* self = nullptr;  // the cell's object
  plat::SceneObject* fighterGo = nullptr;
  FightUpsPrefab* fighterUps = nullptr;
  plat::SliderWidget* restHpSlider = nullptr;
  plat::SliderWidget* resiHpSlider = nullptr;
  plat::SliderWidget* restMpSlider = nullptr;
  plat::TextGraphic* restHpText = nullptr;
  // gauge_A, DA, JA, DJA, LA, FA, B, DB, JB, DJB, LB, FB.
  std::array<plat::ImageWidget*, GAUGES> gauges{};
  // By the selectable command's ordinal; null for a command without an icon (empty until init).
  std::array<plat::ImageWidget*, fight::CommandGaugeChanges::COUNT> imageMap{};

  FightPage* page = nullptr;
  fight::Owner* fighter = nullptr;
  std::int32_t playerNo = 0;
  bool dead = false;

  void init();
  void bindFighter(FightPage* page, fight::Owner* fighter, std::int32_t playerNo, bool dead);
  void onFighterLevelChanged(FightPage* page, fight::Owner* fighter);
  void routineActions(FightPage* page, fight::Owner* fighter);
  void initAndBindFighter(FightPage* page, fight::Owner* fighter, std::int32_t playerNo, bool dead);

 private:
  // "{0:F0}/{1:F0}" written without the heap.
  char hpText_[32] = {};
};

class FightPage final : public KelvanePage,
                        public fight::FacilitatorPage,
                        public fight::FightContext,
                        public fight::FightModeServices,
                        public course::ConversationWindowFp,
                        public course::OwnerConversationWindow,
                        public course::SettlementScreens,
                        public render::PinupSlots {
 public:
  // Scene-placed widgets; every one may be missing.
  struct Widgets {
    plat::SceneObject* normalMode = nullptr;
    // The keyboard's controls, shown while the player's fighter takes the keys.
    plat::SceneObject* controlsHint = nullptr;
    plat::SceneObject* demoMode = nullptr;
    plat::TextWidget* demoText = nullptr;
    plat::TextGraphic* fightStartEffect = nullptr;
    plat::TextGraphic* fightStartEffect2 = nullptr;
    plat::SceneObject* fightStartDark = nullptr;
    plat::SceneObject* conversationMessageFrame = nullptr;
    plat::TextGraphic* conversationMessageText = nullptr;
    plat::SceneObject* centerOwnerPinup = nullptr;
    plat::SceneObject* leftOwnerPinup = nullptr;
    plat::SceneObject* rightOwnerPinup = nullptr;
    plat::SceneObject* conversationDark = nullptr;

    // The heads-up display.
    std::array<FighterPrefab*, 2> allyPrefabs{};
    std::array<FighterPrefab*, 2> bossPrefabs{};
    std::array<FighterPrefab*, 8> freeBattleCharPrefabs{};
    plat::SceneObject* zakoAreaGo = nullptr;
    // The dark ground under the quest's clock and step; a free battle has neither.
    plat::SceneObject* centerPanel = nullptr;
    UpsPrefab* zakoLeaderUps = nullptr;
    plat::SliderWidget* zakoMeterSlider = nullptr;
    plat::TextGraphic* zakoMeterText = nullptr;
    plat::TextGraphic* questTime = nullptr;
    plat::SceneObject* challengeAreaGo = nullptr;
    UpsPrefab* challengeZakoLeaderUps = nullptr;
    plat::TextGraphic* challengeZakoCount = nullptr;
    plat::TextGraphic* challengeTimeLimit = nullptr;
    plat::TextGraphic* stepText = nullptr;
    plat::SceneObject* goNextStepImage = nullptr;
    // A, B, AB, UP, RIGHTUP, RIGHT, RIGHTDOWN, DOWN, LEFTDOWN, LEFT, LEFTUP (the on-screen
    // controller's order, input/virtual_controller.h).
    std::array<plat::ButtonWidget*, 11> virtualButtons{};
    // A, B, UP, RIGHT, DOWN, LEFT.
    std::array<plat::ImageWidget*, 6> virtualButtonImages{};
    plat::SceneObject* virtualABcrossButtons = nullptr;
    plat::SceneObject* virtualABcrossArea = nullptr;
    plat::ImageWidget* showVirtualButton = nullptr;
    plat::TextGraphic* showVirtualButtonText = nullptr;
    plat::ImageWidget* controllerChangeButton_virtual = nullptr;
    plat::ImageWidget* controllerChangeButton_keyJoy = nullptr;
    plat::ImageWidget* controllerChangeButton_auto = nullptr;
    plat::SceneObject* friendButtonGo = nullptr;
    plat::ImageWidget* friendIcon = nullptr;

    // Pause and continue.
    FightStartButtonMenu* fightStartButtonMenu = nullptr;
    plat::SceneObject* continueDialog = nullptr;
    plat::SceneObject* elementContinueConfirmDialog = nullptr;
    plat::SceneObject* movieContinueConfirmDialog = nullptr;
    plat::SceneObject* noContinueConfirmDialog = nullptr;
    plat::ButtonWidget* elementContinueButton = nullptr;
    plat::ButtonWidget* movieContinueButton = nullptr;
    plat::TextGraphic* elementContinueButtonText = nullptr;
    plat::TextGraphic* movieContinueButtonText = nullptr;
    plat::TextGraphic* movieContinueMessage = nullptr;
    plat::SceneObject* movieContinueExecButton = nullptr;
  };

  enum class AllyOrBoss { ALLY = 0, BOSS = 1, FREE_BATTLE_CHAR = 2 };

  // Colours and zooms of pressed and released pad images and toggles.
  static constexpr plat::Color normalColor{1, 1, 1, 0.36f};
  static constexpr plat::Color pressedColor{1, 1, 0, 0.9f};
  static constexpr plat::Scale3 normalZoom{1, 1, 1};
  static constexpr plat::Scale3 pressedZoom{0.95f, 0.95f, 1};

  FightPage(FightPageServices& services, Widgets widgets);
  ~FightPage() override;

  // ------------------------------------------------------------ the page
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  // ------------------------------------------------------------ fight phases (15.101 state)
  bool fightStarted = false;
  bool pausing = false;
  const FightPhase* fightPhase = &FightPhase::PRE_FIGHT;
  std::int32_t frame = 0;
  std::int32_t messageSameFrame = 0;
  std::int32_t phase = 0;
  bool incrementalGcRemained = false;
  // Continues used in this fight, and whether one was paid by watching a video (the
  // settlement reads both).
  std::int32_t continueNum() override { return continueNum_; }
  bool alreadyMovieContinued() override { return alreadyMovieContinued_; }

  // The running fight (looked up by id each time; null without one).
  fight::Facilitator* facilitator() const;
  fight::Fight* fight() const;
  // The frame step (the per-frame hook's body).
  void frameStep();
  void onFightStart();
  void frameIncrement() {
    ++frame;
    ++messageSameFrame;
  }

  // ------------------------------------------------------------ conversation window
  void update(const std::string& message) override;
  void showOwner(const render::PinupPosition& position,
                 const std::vector<const player::PersonLibraryKey*>* personKeys) override;
  void update(fight::Owner& owner) override;
  plat::SceneObject* centerOwnerPinup() const override { return w_.centerOwnerPinup; }
  plat::SceneObject* leftOwnerPinup() const override { return w_.leftOwnerPinup; }
  plat::SceneObject* rightOwnerPinup() const override { return w_.rightOwnerPinup; }
  const std::string& conversationText() const;

  // ------------------------------------------------------------ heads-up display
  std::array<fight::Owner*, 2> players{}, formerPlayers{};
  std::array<fight::Owner*, 2> bosses{}, formerBosses{};
  struct FreeBattleSlot {
    fight::Owner* fighter = nullptr;
    bool dead = false;
    bool operator==(const FreeBattleSlot&) const = default;
  };
  std::array<FreeBattleSlot, 8> freeBattleChars{}, formerFreeBattleChars{};
  bool playerChanged = false, bossChanged = false, freeBattleCharChanged = false;
  bool zakoChanged_ = false;
  std::array<bool, 2> playerLevelChanged{};
  std::array<std::int32_t, 2> formerPlayerLevel{};
  bool messageChanged = false;
  std::string formerMessage;
  bool stepChange = false;
  std::int32_t formerStepIndex = -1;
  bool stepCompletedChange = false, formerStepCompleted = false;
  bool friendExists = false;
  fight::Owner* friendOwner = nullptr;

  void checkForQuest();
  void checkActionsForQuest();
  void routineActionsForQuest();
  void checkForFreeBattle();
  void checkActionsForFreeBattle();
  void routineActionsForFreeBattle();
  std::pair<std::int32_t, AllyOrBoss> getIndexAndAllyOrBoss(const fight::Owner* owner) const;
  // The command-gauge refreshes waiting for the next tick.
  std::size_t queuedGaugeUpdates() const { return gaugeQueue_.size(); }
  void runQueuedGaugeUpdates();

  bool showVButton() const;
  void virtualButtonAction();
  void showVirtualButtonToggle();
  void showVirtualButtonUpdateAction();
  void controllerTypeUpdate(fight::Owner& playerFighter);
  void changeControllerType(const input::FightControllerType& type);
  void changeControllerTypeToVirtual();
  void changeControllerTypeToKeyJoy();
  void changeControllerTypeToAuto();
  void friendInit();
  void useFriend();
  // The tutorial demo's way on: a tap anywhere on it, or a key pressed while it plays, ends it as
  // its exit does (nothing in other fights).
  void skipDemo();

  // ------------------------------------------------------------ pause and continue
  void onClickStartButton();
  void onCloseStartButton();
  void onFightExitButton();
  void onLoseAndContinueWindowOpen();
  void onConfirmElementContinue();
  void onConfirmMovieContinue();
  void onConfirmNoContinue();
  void onClose3confirm();
  void onCompleteElementContinue();
  void onCompleteMovieContinue();
  void onCompleteNoContinue();
  void onCloseContinueWindow();
  void execContinue();
  // Whether a continue-dialog button may be used now.
  bool elementContinueUsable() const { return elementContinueUsable_; }
  bool movieContinueUsable() const { return movieContinueUsable_; }

  // ------------------------------------------------------------ the fight's screen
  sys::ZorqSystem* ZORQ() override;
  fight::FightContext& fightContext() override { return *this; }
  std::string selectedCourseKey() override;
  const fight::FightFriend* selectedFriend() override;
  const fight::FightMode& fightMode() override;
  void forgetFirstFormerBoss() override { formerBosses[0] = nullptr; }
  std::weak_ptr<input::VirtualButtonPage> virtualButtonPage() override;
  void commandGaugeUpdate(fight::Owner& owner, const fight::CommandGaugeChanges& changes) override;
  void playBgm(const render::BgmLibraryKey& key, double volumeRate, double fadeSpeedRate) override;
  void zakoChanged() override { zakoChanged_ = true; }
  void showContinueWindow() override { onLoseAndContinueWindowOpen(); }

  // ------------------------------------------------------------ the fight's context
  plat::Random& random() override { return random_; }
  std::unique_ptr<fight::FightEventManager> createEventManager(fight::Facilitator& facilitator) override;
  void teamStatePrepareAction(const fight::FightMode& mode, fight::Facilitator& facilitator,
                              std::string_view courseKey, const fight::FightFriend* friend_) override;
  std::unique_ptr<fight::TransactionUser> fightTxUser() override { return playerSide_.fightTxUser(); }
  const fight::FightCourse* courseOf(std::string_view courseKey) override;
  bool playerHoldsBadge(const fight::DropItem& badgeItem) override;
  void playSe(std::string_view seKey) override { services_.playSe(seKey); }
  fight::EventControllerSuppliers* eventControllerSuppliers() override {
    return services_.eventControllerSuppliers();
  }
  const sys::Graphic* graphicOf(std::string_view name) override { return services_.graphicOf(name); }
  const input::ControllerServices* controllerServices() const override {
    return services_.controllerServices();
  }
  fight::FighterServices* fighterServices() override { return services_.fighterServices(); }
  void countBossDefeat(std::string_view enemyKey) override;

  // ------------------------------------------------------------ the mode set-ups' services
  fight::FighterTeamProvider& user() override;
  std::span<fight::FreeBattleUpsUnit* const> freeBattleUpsUnits() override {
    return services_.freeBattleUpsUnits();
  }
  fight::TeamProvider& challengeModeUpsUnit() override { return services_.challengeModeUpsUnit(); }
  std::string demoPersonKey() override;
  std::unique_ptr<fight::TeamProvider> tutorialDemoUpsUnit(std::string_view personKey) override {
    return services_.tutorialDemoUpsUnit(personKey);
  }
  std::unique_ptr<fight::PlayerState> createPlayerState(
      fight::Fight* fight, std::vector<std::unique_ptr<fight::TeamState>> teamStates) override;
  void setAutoController(fight::Owner& owner) override;

  // ------------------------------------------------------------ the settlement's screens
  std::optional<course::SettlementFriend> selectedFriendPlayer() override;
  std::vector<player::FreeBattleResultUnit> freeBattleResultUnits() override;
  player::UserPerson* challenger() override;
  void changePage(course::ResultPageChange page, double fadeSeconds) override;

  // ------------------------------------------------------------ what tests and the window read
  const Widgets& widgets() const { return w_; }
  FightPageServices& services() { return services_; }
  // The player state of the running fight (the page made it); null without a fight.
  course::PlayerState* playerState() const;
  // How the fight ended (its first fight-end request); null while it runs.
  const fight::WinOrLose* outcome() const;
  // The fighters' drawing of this frame (shadow, body, same-person mark, fight-effect icons),
  // queued on the fight's screen manager; the frame step calls it after the step.
  void drawFighters();
  // The free battle's recording for the CPU brain (development builds record it).
  const CpuBrainRecording& cpuBrainRecording() const { return cpuBrainRecording_; }
  // The pad's view the on-screen controller reads.
  void setVirtualButtons(VirtualButtonsHolder* holder) { virtualButtonsHolder_ = holder; }

 protected:
  void onEnable() override;
  void onUpdate() override;
  void pageLateUpdate() override;

 private:
  plat::Task<> startingFight();
  player::User* playerUser() const;
  void bindAndQueueGauges(FighterPrefab& cell, fight::Owner* fighter);

  FightPageServices& services_;
  Widgets w_;
  plat::Random random_{0};
  player::PlayerFightSide playerSide_;
  VirtualButtonsHolder* virtualButtonsHolder_ = nullptr;
  // The page has just been shown: its next refresh starts a fight; a refresh while it stays
  // shown does not.
  bool changedInto_ = false;
  bool steppedThisFrame_ = false;
  // A skip key was held last frame (and at the demo's start, until let go).
  bool skipKeyWasHeld_ = true;
  void skipDemoOnAKey();
  // The conversation text where the scene has no message widget.
  std::string fallbackMessage_;
  // Queued command-gauge refreshes: the owner and its changes (kept from fight to fight, so
  // queueing allocates nothing once it has grown).
  struct GaugeUpdate {
    fight::Owner* owner;
    fight::CommandGaugeChanges changes;
  };
  std::vector<GaugeUpdate> gaugeQueue_;
  bool elementContinueUsable_ = false;
  bool movieContinueUsable_ = false;
  std::int32_t continueNum_ = 0;
  bool alreadyMovieContinued_ = false;
  FighterDrawing drawing_;
  // Where the friend button sits with one fighter of the party on stage.
  std::optional<float> friendButtonBaseY_;
  // The free battle's recording of the human player for the CPU brain (development builds).
  CpuBrainRecording cpuBrainRecording_;
  // Time texts written without the heap.
  char timeText_[32] = {};
};

}  // namespace Pages
