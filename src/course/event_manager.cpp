#include "course/event_manager.h"

#include <algorithm>
#include <cstdio>

#include "core/diag_log.h"
#include "course/fight_end.h"
#include "fight/loop/facilitator.h"
#include "fight/owner/owner.h"
#include "fight/seams/facilitator_page.h"
#include "player/catalog/person_library_key.h"
#include "render/pinup_position.h"

namespace course {

// ---------------------------------------------------------------- the stand-in window

namespace {
// Bytes enough for the longest of the scenes' lines.
constexpr std::size_t kLineRoom = 512;
}  // namespace

LoggingConversationWindow::~LoggingConversationWindow() {
  flush();
}

void LoggingConversationWindow::update(const std::string& message) {
  // A reveal that carries on a text kept so far replaces it; anything else is a new text (two
  // scenes at once type side by side).
  for (std::string& kept : pending_) {
    if (message.compare(0, kept.size(), kept) == 0) {
      kept = message;
      return;
    }
  }
  // The rest of a text already written (its trailing spaces) is no news.
  for (const std::string& done : written_)
    if (!done.empty() && message.compare(0, done.size(), done) == 0) return;
  // Room for the whole of a scene's line at once, so that its reveals, each a little longer than
  // the one before, grow nothing in the frames it is typed out.
  std::string& kept = pending_.emplace_back();
  kept.reserve(std::max<std::size_t>(message.size(), kLineRoom));
  kept = message;
}

void LoggingConversationWindow::showOwner(const render::PinupPosition& position,
                                          const std::vector<const player::PersonLibraryKey*>* personKeys) {
  std::string persons;
  if (personKeys == nullptr) {
    flush();
  } else {
    for (const player::PersonLibraryKey* key : *personKeys) {
      if (!persons.empty()) persons += ", ";
      persons += key ? std::string(key->name()) : std::string("-");
    }
  }
  // Pictures are set again in every step of a conversation: only a change is news.
  const std::string line = std::string(position.name()) + (personKeys ? ": " + persons : std::string(" off"));
  if (line == lastPersons_) return;
  lastPersons_ = line;
  core::log::write("conversation: pictures " + line);
}

void LoggingConversationWindow::update(fight::Owner& owner) {
  if (!owner.ownerMessage.empty()) update(owner.ownerMessage);
}

void LoggingConversationWindow::flush() {
  for (std::string& text : pending_) {
    if (text.empty()) continue;
    core::log::write("conversation: " + text);
    written_.push_back(std::move(text));
  }
  pending_.clear();
  // A few of the latest are enough: only the scenes running side by side carry on.
  if (written_.size() > 4) written_.erase(written_.begin(), written_.end() - 4);
}

ConversationWindowFp* conversationWindowOf(fight::Facilitator* facilitator) {
  if (facilitator == nullptr) return nullptr;
  if (auto* window = dynamic_cast<ConversationWindowFp*>(facilitator->fightPage)) return window;
  auto* manager = dynamic_cast<EventManager*>(facilitator->eventManager.get());
  return manager ? &manager->conversationStandIn() : nullptr;
}

OwnerConversationWindow* ownerConversationWindowOf(fight::Facilitator* facilitator) {
  if (facilitator == nullptr) return nullptr;
  if (auto* window = dynamic_cast<OwnerConversationWindow*>(facilitator->fightPage)) return window;
  auto* manager = dynamic_cast<EventManager*>(facilitator->eventManager.get());
  return manager ? &manager->conversationStandIn() : nullptr;
}

// ---------------------------------------------------------------- the manager

EventManager::EventManager(fight::Facilitator& facilitator, FightSettlement* settlement)
    : settlement_(settlement) {
  this->facilitator = &facilitator;
  children_ = {&eventRequests, &eventResponses};
  // A fight's scenes hold a handful of requests and responses at a time: room for them from
  // the start, so that the lists' first changes need no memory.
  eventRequests.reserve(8);
  eventResponses.reserve(8);
  joining_.reserve(8);
}

EventManager::~EventManager() = default;

void EventManager::runAndRunChildren() {
  walking_ = true;
  Tree::TreeRunnerEx::runAndRunChildrenCommon(*this);
  walking_ = false;
  for (auto& request : joining_) eventRequests.list().push_back(std::move(request));
  joining_.clear();
  ++frame;
}

void EventManager::append(std::shared_ptr<fight::EventRequest> request) {
  if (!request) return;
  request->setEventManagerRecursive(this);
  if (walking_) {
    joining_.push_back(std::move(request));
  } else {
    eventRequests.list().push_back(std::move(request));
  }
}

EventManager& EventManager::registRequests(std::span<const std::shared_ptr<fight::EventRequest>> requests) {
  // Every request knows its manager before any of them is in the list.
  for (const auto& request : requests)
    if (request) request->setEventManagerRecursive(this);
  for (const auto& request : requests) append(request);
  return *this;
}

void EventManager::registRequests(std::shared_ptr<fight::EventRequest> request) {
  append(std::move(request));
}

EventManager& EventManager::registResponses(std::span<const std::shared_ptr<EventResponse>> responses) {
  for (const auto& response : responses)
    if (response) eventResponses.list().push_back(response);
  return *this;
}

void EventManager::registFightEnd(fight::Facilitator& facilitator, const fight::WinOrLose& winOrLose) {
  append(std::make_shared<FightEnd>(facilitator, winOrLose));
}

void EventManager::registOwnerReachToDst(fight::Owner& owner) {
  eventResponses.list().push_back(std::make_shared<OwnerReachToDst>(&owner));
}

bool EventManager::ownerReachToDstPosted(const fight::Owner& owner) const {
  const auto& responses = eventResponses.list();
  return std::any_of(responses.begin(), responses.end(), [&owner](const auto& response) {
    const auto* reached = dynamic_cast<const OwnerReachToDst*>(response.get());
    return reached && reached->owner == &owner;
  });
}

fight::Fight* EventManager::fight() const {
  return facilitator ? facilitator->fight.get() : nullptr;
}

fight::TransactionParam& EventManager::tx() const {
  return facilitator->transactionParam;
}

}  // namespace course
