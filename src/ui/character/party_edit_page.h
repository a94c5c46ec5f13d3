#pragma once
// PartyEditPage: the player's parties, one at a time (◀ ▶ turn through them and select the one
// shown). Four member slots above, the player's characters below: tap a slot, then a character,
// and the character takes the slot (an empty slot is filled, a member is exchanged; the preview of
// an exchange is Parties::swappedMembers). The tag count (how many times the party comes on) is
// kept within 1 to 4.
//
// Every change is tested first with Party::costOk on the party it would make, and refused with
// "コストが足りません" / "Not enough cost" when it fails. A party never holds more than four
// members, nor one character twice, and keeps at least one member so that it can still fight.
#include <array>
#include <cstdint>
#include <memory>

#include "system/lstring.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class ImageWidget;
class Scene;
class SceneObject;
class TextWidget;
}  // namespace plat
namespace player {
class AllyPerson;
class Party;
class User;
}  // namespace player

namespace Pages {

class LayoutTable;

class PartyEditPage final : public KelvanePage {
 public:
  static constexpr int kMaxMembers = 4;
  static constexpr int kMinTagNum = 1;
  static constexpr int kMaxTagNum = 4;
  static constexpr int kRoster = 12;
  enum class Result { DONE, COST_NG, ALREADY_IN, OUT_OF_RANGE, LAST_MEMBER };

  struct Widgets {
    plat::TextWidget* partyName = nullptr;
    plat::TextWidget* tagNum = nullptr;
    plat::TextWidget* message = nullptr;
    std::array<plat::ImageWidget*, kMaxMembers> slotFaces{};
    std::array<plat::TextWidget*, kMaxMembers> slotTexts{};
    std::array<plat::ImageWidget*, kMaxMembers> slotPictures{};
    std::array<plat::SceneObject*, kRoster> rosterCells{};
    std::array<plat::ImageWidget*, kRoster> rosterFaces{};
    std::array<plat::TextWidget*, kRoster> rosterTexts{};
    std::array<plat::ImageWidget*, kRoster> rosterPictures{};
  };

  static void layout(LayoutTable& t);
  static PartyEditPage& build(plat::Scene& scene, ViewManager& vm);

  explicit PartyEditPage(Widgets w) : w(w) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  // ------------------------------------------------------------ the rules
  // The character into slot i: appended when the slot is past the members, else exchanged.
  static Result putMember(const player::User& user, player::Party& party, int slot,
                          std::shared_ptr<player::AllyPerson> ups);
  static Result removeMember(player::Party& party, int slot);
  static Result changeTagNum(const player::User& user, player::Party& party, std::int32_t tagNum);
  static const sys::Lstring& costMessage();

  // ------------------------------------------------------------ the player's taps
  void onClickSlot(int i);
  void onClickRoster(int i);
  void removeSelected();
  void tagUp();
  void tagDown();
  void nextParty();
  void previousParty();

  Widgets w;

 private:
  void refresh();
  void show(Result r);
  player::Party* party() const;
  int slot_ = 0;
  std::array<std::shared_ptr<player::AllyPerson>, kRoster> roster_{};
};

}  // namespace Pages
