/*
 * Gives the user a character, or strengthens the one already owned. The receive action looks the
 * person up by key and passes it to join(), which branches on whether the character box has an
 * entry for that key. The person found at construction serves the name, description and elements.
 */
#include "player/kinds/person_join.h"

#include "actions/skills/skill_badge_auto_setter.h"
#include "fight/catalog/rarity.h"
#include "player/catalog/hand_over.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "render/image_assets.h"

namespace player {

// The key is captured by address, so it must outlive the capsule, as must the person library.
PersonJoin::PersonJoin(const ItemContext& ctx, const PersonLibraryKey& personKey)
    : FreeItem<User>(ItemKey(personKey),
                     [persons = ctx.personLibrary, k = &personKey](User& user) {
                       join(user, persons ? persons->get(k) : nullptr);
                     }),
      person(ctx.personLibrary ? ctx.personLibrary->get(&personKey) : nullptr) {
  isFieldVisible_ = false;
}

void PersonJoin::join(User& user, const Person* person) {
  if (person == nullptr) return;
  PlayerServices& ZORQ = PlayerServices::current();
  // A repeat only raises the rank, say from 3 to 4, and adds a random skill; the automatic setting
  // below is not run.
  if (AllyPerson* owned = user.characterBox.get(*person->key)) {
    owned->starRank += 1;
    owned->skillLearnRandomRPorSR(ZORQ);
    return;
  }
  // The new record is registered first and then fetched back by key, so the steps below work on
  // the entry the box holds.
  user.characterBox.regist(AllyPerson::allyPerson(&user, person));
  AllyPerson& ups = *user.characterBox.get(*person->key);
  ups.starRank = 1;
  ups.growth().exp = FIRST_EXP;
  // The level is derived from the same experience value, so the two cannot disagree.
  ups.growth().level = ups.growth().levelOfExp(FIRST_EXP);
  ups.skillInit(ZORQ);
  ups.skillLearnRandomRPorSR(ZORQ);
  // A character that has just joined shows the person-get dialog, not the skills it came with.
  if (ZORQ.handOver)
    SkillLearnDialogDatas::removePersonOf(ZORQ.handOver->skillLearnDialogDataQueue(), *person);
  // Runs last, once the starting skills and the random one have been given.
  if (ZORQ.autoSetter) ZORQ.autoSetter->execAutoSet(ups);
}

sys::Lstring PersonJoin::name() const {
  return sys::Lstring("{0}", "{0}").format(person ? person->nameLocalized : sys::Lstring());
}

sys::Lstring PersonJoin::text() const {
  return sys::Lstring(
             "{0}が使えるようになります。すでに使える場合は、スターランクが1上昇します",
             "You will be able to use {0}. If you can already use him/her, your star rank will increase "
             "by 1.")
      .format(person ? person->nameLocalized : sys::Lstring());
}

const render::Scr* PersonJoin::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.personImageAssets ? ctx.personImageAssets->get(std::string(iconName)) : nullptr;
}

std::vector<const fight::Element*> PersonJoin::elements() const {
  if (person == nullptr) return {};
  // Held in one local so that both iterators come from the same range.
  const auto e = person->elements();
  return {e.begin(), e.end()};
}

const fight::Rarity* PersonJoin::rarity() const {
  return &fight::Rarity::SRP;
}

}  // namespace player
