/*
 * Shows the lottery held in ViewParam and makes a draw on a click. pageUpdate fills the title, the
 * price and the rates, while onClickDraw runs LotteryDraw::draw, keeps its result in last and
 * fills the result widgets itself. The rates come from the same rateTable that the draw uses, so
 * what is shown follows the real odds. Widgets and services may be null and are tested before use.
 */
#include "ui/lottery/lottery_page.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "fight/catalog/rarity.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/item_key.h"
#include "player/catalog/person.h"
#include "player/catalog/rule_random.h"
#include "player/items/item.h"
#include "player/kinds/person_join.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

namespace {
// The kind of a rate group as the rates list names it.
L kindOf(const player::ItemLotRateGroup& g) {
  // pageUpdate groups rows by the text returned here, so sort values that share a label, such as 6
  // and 7, are summed into one line of the rates list.
  switch (g.typeSortValue) {
    case 0:
      return L("キャラクター", "Characters");
    case 1:
      return L("スキル", "Skills");
    case 2:
      return L("バッジ", "Badges");
    case 3:
      return L("転生の星", "Reborn stars");
    case 4:
      return L("くじチケット", "Lottery tickets");
    case 6:
    case 7:
      return L("プラス", "Plus jewels");
    case 8:
      return L("経験値", "Exp foods");
    case 9:
      return L("コイン", "Coins");
    default:
      return L("その他", "Others");
  }
}
}  // namespace

const RPT* LotteryPage::pageType() const {
  return &RPT::LOTTERY;
}

void LotteryPage::layout(LayoutTable& t) {
  t.page("lottery");
  t.text("lotteryTitle", "lottery", {20, 46, 860, 36}, {}, 28, kGold);
  t.text("lotteryPrice", "lottery", {20, 84, 860, 26}, {}, 18, kPale);
  t.panel("lotteryRatesPanel", "lottery", {30, 118, 400, 230});
  // Positions are relative to the parent panel: this one stands at 30, 118 and is 400 by 230, and
  // the list below ends at 36 + 186 = 222 inside it.
  t.text("lotteryRatesTitle", "lotteryRatesPanel", {10, 6, 380, 26}, L("出現率", "Rates"), 18, kGold);
  t.richText("lotteryRates", "lotteryRatesPanel", {14, 36, 376, 186}, 16);
  t.button("lotteryDraw", "lottery", {470, 118, 400, 70}, L("くじを引く", "Draw"), "onClickDraw", 26,
           {0.65f, 0.35f, 0.55f, 0.95f});
  t.text("lotteryMessage", "lottery", {470, 192, 400, 30}, {}, 17, kRed);
  t.panel("lotteryResult", "lottery", {470, 226, 400, 222}, {0.2f, 0.18f, 0.3f, 0.97f});
  t.panel("lotteryResultPinup", "lotteryResult", {10, 10, 130, 200}, {0.4f, 0.4f, 0.5f, 0.6f});
  t.text("lotteryResultRarity", "lotteryResult", {150, 16, 240, 34}, {}, 26, kGold);
  t.text("lotteryResultName", "lotteryResult", {150, 60, 240, 60}, {}, 20);
  t.text("lotteryResultWhere", "lotteryResult", {150, 130, 240, 70}, {}, 16, kPale);
}

LotteryPage& LotteryPage::build(plat::Scene& scene, ViewManager& vm, const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.title = widget<plat::TextWidget>(built, "lotteryTitle");
  w.price = widget<plat::TextWidget>(built, "lotteryPrice");
  w.rates = widget<plat::RichTextWidget>(built, "lotteryRates");
  w.message = widget<plat::TextWidget>(built, "lotteryMessage");
  w.result = built.find("lotteryResult");
  w.resultName = widget<plat::TextWidget>(built, "lotteryResultName");
  w.resultRarity = widget<plat::TextWidget>(built, "lotteryResultRarity");
  w.resultWhere = widget<plat::TextWidget>(built, "lotteryResultWhere");
  w.resultPinup = widget<plat::ImageWidget>(built, "lotteryResultPinup");
  // Used below without a null test, so layout must keep a page named lottery.
  plat::SceneObject* root = built.find("lottery");
  auto& page = root->addComponent<LotteryPage>(w, services);
  bindPageScene(built, vm);
  vm.setObject(PageObject::lottery, root);
  return page;
}

std::vector<KelvanePage::Handler> LotteryPage::handlers() {
  // The name must match the one layout gives to the draw button.
  return {{"onClickDraw", [this] { onClickDraw(); }}};
}

const LotteryType* LotteryPage::lotteryType() const {
  // Null when there is no view param, when no lottery is set, or when the stored object is not a
  // LotteryType; both callers test for it.
  return viewParam ? dynamic_cast<const LotteryType*>(viewParam->lotteryType) : nullptr;
}

void LotteryPage::pageUpdate() {
  const LotteryType* type = lotteryType();
  const player::User* u = user();
  if (w.title) w.title->setText(type ? type->title().loc() : std::string());
  if (w.price && type && u)
    w.price->setText(L("1回 {0} (所持: {1})", "One draw: {0} (held: {1})")
                         .format(type->priceText(), type->held(u->asset))
                         .loc());
  if (w.rates && type && s.lots) {
    // The table's shares summed by kind, in the order the kinds first come.
    std::vector<std::pair<std::string, double>> kinds;
    // rateTable returns by value, and the loop keeps that temporary alive until it ends.
    for (const auto& [item, percent] : s.lots->rateTable(*type)) {
      const player::ItemLotRateGroup* g = item->key().itemLotRateGroup();
      // An item whose key has no rate group is still counted, under a question mark, so the sum
      // covers the whole table.
      const std::string kind = g ? kindOf(*g).loc() : std::string("?");
      // A linear search over a vector keeps the kinds in the order they first come; a map would
      // sort them by label.
      auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
      if (it == kinds.end())
        kinds.emplace_back(kind, percent);
      else
        it->second += percent;
    }
    // Each figure is a share of the sum, as in pick. A boosted table with 90 for characters and 30
    // for skills sums to 120 and shows 75.0% and 25.0%. A sum of 0 shows 0.0% instead of dividing
    // by it.
    double sum = 0;
    for (const auto& k : kinds) sum += k.second;
    std::string text;
    for (const auto& [kind, percent] : kinds) {
      char figure[32];
      std::snprintf(figure, sizeof figure, "%.1f%%", sum > 0 ? percent * 100 / sum : 0.0);
      text += kind + "  " + figure + "<br>";
    }
    if (type->boostElement)
      text += L("<color=#FA0>{0}属性のキャラクターとスキルは2倍</color>",
                "<color=#FA0>{0} characters and skills: twice</color>")
                  .format(type->boostElement->lname())
                  .loc();
    w.rates->setText(text);
  }
  // last outlives a single update, so the panel of an earlier successful draw stays up when the
  // page is refreshed.
  if (w.result) w.result->setActive(last.outcome == LotteryResult::Outcome::DRAWN && last.item);
  if (w.message) w.message->setText("");
}

void LotteryPage::onClickDraw() {
  const LotteryType* type = lotteryType();
  player::User* u = user();
  // The page's own random source goes first; the current PlayerServices supply one when it is not
  // set.
  player::RuleRandom* random = s.random ? s.random : player::PlayerServices::current().random;
  // Everything the draw needs is tested before the call, because draw takes the price from the
  // wallet.
  if (!type || !u || !s.lots || !s.items || !random) return;
  last = LotteryDraw::draw(*u, *type, *s.lots, *s.items, *random);
  if (last.outcome == LotteryResult::Outcome::SHORT) {
    // Hides the result of an earlier draw, so it is not taken for the outcome of this refused one.
    if (w.result) w.result->setActive(false);
    if (w.message)
      w.message->setText(L("{0}が足りません", "Not enough for {0}").format(type->priceText()).loc());
    return;
  }
  if (last.outcome != LotteryResult::Outcome::DRAWN || !last.item) {
    if (w.message) w.message->setText(L("このくじは引けません", "This lottery has nothing to draw").loc());
    return;
  }
  if (w.title) w.title->setText(type->title().loc());
  const player::Item& item = *last.item;
  const fight::Rarity* rarity = item.rarity();
  const auto* capsule = dynamic_cast<const player::PersonJoin*>(&item);
  if (w.resultRarity) {
    w.resultRarity->setText(rarity ? std::string(rarity->text) : std::string());
    // An item without a rarity leaves the old colour in place, which does not show because its
    // text was just emptied.
    if (rarity) w.resultRarity->setColor({rarity->color.r, rarity->color.g, rarity->color.b, 1});
  }
  if (w.resultName) w.resultName->setText(item.name().loc());
  // The order of the cases matters: a character capsule can also be used at once, so it is tested
  // before usedAtOnce to get its own message. The full box is mentioned only for an item that was
  // not used at once.
  if (w.resultWhere)
    w.resultWhere->setText(
        capsule && last.newCharacter
            ? L("新しいキャラクターが仲間になりました！", "A new character joins you!").loc()
        : capsule ? L("仲間のキャラクターが強くなりました", "Your character grew stronger").loc()
        : last.usedAtOnce ? L("受け取りました", "Received").loc()
        : last.boxExceeded ? L("アイテムボックスへ (いっぱいです)", "To the item box (it is full)").loc()
                           : L("アイテムボックスへ", "To the item box").loc());
  if (w.resultPinup) {
    // Only a capsule with a person has a pinup; a capsule without one falls through to the icon
    // branch.
    if (capsule && capsule->person) {
      w.resultPinup->setSprite(capsule->person->pinupSprite());
      w.resultPinup->setColor({1, 1, 1, 1});
    } else {
      // Badges and the other items have their icons; a skill plate shows its rarity's colour.
      const player::ItemLotRateGroup* g = item.key().itemLotRateGroup();
      // An item without a rate group gets -1, which matches neither skill nor badge and so takes
      // the plain item icon.
      const int kind = g ? g->typeSortValue : -1;
      w.resultPinup->setSprite(kind == 1   ? std::string()
                               : kind == 2 ? "badge/" + item.iconPngName() + ".png"
                                           : "item/" + item.iconPngName() + ".png");
      // Kinds other than skills are set back to white, since the widget may still carry the rarity
      // tint of a skill plate drawn earlier.
      w.resultPinup->setColor(kind != 1 ? plat::Color{1, 1, 1, 1}
                              : rarity  ? plat::Color{rarity->color.r, rarity->color.g, rarity->color.b, 0.6f}
                                        : plat::Color{0.4f, 0.4f, 0.5f, 0.6f});
    }
  }
  if (w.result) w.result->setActive(true);
  if (w.message) w.message->setText("");
  if (viewParam) viewParam->commonUpdates();
  // Reached only when an item was received; the refused draws above return without asking for a
  // save.
  if (viewManager) viewManager->remoteAndLocalSaveCount += 1;
  const player::ItemLotRateGroup* group = item.key().itemLotRateGroup();
  // Advert registration waits until the tutorial has ended and applies only to groups that ask for
  // it. Rare lotteries and the friend lottery register different types, and a lottery that is
  // neither registers nothing.
  if (viewParam && u->tutorialEnded() && group && group->isResultShowInterStitial()) {
    if (type->isRare()) viewParam->adsenceRegist(player::AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE);
    // Compared by address, so the type must be the shared FRIEND object itself and not a copy of
    // it.
    if (type == &LotteryType::FRIEND)
      viewParam->adsenceRegist(player::AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
  }
  // Written again because the payment has changed the held amount, and so may the received item.
  if (w.price)
    w.price->setText(L("1回 {0} (所持: {1})", "One draw: {0} (held: {1})")
                         .format(type->priceText(), type->held(u->asset))
                         .loc());
}

}  // namespace Pages
