/*
 * Gives the small requests of a fight's scenes their effects on the conversation window, the
 * owners, the screen and the player's flags. The message requests keep their sentences as a child
 * list and, in their own step, pass on the text the front sentence has revealed so far. Windows
 * are looked up anew in each step through the facilitator, and a step that finds none shows
 * nothing. The other requests act either once, on creation, or by setting the same pictures again
 * in each step.
 */
#include "course/scripted_requests.h"

#include "core/exceptions.h"
#include "course/conversation_window.h"
#include "course/event_manager.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_brain_fight.h"
#include "fight/seams/action_alias.h"
#include "fight/seams/fight_context.h"
#include "input/direction_controller.h"
#include "input/key_state.h"
#include "player/catalog/hand_over.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "render/effector.h"
#include "render/pinup_position.h"
#include "render/scr_manager_fp.h"

namespace course {

namespace {
// Makes one sentence per text, in order. No texts give an empty list, which the request's dead
// check takes as finished.
std::vector<std::shared_ptr<Story::SentenceState>> sentencesOf(fight::Facilitator* facilitator,
                                                               const Texts& texts) {
  std::vector<std::shared_ptr<Story::SentenceState>> sentences;
  sentences.reserve(texts.size());
  // -1: the locale's default speed.
  for (const std::string& text : texts)
    sentences.push_back(std::make_shared<Story::SentenceState>(facilitator, text, -1));
  return sentences;
}

// Null when the owner or its fight is missing; the window lookups take that null and return no
// window.
fight::Facilitator* facilitatorOf(const fight::Owner* owner) {
  fight::Fight* fight = owner ? owner->ggetFight() : nullptr;
  return fight ? fight->facilitator : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- the message box

ShowMessage::ShowMessage(fight::Facilitator* facilitator, const Texts& texts)
    : ShowMessage(facilitator, sentencesOf(facilitator, texts)) {}

ShowMessage::ShowMessage(fight::Facilitator* facilitator,
                         std::vector<std::shared_ptr<Story::SentenceState>> sentences)
    : facilitator(facilitator) {
  // The same dead timing as in the member's initializer: the sentences take turns, and the next
  // one comes to the front once the first has left.
  sentenceStates.reflesh(Tree::DeadTiming::FIRST_ELEM_RUN_TO_DEAD, sentences);
}

Tree::Children ShowMessage::ggetChildren() {
  children_[0] = &sentenceStates;
  return children_;
}

void ShowMessage::onRun(fight::FightEventManager&) {
  const auto& sentences = sentenceStates.list();
  if (sentences.empty() || !sentences.front()) return;
  const Story::SentenceState& current = *sentences.front();
  // Without a fresh reveal the window is left alone and keeps the text it has.
  if (!current.updateFlag || !current.substring) return;
  if (ConversationWindowFp* window = conversationWindowOf(facilitator)) window->update(*current.substring);
}

// ---------------------------------------------------------------- an owner's speech

ShowOwnerMessage::ShowOwnerMessage(fight::Owner* owner, const Texts& texts)
    : ShowOwnerMessage(owner, sentencesOf(facilitatorOf(owner), texts)) {}

ShowOwnerMessage::ShowOwnerMessage(fight::Owner* owner,
                                   std::vector<std::shared_ptr<Story::SentenceState>> sentences)
    : owner(owner) {
  sentenceStates.reflesh(Tree::DeadTiming::FIRST_ELEM_RUN_TO_DEAD, sentences);
}

Tree::Children ShowOwnerMessage::ggetChildren() {
  children_[0] = &sentenceStates;
  return children_;
}

void ShowOwnerMessage::onRun(fight::FightEventManager&) {
  const auto& sentences = sentenceStates.list();
  if (sentences.empty() || !sentences.front()) return;
  const Story::SentenceState& current = *sentences.front();
  if (!current.updateFlag || !current.substring) return;
  // The owner's line is set before the window is told, since update gets only the owner and reads
  // the text from it. It is set even when there is no window.
  owner->ownerMessage = *current.substring;
  if (OwnerConversationWindow* window = ownerConversationWindowOf(facilitatorOf(owner)))
    window->update(*owner);
}

// ---------------------------------------------------------------- pictures

ShowPinup::ShowPinup(const render::PinupPosition& pinupPosition,
                     std::vector<const player::PersonLibraryKey*> personKeys, fight::Facilitator* facilitator,
                     const Requests& childRequests)
    : EventRequest(Tree::DeadTiming::FIRST_ELEM_RUN_TO_DEAD, childRequests),
      pinupPosition(&pinupPosition),
      personKeys(std::move(personKeys)),
      facilitator(facilitator) {}

// The list's address is never null, even with no persons in it; a null list is the sign for
// hiding, as PinupOff uses it.
void ShowPinup::onRun(fight::FightEventManager&) {
  if (ConversationWindowFp* window = conversationWindowOf(facilitator))
    window->showOwner(*pinupPosition, &personKeys);
}

void PinupOff::onRun(fight::FightEventManager&) {
  if (ConversationWindowFp* window = conversationWindowOf(facilitator))
    window->showOwner(*pinupPosition, nullptr);
}

// ---------------------------------------------------------------- turning

void DirectToLeftOrRight::onCreate(fight::FightEventManager&) {
  fight::Fight* fight = owner->ggetFight();
  const input::ControllerServices* services =
      fight && fight->context ? fight->context->controllerServices() : nullptr;
  // Checked before the owner is touched, so a refused turn leaves its key state as it was.
  if (services == nullptr || services->directionControllerSupplier == nullptr)
    throw core::IllegalStateException("a turn needs the direction controllers of scripted events");
  // The owner takes over the key state, which is why the turning controller can outlast this
  // request.
  owner->ssetInterceptedKeyState(
      std::make_unique<input::KeyState>(owner, services->directionControllerSupplier->provideController(
                                                   *owner, toLeft, fight::OwnerBrainFight::instance())));
}

// Facing the side is not enough: an owner already facing left with toLeft set, but in an action
// other than STAND, keeps the request alive. An owner with no action alias counts as not standing.
bool DirectToLeftOrRight::subDeadCheck() {
  const fight::ActionAlias* alias = owner->actionAlias();
  return owner->isLeft() == toLeft && alias != nullptr && alias->is("STAND");
}

// ---------------------------------------------------------------- the screen

void WindowEffect::onCreate(fight::FightEventManager&) {
  // No owner: the state acts on the whole screen, advanced by the screen's draw manager.
  sm->effectorStates()->list().push_back(render::Effectors::createState(effector.get(), nullptr, sm));
}

void WindowEffectOff::onCreate(fight::FightEventManager&) {
  render::EffectorStateList* states = sm->effectorStates();
  // The list's own dead timing is passed back in, so that emptying it leaves the timing for later
  // effects unchanged.
  states->reflesh(states->deadTiming, nullptr);
}

// ---------------------------------------------------------------- story flags

void StoryFlagSwitcher::onCreate(fight::FightEventManager&) {
  const player::PlayerServices& services = player::PlayerServices::current();
  player::User* user = services.usr();
  // With no current user there is no flag box to write to, and the request ends without effect.
  if (user == nullptr) return;
  if (onoff) {
    // Setting a flag also hands over the list for messages about done flags, null when there is no
    // hand-over; clearing one passes no list.
    user->storyFlagBox.done({flag}, services.handOver ? services.handOver->flagDoneMessageList() : nullptr);
  } else {
    user->storyFlagBox.undone({flag});
  }
}

}  // namespace course
