#pragma once
// TutorialManager: the tutorial navigator, one component over every page (its object is none of
// the page manager's, so page changes leave it alone) that works until the tutorial has ended.
// It counts frames, not time. Each frame, once the boot has loaded its menu data:
//
//   1. the last phase: one remote-and-local save (the save manager's own copy of that counter
//      is raised), the window and task bar hidden, its object switched off; nothing more runs
//   2. the phase's action on the running fight (one that throws is logged and skipped)
//   3. the window shows while a page of the phase is left; the character and bubble while that
//      page has text; the task bar (blinking) while no page is left and the phase has a task
//   4. typing: a page that has just begun (its raw text differs from the last one's) counts its
//      "#" pauses (4 frames each) and opens the pop-ups it names; every third frame the bubble
//      shows one more character
//   5. with no page left, the phase's condition; when it holds the user moves to the next phase,
//      the page position restarts, and the story flag TUTORIALSTAGE_NOTCLEARED is done before
//      PHASE_51_GO_POWERUP and undone from it on (the tutorial course needs the flag); reaching
//      PHASE_51_GO_POWERUP (the course cleared, on its result page) also asks for a local save
//   6. the page clock: a wait counts down and turns the page when it reaches 0 (an open pop-up
//      holds the wait at 10, so the page turns 9 frames after the pop-up was last seen open);
//      with no wait the typing advances
//
// A tap on the bubble completes the page, a second one turns it. A pop-up closes on its click
// only from its page's 15th frame. The page position lives here only: after a restart the
// current phase's pages show again from the first.
//
// A frame that only waits (a page fully shown, or the task bar up) allocates nothing: the page's
// display text, the bubble's text and the task bar's filled-in text are written only when they
// change.
#include <array>
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "ui/home/navigator_placement.h"
#include "ui/home/tutorials.h"

namespace actions {
class Skill;
}
namespace fight {
class ActionAlias;
class Facilitator;
class Owner;
}  // namespace fight
namespace net {
class SaveManager;
}
namespace plat {
class ButtonWidget;
class ImageWidget;
class SceneObject;
class TextGraphic;
class TextWidget;
}  // namespace plat
namespace player {
class TutorialPhase;
class User;
}  // namespace player
namespace sys {
class Lstring;
}

namespace Pages {

class PageSystem;
class ViewManager;
class ViewParam;
struct TutorialPhaseRow;

// The running fights the navigator looks into, by the id the screens hand over.
class TutorialFights {
 public:
  virtual ~TutorialFights() = default;
  // Null when none is registered under the id.
  virtual fight::Facilitator* facilitatorOf(std::int32_t fid) = 0;
};

class TutorialManager final : public plat::Component {
 public:
  static constexpr std::int32_t MESSAGE_FRAME = 3;
  static constexpr std::int32_t kFramesPerPause = 4;
  static constexpr std::int32_t kPopupHoldFrames = 10;
  static constexpr std::int32_t kPopupCloseableFrom = 15;
  static constexpr std::int32_t kCompletePage = 1000000;
  static constexpr const char* kActionFailed = "チュートリアルタスクの実行に失敗";

  // ------------------------------------------------------------ set by the scene
  ViewManager* viewManager = nullptr;
  TutorialFights* fights = nullptr;
  net::SaveManager* saveManager = nullptr;
  plat::SceneObject* navyWindow = nullptr;
  plat::SceneObject* navyAndBubble = nullptr;
  plat::SceneObject* popupNavy = nullptr;
  // A rich-text widget shows its "<br>" as line breaks.
  plat::TextGraphic* navyMessage = nullptr;
  // pop01 .. pop06.
  std::array<plat::ButtonWidget*, 6> pops{};
  plat::ImageWidget* taskBarImage = nullptr;
  plat::TextWidget* taskBarText = nullptr;

  // ------------------------------------------------------------ state
  std::int32_t navyMessageFrame = 0;
  std::int32_t navyMessagePageIndex = 0;
  std::string formerText;
  std::int32_t waitCount = 0;
  std::int32_t sameMessageFrame = 0;
  bool phaseChanged = false;

  // ------------------------------------------------------------ read through
  ViewParam* viewParam() const;
  PageSystem* ZORQ() const;
  player::User* user() const;
  fight::Facilitator* facilitator() const;
  fight::Owner* playerOwner() const;
  const fight::ActionAlias* playerActionAlias() const;
  // PHASE_00 without a user.
  const player::TutorialPhase* currentPhase() const;
  void setCurrentPhase(const player::TutorialPhase* phase);
  const TutorialPhaseRow& currentRow() const;
  bool navyMessagePageIndexIsValid() const;
  bool navyMessageOfPageEnd();
  TutorialTextContext textContext() const;
  // The current page's text once filled in (empty with no valid page).
  const std::string& displayText();

  // ------------------------------------------------------------ operations
  void onClickSpeechBubble();
  void pageNext();
  std::int32_t nowMessageIndex();
  void onMessageChangedAction();

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void setTaskBarShown(bool shown);
  // Moves the bubble and the task bar off the buttons of the page beneath (navigator_placement.h).
  void place(bool bubble, bool task);
  void typePrefix(std::int32_t units);
  const std::string& convertedTaskText();

  // The display text and its length, for the raw text they were made of.
  const std::string* displayOf_ = nullptr;
  std::string display_;
  std::int32_t displayLength_ = 0;
  // The bubble's shown length; -1: unknown.
  std::int32_t shownLength_ = -1;
  std::string typed_;
  const std::string* taskOf_ = nullptr;
  std::string task_;
  bool ended_ = false;

  // Where the bubble and the task bar stand: their rectangles as the scene lays them out, and
  // the page and frame they were last placed for.
  NavigatorPlacement placement_;
  std::array<plat::Rect, 2> bubbleBoxes_{};
  plat::Rect bubbleHome_{};
  std::array<plat::Rect, 2> taskBoxes_{};
  plat::Rect taskImageHome_{};
  plat::Rect taskTextHome_{};
  bool homesKnown_ = false;
  const void* placedFor_ = nullptr;
  double placedSignature_ = -1;
  bool placedBubble_ = false;
  std::int32_t placeFrame_ = 0;

  // A lesson belongs to the page it began on: a player who leaves that page leaves the lesson
  // too, and the phase's task bar takes its place. Pages the player only passes through (the
  // logo, the title, the loadings) hold no lesson, so a returning player meets it where it leads.
  const player::TutorialPhase* lessonPhase_ = nullptr;
  const void* lessonPage_ = nullptr;
  // Sets the lesson aside when the page under it is not its own; true when it did.
  bool leaveWithItsPage(const player::TutorialPhase* phase);
};

}  // namespace Pages
