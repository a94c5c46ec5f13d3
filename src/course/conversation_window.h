#pragma once
// The conversation window a course fight's scripted scenes write into: the
// message box under the fighters and the character pictures beside it. The
// fight screen implements both interfaces; a scene finds them on the page of
// its facilitator.
#include <string>
#include <vector>

namespace fight {
class Owner;
}
namespace player {
class PersonLibraryKey;
}
namespace render {
class PinupPosition;
}

namespace course {

class ConversationWindowFp {
 public:
  virtual ~ConversationWindowFp() = default;
  // Shows the text in the conversation message box.
  virtual void update(const std::string& message) = 0;
  // For each picture slot of the position, slot i shows person i's pin-up
  // and is visible when that key is not null; with no key list at all
  // (null), every slot of the position is hidden. The dark backdrop behind
  // conversations is visible exactly when the centre, left or right picture is.
  virtual void showOwner(const render::PinupPosition& position,
                         const std::vector<const player::PersonLibraryKey*>* personKeys) = 0;
};

class OwnerConversationWindow {
 public:
  virtual ~OwnerConversationWindow() = default;
  // The owner's own speech line changed.
  virtual void update(fight::Owner& owner) = 0;
};

}  // namespace course
