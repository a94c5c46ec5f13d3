/*
 * Drives the fight page: it turns displayed frames into fight steps and answers the questions the
 * engine, the conversation scenes and the settlement ask of the screen. A change into the page
 * arms a start, and the next frame step registers a facilitator, stores its id in viewParam and
 * dresses the widgets. From then on the accessors find the running fight through that id, so
 * viewParam and the manager are the link between the page and the engine. The flags fightStarted
 * and pausing, together with fightPhase, decide how far a frame step gets. Drawing follows in
 * frames where a fight step ran.
 */
#include "ui/fight/fight_page.h"

#include <functional>

#include "core/exceptions.h"
#include "course/course.h"
#include "course/event_manager.h"
#include "course/player_state.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "platform/engine.h"
#include "platform/input_devices.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/tween.h"
#include "platform/waits.h"
#include "player/catalog/person_library_key.h"
#include "player/drops/drop_item.h"
#include "player/kinds/badge_item.h"
#include "player/record/friend_box.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "player/record/user_views.h"
#include "system/tree_runner.h"
#include "ui/fight/fight_start_button_menu.h"
#include "ui/fight/team_units.h"
#include "ui/framework/kelvane_gui_animation.h"
#include "ui/framework/kelvanes_scene.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"
#include "ui/framework/virtual_buttons.h"

namespace Pages {

namespace {

// Accepts null because startingFight passes its banner text here at the end without checking that
// the scene has one.
void setAlpha(plat::Graphic* g, float alpha) {
  if (g) g->setColor(Kelvanes::alphaNew(g->color(), alpha));
}
// Scales x and y and leaves z at 1. A null widget, or one whose object has no RectTransform, is
// left alone.
void setScale(plat::Component* w, float s) {
  if (!w) return;
  if (auto* rt = w->object().getComponent<plat::RectTransform>()) rt->localScale = plat::Scale3{s, s, 1};
}

}  // namespace

// The services are kept by reference and must outlive the page. The player's side is bound to the
// PlayerServices that are current at construction, not looked up per fight.
FightPage::FightPage(FightPageServices& services, Widgets widgets)
    : services_(services), w_(widgets), playerSide_(player::PlayerServices::current()) {
  // Room for every gauge change of a crowded fight's tick.
  gaugeQueue_.reserve(64);
  formerMessage.reserve(256);
}

FightPage::~FightPage() = default;

const RPT* FightPage::pageType() const {
  return &RPT::FIGHT_WINDOW;
}

// The scene's buttons reach the page through these names, so renaming a key cuts its button off.
// The lambdas capture the page and must not be called after it is gone.
std::vector<KelvanePage::Handler> FightPage::handlers() {
  return {
      {"onClickStartButton", [this] { onClickStartButton(); }},
      {"onCloseStartButton", [this] { onCloseStartButton(); }},
      {"onFightExitButton", [this] { onFightExitButton(); }},
      {"onConfirmElementContinue", [this] { onConfirmElementContinue(); }},
      {"onConfirmMovieContinue", [this] { onConfirmMovieContinue(); }},
      {"onConfirmNoContinue", [this] { onConfirmNoContinue(); }},
      {"onClose3confirm", [this] { onClose3confirm(); }},
      {"onCompleteElementContinue", [this] { onCompleteElementContinue(); }},
      {"onCompleteMovieContinue", [this] { onCompleteMovieContinue(); }},
      {"onCompleteNoContinue", [this] { onCompleteNoContinue(); }},
      {"onCloseContinueWindow", [this] { onCloseContinueWindow(); }},
      {"showVirtualButtonToggle", [this] { showVirtualButtonToggle(); }},
      {"changeControllerTypeToVirtual", [this] { changeControllerTypeToVirtual(); }},
      {"changeControllerTypeToKeyJoy", [this] { changeControllerTypeToKeyJoy(); }},
      {"changeControllerTypeToAuto", [this] { changeControllerTypeToAuto(); }},
      {"useFriend", [this] { useFriend(); }},
      {"skipDemo", [this] { skipDemo(); }},
      {"onConfirmExit",
       [this] {
         // This action belongs to the pause menu, so the page just passes it on, and nothing
         // happens in a scene without the menu.
         if (w_.fightStartButtonMenu) w_.fightStartButtonMenu->onConfirmExit();
       }},
  };
}

// Without a viewParam, id 0 is asked for. Don't keep the pointer across a fight start, because
// frameStep empties the manager's map there.
fight::Facilitator* FightPage::facilitator() const {
  const std::int32_t id = viewParam ? viewParam->selectedFid : 0;
  return services_.facilitatorManager()[id];
}

fight::Fight* FightPage::fight() const {
  fight::Facilitator* f = facilitator();
  return f ? f->fight.get() : nullptr;
}

// Null also when the world state or its player state is not of the course's kind, so callers must
// check even while a fight runs.
course::PlayerState* FightPage::playerState() const {
  fight::Fight* f = fight();
  auto* world = f ? dynamic_cast<fight::CourseWorldState*>(f->worldState.get()) : nullptr;
  return world ? dynamic_cast<course::PlayerState*>(world->playerState.get()) : nullptr;
}

// Null has several meanings: no facilitator, an event manager of another type, or no outcome yet.
// Null alone therefore does not prove that a fight is running.
const fight::WinOrLose* FightPage::outcome() const {
  fight::Facilitator* f = facilitator();
  auto* events = f ? dynamic_cast<course::EventManager*>(f->eventManager.get()) : nullptr;
  return events ? events->outcome : nullptr;
}

// The qualified name is needed: this class's own ZORQ() method hides the base member of the same
// name.
player::User* FightPage::playerUser() const {
  return KelvanePage::ZORQ ? KelvanePage::ZORQ->usr() : nullptr;
}

// ---------------------------------------------------------------- refresh

void FightPage::onEnable() {
  changedInto_ = true;
}

// Starts nothing itself. It resets the page's state and clears fightStarted, which makes the next
// frameStep register a new fight.
void FightPage::pageUpdate() {
  componentLoaded = true;
  // A refresh while the fight is shown (a dialog, a save) is no new fight: only a change into
  // the page starts one.
  if (fightStarted && !changedInto_) return;
  changedInto_ = false;
  fightStarted = false;
  pausing = false;
  fightPhase = &FightPhase::PRE_FIGHT;
  frame = 0;
  skipKeyWasHeld_ = true;
  show(w_.zakoAreaGo, false);
  show(w_.challengeAreaGo, false);
  if (w_.fightStartButtonMenu) show(&w_.fightStartButtonMenu->object(), false);
  show(w_.continueDialog, false);
  show(w_.elementContinueConfirmDialog, false);
  show(w_.movieContinueConfirmDialog, false);
  show(w_.noContinueConfirmDialog, false);
  // Modes are compared by address here and elsewhere on the page, so viewParam must point at the
  // shared mode object, not at a copy.
  const bool demo = viewParam && viewParam->fightMode == &fight::FightMode::TUTORIAL_DEMO;
  show(w_.normalMode, !demo);
  show(w_.demoMode, demo);
  if (demo && w_.demoText) TextMeshFadeToggle(*this, w_.demoText).animeStartCoroutine(3.0f);
}

// ---------------------------------------------------------------- the frame step

void FightPage::onUpdate() {
  // Cleared first because frameStep has several early returns; a frame that leaves through one of
  // them must not draw on the strength of the previous frame's step.
  steppedThisFrame_ = false;
  frameStep();
  if (steppedThisFrame_) drawFighters();
}

void FightPage::pageLateUpdate() {}

void FightPage::drawFighters() {
  if (fight::Fight* f = fight()) drawing_.drawAll(*f, services_);
}

void FightPage::frameStep() {
  // 1.
  if (!services_.iisLoaded()) return;
  // 2.
  if (!fightStarted) {
    fight::FacilitatorManager& manager = services_.facilitatorManager();
    manager.map.clear();
    drawing_.forgetPoses();
    cpuBrainRecording_.forget();
    // Seeded before registration, since the facilitator is given this page and random() hands out
    // this generator. Seeding later would let set-up draws come from the old sequence.
    random_ = plat::Random(services_.fightSeed());
    const std::int32_t id = manager.registAndGetId(this);
    // Must precede onFightStart, which looks the fight up through this id.
    if (viewParam) viewParam->selectedFid = id;
    alreadyMovieContinued_ = false;
    fightStarted = true;
    continueNum_ = 0;
    onFightStart();
  }
  // 3.
  if (pausing) return;
  fight::Facilitator* f = facilitator();
  if (f == nullptr || !f->fight) return;
  // 4.
  if (fightPhase == &FightPhase::PRE_FIGHT && f->fight->frame > 11) {
    // The phase changes before the task is started, so the test above fails on the next frame and
    // one fight start gives one banner task.
    fightPhase = &FightPhase::STARTING_FIGHT;
    startTask(startingFight());
  }
  // 5.
  if (f->fight->frame == 200) {
    // Counted in fight steps, while the banner task counts real seconds. The task fades its text
    // out but leaves the object shown, so the texts are hidden here.
    show(w_.fightStartEffect, false);
    show(w_.fightStartEffect2, false);
    show(w_.fightStartDark, false);
  }
  // 6.
  if (fightPhase->facilitatorValid && !f->end) {
    // Once the facilitator has ended, stepping and drawing stop, but the counters and the heads-up
    // tick below go on.
    Tree::TreeRunnerEx::runAndRunChildrenCommon(*f);
    steppedThisFrame_ = true;
  }
  // 7.
  ++frame;
  // Both counters stand still while paused, because the pause check returns before this point.
  ++messageSameFrame;
  // 8. The desktop has no incremental collector, so INCREMENTAL_GC_NANOSEC is never acted on and
  // no slice is ever left unfinished.
  incrementalGcRemained = false;
  // 9.
  if (frame % 10 == 6) {
    // The mode comes from the facilitator, not from fightMode(), so the fallback to QUEST does not
    // apply: with no mode set, none of the checks run.
    const fight::FightMode* mode = f->fightMode;
    if (mode && mode->isQuestOrChallenge()) {
      checkForQuest();
      checkActionsForQuest();
      routineActionsForQuest();
    } else if (mode && mode->isFreeBattle()) {
      checkForFreeBattle();
      checkActionsForFreeBattle();
      routineActionsForFreeBattle();
    }
    // Outside the mode test, so that the queue is also drained in a fight of neither kind, such as
    // the tutorial demo.
    runQueuedGaugeUpdates();
  }
  // 10.
  if (showVButton()) virtualButtonAction();
  // Comes after this frame's step, so a skip can take effect in the next frame's step at the
  // earliest.
  if (f->fightMode && f->fightMode->isTutorialDemo()) skipDemoOnAKey();
}

// Does nothing outside the demo, as the handler can be called by name in any mode. It just raises
// the flag; the facilitator is not torn down here.
void FightPage::skipDemo() {
  fight::Facilitator* f = facilitator();
  if (f == nullptr || !f->fightMode || !f->fightMode->isTutorialDemo()) return;
  // The demo's own exit: it ends as the first character choice expects a demo to.
  f->exitFlag = true;
}

// The attack keys, Enter and Space; a key held when the demo began counts only once let go.
void FightPage::skipDemoOnAKey() {
  static constexpr std::int32_t kSkipKeys[] = {122, 120, 13, 32};
  const plat::InputDevices& in = engine().input();
  bool held = false;
  for (const std::int32_t key : kSkipKeys) held = held || in.keyHeld(key);
  // Acts on the change from no skip key held to at least one. Held at the start: true, true, no
  // skip; let go: the flag turns false; pressed again: skip. A second key pressed while the first
  // is still down is not a new press.
  if (held && !skipKeyWasHeld_) skipDemo();
  skipKeyWasHeld_ = held;
}

// Expects the new facilitator to be registered and selectedFid to be set. It puts the widgets back
// to their opening state, so that nothing from an earlier fight stays on screen.
void FightPage::onFightStart() {
  if (const course::Course* c = viewParam ? viewParam->selectedCourse() : nullptr; c && c->bgmSoundKey)
    playBgm(*c->bgmSoundKey, 1.0, 0.9);
  for (auto* cells : {&w_.allyPrefabs, &w_.bossPrefabs}) {
    for (FighterPrefab* cell : *cells) {
      if (!cell) continue;
      show(cell->self, false);
      cell->init();
    }
  }
  for (FighterPrefab* cell : w_.freeBattleCharPrefabs) {
    if (!cell) continue;
    show(cell->self, false);
    cell->init();
  }
  if (w_.conversationMessageText) w_.conversationMessageText->setText("");
  show(w_.conversationMessageFrame, false);
  show(w_.centerOwnerPinup, false);
  show(w_.leftOwnerPinup, false);
  show(w_.rightOwnerPinup, false);
  show(w_.conversationDark, false);
  zakoChanged_ = true;
  const fight::FightMode& mode = fightMode();
  show(w_.challengeAreaGo, &mode == &fight::FightMode::CHALLENGE_MODE);
  show(w_.centerPanel, mode.isQuest());
  show(w_.questTime, mode.isQuest());
  formerStepIndex = -1;
  show(w_.stepText, mode.isQuest());
  bool completed = false;
  if (fight::Fight* f = fight()) {
    // The course may already have its boss completed when the fight begins, so the sign is set
    // from the state rather than simply hidden. With another kind of world state it stays hidden.
    if (auto* world = dynamic_cast<fight::CourseWorldState*>(f->worldState.get()))
      completed = world->courseState && world->courseState->bossCompleted();
  }
  show(w_.goNextStepImage, completed);
  friendInit();
  // A, B and the four directions start released; AB and the diagonals keep theirs.
  for (std::size_t i : {0u, 1u, 3u, 5u, 7u, 9u}) {
    // In the header's button order these are A (0), B (1), UP (3), RIGHT (5), DOWN (7) and LEFT
    // (9); 2 is AB, and 4, 6, 8 and 10 are the diagonals.
    if (w_.virtualButtons[i]) w_.virtualButtons[i]->touched = false;
  }
  showVirtualButtonUpdateAction();
}

// The banner: E1 fades in over a second; at 0.75 s it fades out over half a second while it
// grows five times over a second (the fade-out replaces the fade-in, a plain fade-out); then the
// fight goes on. Counted in real seconds: a slowed game does not lengthen it.
plat::Task<> FightPage::startingFight() {
  // pageUpdate does not reset this counter, so successive banners alternate between the two texts:
  // phase 1 animates fightStartEffect2, phase 2 fightStartEffect.
  ++phase;
  plat::TextGraphic* e1 = phase % 2 == 1 ? w_.fightStartEffect2 : w_.fightStartEffect;
  plat::TextGraphic* e2 = phase % 2 == 1 ? w_.fightStartEffect : w_.fightStartEffect2;
  show(w_.fightStartDark, true);
  show(e2, false);
  show(e1, true);
  // The addresses of these two serve as tween keys; their values are not used. Both alpha tweens
  // share one key, so the second displaces the first, while the scale has its own and runs beside
  // the fade.
  static constexpr int kAlpha = 0, kScale = 0;
  if (e1) {
    const plat::TweenKey alphaKey{e1, &kAlpha};
    Kelvanes::ValueTo(
        &e1->object(), 0, 1, 1.0f, [e1](float a) { setAlpha(e1, a); }, plat::EaseType::EASE_IN_OUT_EXPO,
        plat::LoopType::ONCE, alphaKey);
  }
  co_await plat::waitRealSeconds(0.75);
  if (e1) {
    const plat::TweenKey alphaKey{e1, &kAlpha};
    Kelvanes::ValueTo(
        &e1->object(), 1, 0, 0.5f, [e1](float a) { setAlpha(e1, a); }, plat::EaseType::EASE_IN_OUT_EXPO,
        plat::LoopType::ONCE, alphaKey);
    // The tween runs in percent: 100 gives scale 1, 250 gives 2.5 and 500 gives 5.
    Kelvanes::ValueTo(
        &e1->object(), 100, 500, 1.0f, [e1](float v) { setScale(e1, v / 100); },
        plat::EaseType::EASE_IN_OUT_EXPO, plat::LoopType::ONCE, plat::TweenKey{e1, &kScale});
  }
  // As long as the scale tween, so the phase changes 1.75 real seconds after the banner began.
  co_await plat::waitRealSeconds(1.0);
  fightPhase = &FightPhase::IN_FIGHT;
  // Undoes the growth so that the text has its normal size at its next turn. Both helpers tolerate
  // a missing text.
  setScale(e1, 1);
  setAlpha(e1, 0);
  show(w_.fightStartDark, false);
}

// ---------------------------------------------------------------- conversation window

void FightPage::update(const std::string& message) {
  // The text is kept in one place, the widget or the fallback, and conversationText() makes the
  // same choice when reading it back.
  if (w_.conversationMessageText)
    w_.conversationMessageText->setText(message);
  else
    fallbackMessage_ = message;
}

const std::string& FightPage::conversationText() const {
  return w_.conversationMessageText ? w_.conversationMessageText->text() : fallbackMessage_;
}

// Pairs images with keys by index. An image without a key is hidden: with two images and one key
// the second goes dark, and a null list hides every image of the position.
void FightPage::showOwner(const render::PinupPosition& position,
                          const std::vector<const player::PersonLibraryKey*>* personKeys) {
  const std::vector<plat::SceneObject*> images = position.getImage(*this);
  for (std::size_t i = 0; i < images.size(); ++i) {
    plat::SceneObject* image = images[i];
    if (image == nullptr) continue;
    const player::PersonLibraryKey* key = personKeys && i < personKeys->size() ? (*personKeys)[i] : nullptr;
    image->setActive(key != nullptr);
    if (key == nullptr) continue;
    if (auto* picture = image->getComponent<plat::ImageWidget>())
      picture->setSprite(services_.personPicture(key->name(), true));
  }
  // Looks at all three slots, not just those of this position, so the darkening stays while a
  // picture from an earlier call is still up.
  const bool any = (w_.centerOwnerPinup && w_.centerOwnerPinup->active()) ||
                   (w_.leftOwnerPinup && w_.leftOwnerPinup->active()) ||
                   (w_.rightOwnerPinup && w_.rightOwnerPinup->active());
  show(w_.conversationDark, any);
}

// Owners' own speech lines are not shown on this page.
void FightPage::update(fight::Owner&) {}

// ---------------------------------------------------------------- the fight's screen

sys::ZorqSystem* FightPage::ZORQ() {
  return services_.zorq();
}

// The fallback key matters beyond display: countBossDefeat files its count under whatever this
// returns.
std::string FightPage::selectedCourseKey() {
  const course::Course* c = viewParam ? viewParam->selectedCourse() : nullptr;
  return c && c->key ? std::string(c->key->name()) : std::string("W_01_01");
}

const fight::FightFriend* FightPage::selectedFriend() {
  return viewParam ? viewParam->selectedFriend : nullptr;
}

const fight::FightMode& FightPage::fightMode() {
  return viewParam && viewParam->fightMode ? *viewParam->fightMode : fight::FightMode::QUEST;
}

// Without a holder the result is an empty weak_ptr, so callers must lock it and test the result.
std::weak_ptr<input::VirtualButtonPage> FightPage::virtualButtonPage() {
  return virtualButtonsHolder_ ? virtualButtonsHolder_->view() : std::weak_ptr<input::VirtualButtonPage>();
}

void FightPage::playBgm(const render::BgmLibraryKey& key, double volumeRate, double fadeSpeedRate) {
  if (viewManager && viewManager->audioManager)
    viewManager->audioManager->PlayBGM(key, static_cast<float>(volumeRate),
                                       static_cast<float>(fadeSpeedRate));
}

// ---------------------------------------------------------------- the fight's context

void FightPage::teamStatePrepareAction(const fight::FightMode& mode, fight::Facilitator& facilitator,
                                       std::string_view courseKey, const fight::FightFriend* chosen) {
  mode.teamStatePrepareAction(facilitator, *this, courseKey, chosen);
}

const fight::FightCourse* FightPage::courseOf(std::string_view courseKey) {
  return KelvanePage::ZORQ ? KelvanePage::ZORQ->courseOf(std::string(courseKey)) : nullptr;
}

// Both casts must succeed: the item has to be a player drop, and what it drops has to be a badge.
// Anything else counts as not held, without asking the player's record.
bool FightPage::playerHoldsBadge(const fight::DropItem& badgeItem) {
  const auto* drop = dynamic_cast<const player::DropItem*>(&badgeItem);
  const auto* badge = drop ? dynamic_cast<const player::BadgeItem*>(&drop->dropped()) : nullptr;
  return badge && playerSide_.playerHoldsBadge(badge->badgeKey());
}

void FightPage::countBossDefeat(std::string_view enemyKey) {
  playerSide_.countBossDefeat(selectedCourseKey(), enemyKey);
}

// ---------------------------------------------------------------- the mode set-ups' services

fight::FighterTeamProvider& FightPage::user() {
  // The interface returns a reference, so a missing record cannot be reported as null and is
  // thrown instead.
  player::User* u = playerUser();
  if (u == nullptr) throw core::IllegalStateException("a fight on the fight page needs the player's record");
  return *u;
}

std::string FightPage::demoPersonKey() {
  return viewParam && viewParam->demoPersonKey ? std::string(viewParam->demoPersonKey->name()) : "ARIA";
}

std::unique_ptr<fight::PlayerState> FightPage::createPlayerState(
    fight::Fight* fight, std::vector<std::unique_ptr<fight::TeamState>> teamStates) {
  // playerState() casts back to this concrete type, so returning another class here would make it
  // answer null.
  return std::make_unique<course::PlayerState>(fight, std::move(teamStates));
}

std::unique_ptr<fight::FightEventManager> FightPage::createEventManager(fight::Facilitator& facilitator) {
  // outcome() depends on this concrete type in the same way.
  return std::make_unique<course::EventManager>(facilitator, services_.fightSettlement());
}

// ---------------------------------------------------------------- the settlement's screens

std::optional<course::SettlementFriend> FightPage::selectedFriendPlayer() {
  const player::FriendData* data = viewParam ? viewParam->selectedFriendData.get() : nullptr;
  // Both the friend's data and the selected friend are required; one without the other counts as
  // no friend.
  if (data == nullptr || selectedFriend() == nullptr) return std::nullopt;
  const player::User* me = playerUser();
  const std::int64_t id = data->identity.userId;
  // Without a player record the friend is still reported, but as not being on the friend list.
  return course::SettlementFriend{id, me != nullptr && me->friendBox.isFriend(id)};
}

std::vector<player::FreeBattleResultUnit> FightPage::freeBattleResultUnits() {
  std::vector<player::FreeBattleResultUnit> out;
  if (viewParam == nullptr) return out;
  for (const std::shared_ptr<fight::FreeBattleUpsUnit>& slot : viewParam->freeBattleUpsUnits) {
    const auto* unit = dynamic_cast<const FreeBattleUpsUnit*>(slot.get());
    // Empty slots and units of another type are skipped, so a position in the result is not a slot
    // number: slots 0 and 2 filled give entries 0 and 1. Use playerNumber to tell them apart. The
    // ups pointers are borrowed from the slots.
    if (unit == nullptr) continue;
    out.push_back(player::FreeBattleResultUnit{unit->ups.get(), unit->playerNumber, unit->resultRanking});
  }
  return out;
}

player::UserPerson* FightPage::challenger() {
  // The mode is tested first, so a challenge unit still held by viewParam is ignored in other
  // modes.
  if (viewParam == nullptr || &fightMode() != &fight::FightMode::CHALLENGE_MODE) return nullptr;
  const auto* unit = dynamic_cast<const ChallengeModeUpsUnit*>(viewParam->challengeModeUpsUnit.get());
  return unit ? unit->ups.get() : nullptr;
}

void FightPage::changePage(course::ResultPageChange page, double fadeSeconds) {
  if (viewManager == nullptr) return;
  const RPT* to = nullptr;
  // There is no default case: a new ResultPageChange value needs its own line here, or a null page
  // type is passed on to the view manager.
  switch (page) {
    case course::ResultPageChange::INITIAL_PERSON_SEL: to = &RPT::INITIAL_PERSON_SEL; break;
    case course::ResultPageChange::FREE_BATTLE_PREPARE: to = &RPT::FREE_BATTLE_PREPARE; break;
    case course::ResultPageChange::FIGHT_RESULT: to = &RPT::FIGHT_RESULT; break;
    case course::ResultPageChange::FIGHT_RESULT_FOR_FREE: to = &RPT::FIGHT_RESULT_FOR_FREE; break;
  }
  viewManager->pageChangeStartCoroutine(to, static_cast<float>(fadeSeconds));
}

// The quest friend fights by itself.
void FightPage::setAutoController(fight::Owner& owner) {
  // An owner that is not a Fighter is silently left as it is.
  if (auto* fighter = dynamic_cast<fight::Fighter*>(&owner))
    fighter->ssetFightControllerType(input::FightControllerType::AUTO);
}

}  // namespace Pages
