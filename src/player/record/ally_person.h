#pragma once
// AllyPerson: the player's owned character, bound to the user record that owns it: the kind the
// character box, the parties and friend data hold. One object per character, shared by all of
// them and compared by identity; its user follows it when it moves to another record (the
// settlement's merge rebinds what it moves).
//
// Experience and levels change on this very object during a fight (a lost or left fight keeps
// them); the rank exp also goes to the fight's transaction user. Each level gained draws once for
// every usable skill, in the person's list order, from the fight's random source in a fight and
// from the player's services' outside: a skill is learnt when its rarity's learn percent x the
// remote SKILL_LEARN_RATE x 0.01 is greater than the draw. No draws before the current user's
// tutorial has ended, nor for a fighter of a team that is not the player's quest or challenge
// team (a friend's character levels up without learning), and no experience at all in free
// battle.
#include <cstdint>
#include <memory>
#include <optional>

#include "player/user_holder.h"
#include "player/record/user_person.h"

namespace player {

class AllyPerson final : public UserPerson, public UserHolder {
 public:
  explicit AllyPerson(const Person* person) : UserPerson(person) {}
  // A character read from a saved document: its person follows from its saved key.
  AllyPerson() : AllyPerson(nullptr) {}
  // A new character of the person, bound to the user; not yet in the user's character box.
  static std::shared_ptr<AllyPerson> allyPerson(User* user, const Person* person);

  User* ggetUser() override { return user_; }
  // Its user's done flags; none while it is bound to no user.
  const Story::StoryFlagBox& ggetStoryFlagBox() const override;
  User* getUser() override { return user_; }
  AllyPerson& bindUser(User* user) {
    user_ = user;
    return *this;
  }
  // For the user kind its user, for the character kind (player's, fight's or equipment's) itself;
  // the owner kind is a misuse (IllegalStateException); null for anything else.
  core::ClassAnswer asClassOf(const std::type_info& targetClass) override;
  // Whether this very object is the current user's character of its person (false for a friend's
  // or a copy).
  bool isPlayerUser(const PlayerServices& ZORQ) const;

  using UserPerson::expGetAndLevelUp;
  std::int32_t expGetAndLevelUp(PlayerServices& ZORQ, double exp, fight::Owner* owner) override;
  // Raises the level while the experience allows, one skill draw per level where draws are made;
  // the levels gained.
  std::int32_t levelUp(PlayerServices& ZORQ, fight::Owner* owner);
  void lotLearnSkill(PlayerServices& ZORQ, fight::Owner* fighter);
  using UserPerson::learnSkill;
  // Nothing for a skill the person cannot use or one at level 10 already; otherwise one level up,
  // a skill-learnt notice, and for a drawn SR or SR+ skill with a primary branch a positive
  // interstitial advert.
  void learnSkill(PlayerServices& ZORQ, const actions::Skill* skill, bool plateLearn,
                  fight::Owner* fighter) override;
  // Reborn: one star more, the growth back to level 1.
  void usePowerUpStar() override;

  bool allyPersonWearsBadge(const fight::BadgeLibraryKey& key) const override { return hasBadge(key); }
  std::optional<std::int32_t> cpuBrainLevel() const override { return 50; }

 private:
  User* user_ = nullptr;
};

}  // namespace player
