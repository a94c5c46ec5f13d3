#pragma once
// SkillEditPage: the skill edit screen of the selected character. Left, the 24 skill slots
// (normal moves, then specials; A side, then B side) with what each holds; right, the learned
// skills, with the chosen one's text and why it may not go into the chosen slot. Its buttons:
//
//   use       sets the chosen skill on the chosen slot, only when judged TTTT_ALL_OK and the
//             skill has a branch for the slot's alias
//   take off  removes the slot's entry from the set-skill map
//   auto      asks first; yes runs the automatic setter on the character, refreshes the page and
//             asks for a local save
//
// A skill's text is its assist text at the character's skill level when it has one, else its
// power on the slot. A frame of this page with nothing pressed allocates nothing.
#include <array>
#include <cstdint>
#include <string>

#include "ui/framework/kelvane_page.h"

namespace actions {
class Skill;
class SkillBadgeAutoSetter;
class SkillLibrary;
class SkillSetDisableType;
}  // namespace actions
namespace fight {
class ActionAlias;
class ActionType;
}  // namespace fight
namespace plat {
class BuiltScene;
class ButtonWidget;
class ImageWidget;
class Scene;
class SceneObject;
class TextGraphic;
class TextWidget;
}  // namespace plat
namespace player {
class UserPerson;
}

namespace Pages {

class LayoutTable;

class SkillEditPage final : public KelvanePage {
 public:
  static constexpr int kSlots = 24;
  static constexpr int kSkillCells = 18;
  struct Slot {
    const fight::ActionType* type;
    const fight::ActionAlias* alias;
    const char* label;  // "A", "DA" ... "FB"
  };
  static const std::array<Slot, kSlots>& slots();

  struct Widgets {
    plat::TextWidget* name = nullptr;
    plat::TextWidget* cost = nullptr;
    std::array<plat::ImageWidget*, kSlots> slotFaces{};
    std::array<plat::TextWidget*, kSlots> slotTexts{};
    std::array<plat::SceneObject*, kSkillCells> skillCells{};
    std::array<plat::ImageWidget*, kSkillCells> skillFaces{};
    std::array<plat::TextWidget*, kSkillCells> skillTexts{};
    plat::TextWidget* skillName = nullptr;
    plat::TextGraphic* skillText = nullptr;
    plat::TextWidget* reason = nullptr;
    plat::SceneObject* autoSetConfirm = nullptr;
  };

  static void layout(LayoutTable& t);
  // Lays the page out in the scene, makes the page on its object and hands the object to the page
  // manager.
  static SkillEditPage& build(plat::Scene& scene, ViewManager& vm);

  explicit SkillEditPage(Widgets w) : w(w) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  // ------------------------------------------------------------ the rules, over a character
  // Sets the skill on the slot when it may go there; the judgement either way.
  static const actions::SkillSetDisableType& setSkill(player::UserPerson& ups,
                                                      const actions::SkillLibrary& skills, const Slot& slot,
                                                      const actions::Skill& skill);
  // Whether the slot held a skill.
  static bool takeOff(player::UserPerson& ups, const Slot& slot);
  static void autoSet(player::UserPerson& ups, actions::SkillBadgeAutoSetter& setter);
  // What the page shows of the skill on the slot at the character's level.
  static std::string skillText(player::UserPerson& ups, const actions::Skill& skill, const Slot& slot);
  // The reason shown when the skill may not go on the slot; empty when it may.
  static std::string reasonText(const actions::SkillSetDisableType& type);

  // ------------------------------------------------------------ the player's taps
  void onClickSlot(int i);
  void onClickSkill(int i);
  void use();
  void takeOffSelected();
  void openAutoSet();
  void execAutoSet();
  void closeAutoSet();

  int selectedSlot() const { return slot_; }
  const actions::Skill* selectedSkill() const { return skill_; }

  Widgets w;

 private:
  void refresh();
  int slot_ = 0;
  const actions::Skill* skill_ = nullptr;
  std::array<const actions::Skill*, kSkillCells> listed_{};
};

}  // namespace Pages
