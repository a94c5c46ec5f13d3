#pragma once
// FacilitatorPage: what a facilitator reads of the fight screen that created
// it: the system object, the fight's services, and the hand-over state of the
// screens before (the selected course, the chosen friend, the fight mode).
// The fight screen implements it.
#include <memory>
#include <string>

namespace render {
class BgmLibraryKey;
}
namespace sys {
class ZorqSystem;
}
namespace input {
class VirtualButtonPage;
}

namespace fight {

struct CommandGaugeChanges;
class FightContext;
class FightFriend;
class FightMode;
class Owner;

class FacilitatorPage {
 public:
  virtual ~FacilitatorPage() = default;

  virtual sys::ZorqSystem* ZORQ() = 0;
  virtual FightContext& fightContext() = 0;
  // The key of the selected course; the first course when none was chosen.
  virtual std::string selectedCourseKey() = 0;
  // The friend chosen for a quest, or null.
  virtual const FightFriend* selectedFriend() = 0;
  virtual const FightMode& fightMode() = 0;
  // Forgets the first remembered boss, so that the screen redraws its gauge.
  virtual void forgetFirstFormerBoss() {}
  // The screen's touch buttons for the on-screen controller; empty for a screen without them.
  virtual std::weak_ptr<input::VirtualButtonPage> virtualButtonPage() { return {}; }
  // Queues a redraw of the owner's command gauge icons whose display level
  // changed; never called with no change.
  virtual void commandGaugeUpdate(Owner& /*owner*/, const CommandGaugeChanges& /*changes*/) {}
  // Switches the fight's music (the screen's audio manager: a key without a
  // clip does nothing, the playing clip only changes its volume, another
  // fades the current one out first). A screen without music ignores it.
  virtual void playBgm(const render::BgmLibraryKey& key, double volumeRate, double fadeSpeedRate) {
    (void)key, (void)volumeRate, (void)fadeSpeedRate;
  }
  // The minor enemies on stage changed: the screen refreshes their display.
  virtual void zakoChanged() {}
  // The quest's continue offer after the player side's defeat.
  virtual void showContinueWindow() {}
};

}  // namespace fight
