/*
 * Runs the tutorial frame by frame from the phase stored in the user's history. While
 * navyMessagePageIndex points inside the phase's texts, the window types that page; once the index
 * reaches the number of texts, the task bar takes over and the phase's condition is asked. Taps,
 * elapsed waits and a change of page act by moving that index or navyMessageFrame, and onUpdate
 * turns the two into what is on screen. onStart has to run first, as it builds the chain that
 * gives the next phase.
 */
#include "ui/home/tutorial_manager.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "actions/skills/skill_library.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "net/save_manager.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "player/story_flag.h"
#include "system/lstring.h"
#include "ui/framework/kelvane_gui_animation.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/home/tutorial_phases.h"

namespace Pages {
namespace {

using player::TutorialPhase;

void showIfChanged(plat::SceneObject* o, bool shown) {
  if (o && o->active() != shown) o->setActive(shown);
}

constexpr const char* kPopKeys[6] = {"POP01", "POP02", "POP03", "POP04", "POP05", "POP06"};

}  // namespace

// ---------------------------------------------------------------- read through
ViewParam* TutorialManager::viewParam() const {
  return viewManager ? viewManager->viewParam : nullptr;
}

PageSystem* TutorialManager::ZORQ() const {
  return viewManager ? viewManager->ZORQ : nullptr;
}

player::User* TutorialManager::user() const {
  ViewParam* vp = viewParam();
  return vp ? vp->user() : nullptr;
}

fight::Facilitator* TutorialManager::facilitator() const {
  ViewParam* vp = viewParam();
  return fights && vp ? fights->facilitatorOf(vp->selectedFid) : nullptr;
}

fight::Owner* TutorialManager::playerOwner() const {
  fight::Facilitator* f = facilitator();
  if (!f || !f->fight || !f->fight->worldState) return nullptr;
  fight::TeamState* team = f->fight->worldState->playerNowTeamState();
  if (!team || team->stagings.empty()) return nullptr;
  return team->stagings.front();
}

const fight::ActionAlias* TutorialManager::playerActionAlias() const {
  fight::Owner* owner = playerOwner();
  return owner ? owner->actionAlias() : nullptr;
}

const TutorialPhase* TutorialManager::currentPhase() const {
  const player::User* u = user();
  return u && u->history.currentTutorialPhase ? u->history.currentTutorialPhase : &TutorialPhase::PHASE_00;
}

void TutorialManager::setCurrentPhase(const TutorialPhase* phase) {
  if (player::User* u = user()) u->history.currentTutorialPhase = phase;
}

const TutorialPhaseRow& TutorialManager::currentRow() const {
  return TutorialPhases::row(*currentPhase());
}

// The index may equal the number of texts, which means the lesson is over: PHASE_05 has two texts,
// so 0 and 1 are pages and 2 is past the end.
bool TutorialManager::navyMessagePageIndexIsValid() const {
  return navyMessagePageIndex >= 0 &&
         static_cast<std::size_t>(navyMessagePageIndex) < currentRow().navyTexts.size();
}

bool TutorialManager::navyMessageOfPageEnd() {
  if (!navyMessagePageIndexIsValid()) return false;
  return nowMessageIndex() >= displayLength_;
}

TutorialTextContext TutorialManager::textContext() const {
  TutorialTextContext c;
  c.user = user();
  c.skills = player::PlayerServices::current().skills;
  if (ViewParam* vp = viewParam()) c.demoNavyWinOrLoseType = vp->demoNavyWinOrLoseType;
  return c;
}

// The key is the address of the raw text, not its content, so an unchanged page costs one
// comparison. The context is read only on a rebuild, which onMessageChangedAction forces by
// clearing displayOf_. The next rebuild overwrites the returned string.
const std::string& TutorialManager::displayText() {
  static const std::string none;
  if (!navyMessagePageIndexIsValid()) return none;
  const std::string& raw = currentRow().navyTexts[static_cast<std::size_t>(navyMessagePageIndex)].loc();
  if (displayOf_ != &raw) {
    display_ = Tutorials::toNavyDisplay(raw, textContext());
    displayLength_ = core::utf16Length(display_);
    displayOf_ = &raw;
  }
  return display_;
}

void TutorialManager::typePrefix(std::int32_t units) {
  // The first `units` UTF-16 units of the display text, in the reused buffer. The display text
  // is clean already (its only markup is whole "<br>"), so a cut can break a tag only at its
  // end: what toNavyDisplayAfter would leave of the cut text is the cut without a trailing
  // "<br", "<b" or "<".
  const std::string& d = displayText();
  std::size_t bytes = 0;
  std::int32_t counted = 0;
  while (bytes < d.size() && counted < units) {
    const unsigned char c = static_cast<unsigned char>(d[bytes]);
    // The lead byte gives the length in UTF-8; a byte that fits no pattern is passed over as one.
    // A three-byte character is one UTF-16 unit, a four-byte one is two. A limit that falls inside
    // a two-unit character takes it whole, so no character is split.
    const std::size_t len = c < 0x80           ? 1
                            : (c >> 5) == 0x6  ? 2
                            : (c >> 4) == 0xE  ? 3
                            : (c >> 3) == 0x1E ? 4
                                               : 1;
    counted += len == 4 ? 2 : 1;
    bytes = std::min(d.size(), bytes + len);
  }
  typed_.assign(d, 0, bytes);
  // The tails end in different letters, so at most one matches. For "a<br>b" the units 1 to 4 all
  // leave "a", and the fifth brings in the whole tag.
  for (std::string_view tail : {"<br", "<b", "<"}) {
    if (typed_.size() >= tail.size() &&
        std::string_view(typed_).substr(typed_.size() - tail.size()) == tail) {
      typed_.resize(typed_.size() - tail.size());
      break;
    }
  }
}

// ---------------------------------------------------------------- operations
std::int32_t TutorialManager::nowMessageIndex() {
  if (!navyMessagePageIndexIsValid()) return 0;
  // Called for its effect on displayLength_, which the next line needs for the current page. Frame
  // 7 gives 7 / 3 = 2 characters; after a completing tap 1000000 / 3 is cut down to the length.
  displayText();
  return std::min(navyMessageFrame / MESSAGE_FRAME, displayLength_);
}

void TutorialManager::pageNext() {
  navyMessageFrame = 0;
  navyMessagePageIndex += 1;
}

void TutorialManager::onClickSpeechBubble() {
  PageSystem* system = ZORQ();
  if (!system || !system->menuDataLoadComplete()) return;
  if (navyMessageOfPageEnd()) {
    if (navyMessagePageIndexIsValid()) pageNext();
  } else {
    // This count leaves a remainder of 1 when divided by MESSAGE_FRAME, so onUpdate writes the
    // full text once it has risen to 1000002. A tap before that already finds the page at its end
    // and turns it.
    navyMessageFrame = kCompletePage;
  }
}

void TutorialManager::onMessageChangedAction() {
  const std::string& raw = currentRow().navyTexts[static_cast<std::size_t>(navyMessagePageIndex)].loc();
  // A "#######" page waits 7 * 4 = 28 frames; a page without "#" gets 0 and is not turned by this
  // count.
  waitCount = kFramesPerPause * static_cast<std::int32_t>(std::count(raw.begin(), raw.end(), '#'));
  sameMessageFrame = 0;
  for (std::size_t i = 0; i < pops.size(); ++i)
    if (pops[i]) showIfChanged(&pops[i]->object(), raw.find(kPopKeys[i]) != std::string::npos);
  // A new page is filled in afresh: the skill, the outcome or the locale may have changed.
  displayOf_ = nullptr;
}

void TutorialManager::setTaskBarShown(bool shown) {
  if (taskBarImage) showIfChanged(&taskBarImage->object(), shown);
  if (taskBarText) showIfChanged(&taskBarText->object(), shown);
}

const std::string& TutorialManager::convertedTaskText() {
  const std::string& raw = currentRow().taskText.loc();
  if (taskOf_ != &raw) {
    const TutorialTextContext c = textContext();
    task_ = Tutorials::tutorialSpFinishReplace(Tutorials::tutorialSkillReplace(raw, c), c);
    taskOf_ = &raw;
  }
  return task_;
}

namespace {

// Where the bubble with the navigator may stand, from the scene's place (top right, over the
// middle of a page) down, then to the left; and the task bar's, from the bottom up.
constexpr NavigatorPlacement::Offset kBubblePlaces[] = {{0, 0},    {0, 176},    {-290, 0}, {-290, 176},
                                                        {-145, 0}, {-145, 176}, {0, 90},   {-290, 90}};
constexpr NavigatorPlacement::Offset kTaskBarPlaces[] = {{0, 0},    {0, -44},  {0, -88},  {0, -370},
                                                         {0, -326}, {0, -132}, {0, -176}, {0, -240}};
// How small the bubble may grow to leave the page's buttons free.
constexpr float kBubbleScales[] = {1.0f, 0.8f, 0.65f};
// How often the navigator looks again at what lies beneath it, besides at a page change.
constexpr std::int32_t kPlaceEveryFrames = 10;

plat::RectTransform* rectOf(plat::SceneObject* o) {
  return o ? o->getComponent<plat::RectTransform>() : nullptr;
}
plat::RectTransform* rectOf(plat::Component* c) {
  return c ? rectOf(&c->object()) : nullptr;
}

}  // namespace

void TutorialManager::place(bool bubble, bool task) {
  plat::RectTransform* group = rectOf(navyAndBubble);
  plat::RectTransform* image = rectOf(taskBarImage);
  plat::RectTransform* text = rectOf(taskBarText);
  // Taken on the first call, shown or not, because later calls move the rectangles: each offset is
  // added to these homes, so moves do not pile up. The return for nothing shown has to stay below.
  if (!homesKnown_) {
    if (group) {
      bubbleHome_ = group->rect;
      for (std::size_t i = 0; i < group->children().size() && i < bubbleBoxes_.size(); ++i)
        bubbleBoxes_[i] = group->children()[i]->screenRect();
    }
    if (image) taskImageHome_ = image->rect, taskBoxes_[0] = image->screenRect();
    if (text) taskTextHome_ = text->rect, taskBoxes_[1] = text->screenRect();
    homesKnown_ = true;
  }
  if (!bubble && !task) return;
  const void* page = viewManager ? static_cast<const void*>(viewManager->currentPage) : nullptr;
  // A page change passes at once, without touching the counter; on an unchanged page nine calls
  // return and the tenth looks again.
  if (page == placedFor_ && ++placeFrame_ < kPlaceEveryFrames) return;
  placeFrame_ = 0;
  placement_.gather(object().scene(), rectOf(&object()));
  // Nothing beneath has moved: the places found stand.
  const bool again =
      page == placedFor_ && placement_.signature() == placedSignature_ && bubble == placedBubble_;
  placedFor_ = page;
  placedSignature_ = placement_.signature();
  // The bubble and the task bar are not up together and only the one shown is placed, so a swap
  // between them needs a new choice even where page and signature are the same.
  placedBubble_ = bubble;
  if (again) return;
  if (bubble && group) {
    // Where no place is free the bubble grows smaller, about the screen's middle, until one is;
    // where none is free at any size, it keeps the largest size that leaves the buttons free.
    float scale = 1;
    NavigatorPlacement::Offset at{};
    float firmScale = 0;
    NavigatorPlacement::Offset firmAt{};
    bool free = false;
    for (float s : kBubbleScales) {
      std::array<plat::Rect, 2> boxes = bubbleBoxes_;
      for (plat::Rect& b : boxes) {
        // The middle stays fixed: with a width of 100 and s = 0.8 an x of 0 becomes 50 * 0.2 = 10,
        // while 50 gives 10 + 40 = 50. The boxes have to match the localScale set below, or the
        // place would be chosen for another size.
        b.x = bubbleHome_.w / 2 * (1 - s) + s * b.x;
        b.y = bubbleHome_.h / 2 * (1 - s) + s * b.y;
        b.w *= s;
        b.h *= s;
      }
      scale = s;
      at = placement_.choose(boxes, kBubblePlaces);
      if ((free = placement_.covered(boxes, at) == 0)) break;
      // The sizes run from large to small, so the first hit is the largest; 0 means none found
      // yet.
      if (firmScale == 0 && placement_.covered(boxes, at, true) == 0) firmScale = s, firmAt = at;
    }
    // With no such size either, the values of the last round stand: scale 0.65 and the place
    // chosen for it.
    if (!free && firmScale > 0) scale = firmScale, at = firmAt;
    group->localScale = plat::Scale3{scale, scale, 1};
    group->rect.x = bubbleHome_.x + at.x;
    group->rect.y = bubbleHome_.y + at.y;
  }
  if (task && image && text) {
    const NavigatorPlacement::Offset at = placement_.choose(taskBoxes_, kTaskBarPlaces);
    image->rect.y = taskImageHome_.y + at.y;
    text->rect.y = taskTextHome_.y + at.y;
  }
}

namespace {

bool passedThrough(const RPT* page) {
  return page == nullptr || page == &RPT::LOGO || page == &RPT::LOADING_TITLE || page == &RPT::TITLE ||
         page == &RPT::LOADING_TO_FIGHT || page == &RPT::LOGIN_BONUS;
}

}  // namespace

bool TutorialManager::leaveWithItsPage(const TutorialPhase* phase) {
  const RPT* page = viewManager ? viewManager->currentPage : nullptr;
  if (lessonPhase_ != phase) {
    lessonPhase_ = phase;
    lessonPage_ = nullptr;
  }
  // Asked before the page is recorded, so a loading page neither becomes the lesson's page nor
  // ends the lesson.
  if (passedThrough(page)) return false;
  if (lessonPage_ == nullptr) {
    lessonPage_ = page;
    return false;
  }
  if (lessonPage_ == page) return false;
  // The number of texts is the first invalid index, the same state as after reading all pages.
  navyMessagePageIndex = static_cast<std::int32_t>(currentRow().navyTexts.size());
  navyMessageFrame = 0;
  waitCount = 0;
  for (plat::ButtonWidget* pop : pops)
    if (pop) showIfChanged(&pop->object(), false);
  // Several phases open with the same "#######" page. Were the lesson left on that page with
  // formerText kept, the next phase's first page would not count as new, would get no wait and
  // would not turn by itself.
  formerText.clear();
  return true;
}

void TutorialManager::onStart() {
  showIfChanged(navyWindow, false);
  setTaskBarShown(false);
  if (taskBarImage) ImageFadeToggle(*this, taskBarImage).animeStartCoroutine(3.0f);
  if (taskBarText) TextMeshFadeToggle(*this, taskBarText).animeStartCoroutine(3.0f);
  TutorialPhases::createChain();
  for (plat::ButtonWidget* pop : pops) {
    if (!pop) continue;
    pop->addClickListener([this, pop] {
      if (sameMessageFrame >= kPopupCloseableFrom) pop->object().setActive(false);
    });
  }
}

void TutorialManager::onUpdate() {
  if (ended_) return;
  PageSystem* system = ZORQ();
  if (!system || !system->menuDataLoadComplete()) return;

  const TutorialPhase* phase = currentPhase();
  // Comes before the row is read, so the last phase's action and texts are not used. ended_
  // belongs to this object alone: a new one that starts in the last phase raises the save count
  // once again.
  if (phase == &TutorialPhase::PHASE_99_ALLDONE) {
    if (saveManager) saveManager->remoteAndLocalSaveCount += 1;
    showIfChanged(navyWindow, false);
    setTaskBarShown(false);
    ended_ = true;
    object().setActive(false);
    return;
  }

  const TutorialPhaseRow& row = TutorialPhases::row(*phase);
  if (row.actionWhenUpdate) {
    try {
      row.actionWhenUpdate(*this);
    } catch (const std::exception&) {
      core::log::write(kActionFailed);
    } catch (...) {
      core::log::write(kActionFailed);
    }
  }

  // Has to run before the index is tested below: it may move the index past the end, and then the
  // task bar can show in this same frame.
  if (!row.navyTexts.empty() && navyMessagePageIndexIsValid()) leaveWithItsPage(phase);
  const bool valid = navyMessagePageIndexIsValid();
  const bool showing = !row.navyTexts.empty() && valid;
  showIfChanged(navyWindow, showing);
  showIfChanged(navyAndBubble, valid && !displayText().empty());

  const bool task = !row.taskText.loc().empty() && !showing;
  setTaskBarShown(task);
  place(showing, task);
  if (task && taskBarText) {
    const std::string& text = convertedTaskText();
    taskBarText->assignText(text);
  }

  phaseChanged = false;
  if (showing) {
    const std::string& raw = row.navyTexts[static_cast<std::size_t>(navyMessagePageIndex)].loc();
    // Compared by content, so two pages in a row must not have equal raw texts: the second would
    // get neither its wait nor its pop-ups.
    if (raw != formerText) {
      onMessageChangedAction();
      const std::string& display = displayText();
      if (navyMessage) {
        navyMessage->setText(display);
        // The bubble keeps the size the scene gives it, so nothing moves while the text types.
        navyMessage->setText(std::string());
      }
      shownLength_ = 0;
      typed_.clear();
      typed_.reserve(display.size());
      formerText = raw;
    }
    if (navyMessageFrame % MESSAGE_FRAME == 0 && navyMessagePageIndexIsValid()) {
      const std::int32_t n = nowMessageIndex();
      if (n != shownLength_ && navyMessage) {
        typePrefix(n);
        navyMessage->assignText(typed_);
        shownLength_ = n;
      }
    }
  } else if (row.taskDonePred && row.taskDonePred(*this)) {
    // Reached only with no page left: an A pressed while PHASE_04 still shows its pages does not
    // complete it, unless that action is still the current one afterwards.
    const TutorialPhase* next = TutorialPhases::nextPhase(*phase);
    if (next) {
      setCurrentPhase(next);
      phaseChanged = true;
      navyMessageFrame = 0;
      navyMessagePageIndex = 0;
      if (player::User* u = user()) {
        const Story::StoryFlag flag(Story::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED);
        if (TutorialPhases::isLessThanTo(*next, TutorialPhase::PHASE_51_GO_POWERUP)) {
          ViewParam* vp = viewParam();
          u->storyFlagBox.done({flag}, vp ? vp->flagDoneMessageList() : nullptr);
        } else {
          u->storyFlagBox.undone({flag});
          // The tutorial course is cleared and closes behind the player here, on its result
          // page, after the fight's own save: saved again at once, so that a player who quits
          // on that page comes back past the course, not to a lesson only that page ends with
          // the course open to fight again.
          if (next == &TutorialPhase::PHASE_51_GO_POWERUP && viewManager) viewManager->localSaveCount += 1;
        }
      }
      taskOf_ = nullptr;
      displayOf_ = nullptr;
      if (taskBarText) taskBarText->setText(TutorialPhases::row(*next).taskText.loc());
    }
  }

  sameMessageFrame += 1;

  bool anyPop = false;
  for (plat::ButtonWidget* pop : pops) {
    if (pop && pop->object().active()) {
      waitCount = kPopupHoldFrames;
      anyPop = true;
    }
  }
  showIfChanged(popupNavy, anyPop);

  // While a wait runs navyMessageFrame stands still, so a page is either waiting or typing. A wait
  // of 28 turns the page in its 28th update, as the first lowering falls in the update that set
  // it.
  if (waitCount >= 1) {
    waitCount -= 1;
    if (waitCount == 0) pageNext();
  } else {
    navyMessageFrame += 1;
  }
}

}  // namespace Pages
