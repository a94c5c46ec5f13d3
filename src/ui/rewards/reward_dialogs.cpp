/*
 * Words the reward notices and runs the three dialogs that show them: new characters, learned
 * skills and challenge prizes. The dialogs work through lists in the shared view param: pageUpdate
 * draws the front entry, and onClose removes it and either draws the next or closes the dialog.
 * The front entry therefore has to stay in its list while it is on screen. After their last entry
 * the skill and prize dialogs hand control back to the result page through onNext. The character
 * and skill dialogs also leave a plain sentence in tweetMessage.
 */
#include "ui/rewards/reward_dialogs.h"

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library_key.h"
#include "core/composite_format.h"
#include "core/exceptions.h"
#include "fight/catalog/rarity.h"
#include "fight/catalog/star_ranks.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {
std::string personName(const player::SkillLearnDialogData& d) {
  return d.person ? d.person->nameLocalized.loc() : std::string();
}
std::string skillName(const player::SkillLearnDialogData& d) {
  return d.skill ? d.skill->name.loc() : std::string();
}
// Looks the character up in the user's box and throws when the user, the key or the entry is
// missing, so a character has to be in the box before its notice is drawn.
const player::AllyPerson& ownedOrThrow(const player::User* user, const player::PersonLibraryKey* key) {
  const player::AllyPerson* ups = user && key ? user->characterBox.get(*key) : nullptr;
  if (!ups)
    throw core::IllegalStateException("the new character must be owned: " +
                                      std::string(key ? key->name() : "null"));
  return *ups;
}
}  // namespace

// ---------------------------------------------------------------- SkillLearnTexts
std::string SkillLearnTexts::title(const player::SkillLearnDialogData& d) {
  // A starting level of 0 means the skill is new: 0 to 1 reads as learned, 2 to 3 as a level
  // gained.
  const sys::Lstring t =
      d.fromSkillLv == 0
          ? sys::Lstring("{0} は<br><color=#FA0>「{1}」</color><br>を覚えました！",
                         "{0} learned <br><color=#FA0>'{1}'</color>!")
          : sys::Lstring("{0} は<br><color=#FA0>「{1}」</color>の<br>スキルレベルが上がりました！",
                         "{0} has increased<br>the skill level of<br><color=#FA0>'{1}'</color>!");
  return core::format(t.loc(), personName(d), skillName(d));
}

std::string SkillLearnTexts::titleForTweet(const player::SkillLearnDialogData& d) {
  // The same choice as in title, but without line breaks or colour marks, as the text leaves the
  // dialog.
  const sys::Lstring t = d.fromSkillLv == 0
                             ? sys::Lstring("{0} は「{1}」を覚えました！", "{0} learned '{1}'!")
                             : sys::Lstring("{0} は「{1}」のスキルレベルが上がりました！",
                                            "{0} has increased the skill level of'{1}'!");
  return core::format(t.loc(), personName(d), skillName(d));
}

std::string SkillLearnTexts::skillLevel(const player::SkillLearnDialogData& d) {
  std::string s = sys::Lstring("スキルレベル: ", "Skill Level: ").loc();
  // From 2 to 3 gives "Skill Level: 2 → 3" with the 3 coloured; a new skill has no old level and
  // shows just the coloured one.
  if (d.fromSkillLv > 0) s += core::format("{0} → ", d.fromSkillLv);
  return s + core::format("<color=#FAA>{0}</color>", d.toSkillLv);
}

std::string SkillLearnTexts::skillPower(const player::SkillLearnDialogData& d) {
  if (!d.skill || !d.skill->key) return {};
  // A skill with its own text per level shows that in place of a power figure, without the label
  // and without needing a person.
  if (auto perLevel = d.skill->key->assistSkillTextBySkillLevel) {
    std::string s;
    if (d.fromSkillLv > 0) s += core::format("{0} → ", perLevel(d.fromSkillLv));
    return s + core::format("<color=#FAA>{0}</color>", perLevel(d.toSkillLv));
  }
  std::string s = sys::Lstring("技威力: ", "Power: ").loc();
  const fight::PersonElements* elements = d.person;
  // Power is worked out from the person's elements, so without a person only the label is
  // returned.
  if (!elements) return s;
  const fight::ActionAlias* a = &actions::FighterActionAlias::A;
  // Both figures use the same action and the same person, so they differ by skill level alone.
  if (d.fromSkillLv > 0) s += core::format("{0} → ", d.skill->powerText(a, d.fromSkillLv, *elements));
  return s + core::format("<color=#FAA>{0}</color>", d.skill->powerText(a, d.toSkillLv, *elements));
}

// ---------------------------------------------------------------- PersonGetDialog
std::vector<KelvanePage::Handler> PersonGetDialog::handlers() {
  return {{"onClose", [this] { onClose(); }}};
}

void PersonGetDialog::pageUpdate() {
  if (!viewParam) return;
  ViewParam& vp = *viewParam;
  // Cleared before anything can return or throw, so an earlier notice's message does not linger.
  vp.tweetMessage = std::string();
  const player::PersonLibraryKey* key = nullptr;
  // Outside the fight result one character is named directly; after a fight the front of the list
  // is shown, and an empty list closes the dialog.
  if (vp.personGetDialogIsNotCalledFightResult) {
    key = vp.personGetDialogPerson;
  } else {
    if (vp.personGetList.empty()) {
      routes_.closePersonGetDialog();
      return;
    }
    key = vp.personGetList.front();
  }
  // A null key throws here, which is why the next line can use key without a test.
  const player::AllyPerson& ups = ownedOrThrow(user(), key);
  const std::string name = ups.person ? ups.person->nameLocalized.loc() : std::string(key->name());
  if (personName) personName->setText(name);
  if (personImage) personImage->setSprite(ups.person ? ups.person->pinupSprite() : std::string());
  const std::string stars = fight::StarRanks::toStarRankString(ups.starRank, true);
  // Star rank 1 is worded as a character newly available, a higher one as a rank reached.
  if (personGetText) {
    personGetText->setText(
        ups.starRank == 1
            ? sys::Lstring("が使えるように <br>なりました！", "is now available!").loc()
            : core::format(
                  sys::Lstring("スターランク {0} <br>になりました！", "star rank <br>is now {0}").loc(),
                  stars));
  }
  vp.tweetMessage =
      ups.starRank == 1
          ? core::format(sys::Lstring("{0} が使えるようになりました！", "{0} is now available!").loc(), name)
          : core::format(
                sys::Lstring("{0} のスターランクが {1} になりました！", "{0}'s star rank is now {1}").loc(),
                name, stars);
  componentLoaded = true;
}

void PersonGetDialog::onClose() {
  if (!viewParam) return;
  ViewParam& vp = *viewParam;
  // Waiting skill notices go first. The character list is not touched on this path: its front
  // entry stays until an onClose finds the skill queue empty.
  if (!vp.skillLearnDialogDataQueueList.empty()) {
    routes_.openSkillLearnDialog();
    return;
  }
  // With two characters, the first close removes one and draws the other, and the second empties
  // the list and closes the dialog. A directly named character leaves the list alone.
  if (!vp.personGetDialogIsNotCalledFightResult) {
    if (!vp.personGetList.empty()) vp.personGetList.erase(vp.personGetList.begin());
    if (!vp.personGetList.empty()) {
      pageUpdate();
      return;
    }
  }
  routes_.closePersonGetDialog();
}

// ---------------------------------------------------------------- SkillLearnDialog
std::vector<KelvanePage::Handler> SkillLearnDialog::handlers() {
  return {{"onClose", [this] { onClose(); }}};
}

void SkillLearnDialog::pageUpdate() {
  if (!viewParam) return;
  ViewParam& vp = *viewParam;
  if (vp.skillLearnDialogDataQueueList.empty()) {
    routes_.closeSkillLearnDialog();
    return;
  }
  vp.tweetMessage = std::string();
  // A reference into the queue, so nothing may remove the front entry before this update ends.
  const player::SkillLearnDialogData& d = vp.skillLearnDialogDataQueueList.front();
  const player::User* u = user();
  if (w.upsPrefab && d.person && u) w.upsPrefab->bindUps(u->characterBox.get(*d.person->key));
  if (w.title) w.title->setText(SkillLearnTexts::title(d));
  if (w.skillLevel) w.skillLevel->setText(SkillLearnTexts::skillLevel(d));
  if (w.skillPower) w.skillPower->setText(SkillLearnTexts::skillPower(d));
  if (w.rarityText && d.skill && d.skill->key && d.skill->key->rarity) {
    const fight::Rarity& r = *d.skill->key->rarity;
    w.rarityText->setText(std::string(r.text));
    w.rarityText->setColor(plat::Color{r.color.r, r.color.g, r.color.b, r.color.a});
  }
  vp.tweetMessage = SkillLearnTexts::titleForTweet(d);
  componentLoaded = true;
}

void SkillLearnDialog::onClose() {
  if (!viewParam) return;
  auto& queue = viewParam->skillLearnDialogDataQueueList;
  // Removed before the redraw, since pageUpdate always draws the front and would show the same
  // skill again.
  if (!queue.empty()) queue.erase(queue.begin());
  if (!queue.empty()) {
    pageUpdate();
    return;
  }
  routes_.closeSkillLearnDialog();
  // The dialog is closed before the result page moves on. With that page absent or inactive,
  // closing is all that happens.
  if (fightResultPage && fightResultPage->object().active()) fightResultPage->onNext();
}

// ---------------------------------------------------------------- PrizeGetDialog
std::vector<KelvanePage::Handler> PrizeGetDialog::handlers() {
  return {{"onClose", [this] { onClose(); }}};
}

void PrizeGetDialog::pageUpdate() {
  if (!viewParam) return;
  auto& prizes = viewParam->newGetChallengePrizeList;
  // Nothing to show closes the dialog without calling onNext; the result page is moved on from
  // onClose alone.
  if (prizes.empty()) {
    routes_.closePrizeGetDialog();
    return;
  }
  // A null prize binds nothing but keeps its place in the list, so it still takes a close to get
  // past it.
  if (prizePrefab && prizes.front()) prizePrefab->bindItem(*prizes.front(), items_, user(), &routes_);
  componentLoaded = true;
}

void PrizeGetDialog::onClose() {
  if (!viewParam) return;
  auto& prizes = viewParam->newGetChallengePrizeList;
  // With three prizes, two closes redraw the dialog and the third closes it and moves the result
  // page on, whether or not that page is active.
  if (!prizes.empty()) prizes.erase(prizes.begin());
  if (!prizes.empty()) {
    pageUpdate();
    return;
  }
  routes_.closePrizeGetDialog();
  if (fightResultPage) fightResultPage->onNext();
}

}  // namespace Pages
