#pragma once
// Badge: one of the 27 badge objects. The badge library builds each once at
// boot and is their only source: owned boxes and worn lists hold pointers to
// these shared objects, so two badges are the same badge exactly when they
// are the same object.
//
// A badge acts on a target through useBy. Every badge of the table targets a
// person (BadgeForUserPerson): a status-up badge adds its values to the
// person's badge effect, a flag badge does nothing (the code concerned asks
// whether it is worn), a move-change badge sets skills into the effect's skill
// map (move_change_badge.h).
//
// The boards (matrix_3_3, array_9) and key_to_badge are caches of one boot,
// kept in its per-boot state (core/per_boot.h) rather than in statics.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "actions/skills/user_person_if.h"
#include "core/class_answer.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/status_pack.h"
#include "system/lstring.h"

namespace render {
class BadgeImageAssets;
class Scr;
}  // namespace render
namespace fight {
class Owner;
}

namespace actions {

class BadgeLibrary;

class Badge {
 public:
  using Board = std::array<std::array<const Badge*, 3>, 3>;
  using Array9 = std::array<const Badge*, 9>;

  // images: the badge image catalogue; null leaves the badge without an icon.
  Badge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key, sys::Lstring name,
        sys::Lstring text, std::int32_t cost);
  virtual ~Badge() = default;
  Badge(const Badge&) = delete;
  Badge& operator=(const Badge&) = delete;

  const fight::BadgeLibraryKey& key() const { return *key_; }
  const sys::Lstring& name() const { return name_; }
  const sys::Lstring& text() const { return text_; }
  std::int32_t cost() const { return cost_; }
  // The icon; null when the catalogue has none of the key, the group or "empty".
  const render::Scr* scr() const { return scr_; }

  // The key's name in lower case (hp_up), and its group's (power_up).
  std::string iconNameOfBadge() const;
  std::string iconNameOfBadgeGroup() const;

  // Runs the badge's effect on what the target answers for the badge's
  // target class; false (and nothing done) when it answers nothing.
  virtual bool useBy(UserPersonIF& userPerson) const = 0;
  virtual bool useBy(fight::Owner& owner) const = 0;

  // The badge of a board cell, from a dictionary filled on the first call of
  // the boot with the library's badges at that moment and never refreshed.
  static const Badge* key_to_badge(const fight::BadgeKey& badgeKey, const BadgeLibrary& library);
  // The group's board ([i][j] is the cell BadgePart::matrix_3_3()[i][j]) and
  // the same nine badges row by row; built on the first call per group.
  static const Board& matrix_3_3(const fight::BadgeGroup* group, const BadgeLibrary& library);
  static const Array9& array_9(const fight::BadgeGroup* group, const BadgeLibrary& library);

 private:
  const fight::BadgeLibraryKey* key_;
  sys::Lstring name_;
  sys::Lstring text_;
  std::int32_t cost_;
  const render::Scr* scr_ = nullptr;
};

// A badge acting on a TARGET, which the holder is asked for (asClassOf).
template <class TARGET>
class BadgeHub : public Badge {
 public:
  using Affection = std::function<void(TARGET&)>;

  BadgeHub(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key, sys::Lstring name,
           sys::Lstring text, Affection affection, std::int32_t cost)
      : Badge(images, key, std::move(name), std::move(text), cost),
        affection(std::move(affection)),
        targetClass(&typeid(TARGET)) {}

  bool useBy(UserPersonIF& userPerson) const override { return useOn(askPerson(userPerson)); }
  // Nothing in the game calls this form; a fighter passes the question on to
  // its person.
  bool useBy(fight::Owner& owner) const override { return useOn(askOwner(owner)); }

  Affection affection;
  const std::type_info* targetClass;

 private:
  bool useOn(const core::ClassAnswer& answer) const {
    TARGET* target = answer.template as<TARGET>();
    if (!target) return false;
    if (affection) affection(*target);
    return true;
  }
  core::ClassAnswer askPerson(UserPersonIF& person) const;
  core::ClassAnswer askOwner(fight::Owner& owner) const;
};

using BadgeForUserPerson = BadgeHub<UserPersonIF>;

// Adds statusAdds into the wearer's badge effect.
class StatusUpBadge final : public BadgeForUserPerson {
 public:
  StatusUpBadge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key, sys::Lstring name,
                sys::Lstring text, fight::StatusPack statusAdds, std::int32_t cost);
  // The pairs packed first (StatusPack::pack).
  StatusUpBadge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key, sys::Lstring name,
                sys::Lstring text, std::int32_t cost, std::span<const fight::StatusAndValue> pairs);

  fight::StatusPack statusAdds;
};

// Does nothing when used; whether it is worn is what counts.
class FlagBadge final : public BadgeForUserPerson {
 public:
  FlagBadge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key, sys::Lstring name,
            sys::Lstring text, std::int32_t cost);
};

}  // namespace actions
