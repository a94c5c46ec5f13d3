/*
 * Creates the shared reward services and builds the lottery, login bonus, ranking and friend
 * screens on them. The constructor makes the services and the pages; buildDialogs and buildOverlay
 * are separate calls, so that the caller can place those objects later in the scene. Each step
 * adds its object trees to objects_, which the owner can read as one list.
 */
#include "ui/lottery/reward_screens.h"

#include "platform/adverts.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/character/layout_table.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"
#include "ui/lottery/adsense_actions.h"
#include "ui/lottery/friend_list_page.h"
#include "ui/lottery/friend_sel_dialog.h"
#include "ui/lottery/item_lot_manager.h"
#include "ui/lottery/login_bonus_page.h"
#include "ui/lottery/lottery_page.h"
#include "ui/lottery/lottery_select_page.h"
#include "ui/lottery/ranking_page.h"
#include "ui/lottery/ranking_summary_dialog.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

namespace {
// Depth first, with a parent before its children. An object without a RectTransform is still
// recorded, but nothing below it is visited.
void collect(plat::SceneObject& o, std::vector<plat::SceneObject*>& out) {
  out.push_back(&o);
  if (const auto* t = o.getComponent<plat::RectTransform>())
    for (plat::RectTransform* child : t->children()) collect(child->object(), out);
}
}  // namespace

RewardScreens::RewardScreens(plat::Scene& scene, ViewManager& vm, net::SaveManager* saveManager,
                             player::ItemLibrary* items, const player::LocalClock* clock)
    : vm_(vm) {
  // The adverts come first because the actions take a pointer to them.
  adverts_ = std::make_unique<plat::StandInAdverts>();
  adsense_ = std::make_unique<AdsenseActions>(adverts_.get());
  // Without an item library there are no lotteries' tables, and services_.lots stays null.
  if (items) lots_ = std::make_unique<ItemLotManager>(*items);
  // The services must be complete before the first build call: the ranking dialogs, for example,
  // keep their own copy, which a later change here would not reach.
  services_.saveManager = saveManager;
  services_.items = items;
  services_.lots = lots_.get();
  services_.adsense = adsense_.get();
  services_.adverts = adverts_.get();
  services_.clock = clock;
  if (vm.viewParam) vm.viewParam->adsenseTypes = adsense_.get();

  lotterySelect = &LotterySelectPage::build(scene, vm, services_);
  lottery = &LotteryPage::build(scene, vm, services_);
  loginBonus = &LoginBonusPage::build(scene, vm, services_);
  localRanking = &LocalRankingPage::build(scene, vm);
  friendList = &FriendListPage::build(scene, vm, services_);
  // The pages are listed as their common base, so that one loop can collect their objects.
  for (plat::Component* page :
       std::initializer_list<plat::Component*>{lotterySelect, lottery, loginBonus, localRanking, friendList})
    collect(page->object(), objects_);
}

// Relies on the services_ filled by the constructor.
void RewardScreens::buildDialogs(plat::Scene& scene) {
  rankingSummary = &RankingSummaryDialog::build(scene, vm_, services_);
  ranking = &RankingPage::build(scene, vm_, services_);
  friendSel = &FriendSelDialog::build(scene, vm_, services_);
  friendDetail = &FriendDetailOrRemoveDialog::build(scene, vm_, services_);
  rankingPrize = &RankingPrizeGetDialog::build(scene, vm_, services_);
  for (plat::Component* page : std::initializer_list<plat::Component*>{rankingSummary, ranking, friendSel,
                                                                       friendDetail, rankingPrize})
    collect(page->object(), objects_);
}

// The pointer is cleared only if it is still this object's, so actions set by someone else in the
// meantime are left alone.
RewardScreens::~RewardScreens() {
  if (vm_.viewParam && vm_.viewParam->adsenseTypes == adsense_.get()) vm_.viewParam->adsenseTypes = nullptr;
}

// Defined here because turning a StandInAdverts pointer into an Adverts pointer needs the full
// type, which the header only declares.
plat::Adverts* RewardScreens::adverts() const {
  return adverts_.get();
}

// Builds two separate root objects, the advert overlay and the tracking question, and hands both
// to the adverts, together with the text widget to write into.
void RewardScreens::buildOverlay(plat::Scene& scene) {
  LayoutTable t;
  t.dialog("advertOverlay", "", {0, 0, 900, 506});
  t.text("advertOverlayText", "advertOverlay", {0, 220, 900, 50}, {}, 30, kGold);
  t.text("advertOverlayNote", "advertOverlay", {0, 280, 900, 30},
         L("(この環境には広告サービスがありません)", "(no adverts service on this platform)"), 18, kPale);
  t.dialog("trackingQuestion", "", {220, 150, 460, 200});
  t.text("trackingQuestionText", "trackingQuestion", {20, 20, 420, 70},
         L("広告のトラッキングを許可しますか？", "Allow advertising tracking?"), 22);
  // The action names are empty because these two buttons get their listeners directly below, not
  // through a page's handlers.
  t.button("trackingAllow", "trackingQuestion", {40, 120, 170, 50}, L("許可する", "Allow"), "", 20);
  t.button("trackingDeny", "trackingQuestion", {250, 120, 170, 50}, L("許可しない", "Do not allow"), "", 20);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  adverts_->setOverlay(built.find("advertOverlay"), widget<plat::TextWidget>(built, "advertOverlayText"),
                       built.find("trackingQuestion"));
  // The listeners hold the raw adverts pointer, so adverts_ must live as long as the buttons can
  // be clicked.
  if (auto* allow = widget<plat::ButtonWidget>(built, "trackingAllow"))
    allow->addClickListener([a = adverts_.get()] { a->answerTracking(true); });
  if (auto* deny = widget<plat::ButtonWidget>(built, "trackingDeny"))
    deny->addClickListener([a = adverts_.get()] { a->answerTracking(false); });
  collect(*built.find("advertOverlay"), objects_);
  collect(*built.find("trackingQuestion"), objects_);
}

}  // namespace Pages
