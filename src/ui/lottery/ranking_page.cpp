/*
 * Shows two rankings: a dialog whose lines are loaded through the save manager, and a page worked
 * out from the user's own characters. In both, the arrow buttons move an index kept in viewParam,
 * wrap it round the list of kinds and call pageUpdate. The dialog's pageUpdate runs twice for a
 * new kind: first it starts loadTask and shows a loading text, then loadTask stores the lines and
 * calls it again to draw them. The local page needs no load and draws in one pass.
 */
#include "ui/lottery/ranking_page.h"

#include <cmath>
#include <string>

#include "net/ranking_types.h"
#include "net/save_manager.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/local_ranking_type.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"
#include "ui/lottery/ranking_prize_check.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

namespace {
// Brings any index into 0 to n - 1. In C++ the remainder keeps the sign of i, hence the added n:
// wrap(-1, 5) goes -1, then 4, then 4. An n of 0 returns 0 and avoids a division by zero.
int wrap(int i, int n) {
  return n <= 0 ? 0 : ((i % n) + n) % n;
}
// The mode picks the list of kinds and is also the key under which rankingPageIndex is kept, so
// each mode remembers its own position. Without a mode it is "USER".
std::string modeOf(const ViewParam* vp) {
  return vp && vp->targetRankingMode ? *vp->targetRankingMode : std::string("USER");
}
}  // namespace

void RankingPage::layout(LayoutTable& t) {
  // The spelling "rankingDialig" is the widget's key: the children below and the lookup in build
  // use the same string, so it can only be changed in all of them together.
  t.dialog("rankingDialig", "", {120, 50, 660, 400});
  t.text("rankingDialogKind", "rankingDialig", {80, 14, 500, 36}, {}, 24, kGold);
  t.button("rankingDialogPrev", "rankingDialig", {14, 10, 60, 44}, L("◀", "◀"), "onClickPrev", 22);
  t.button("rankingDialogNext", "rankingDialig", {586, 10, 60, 44}, L("▶", "▶"), "onClickNext", 22);
  t.richText("rankingDialogList", "rankingDialig", {30, 70, 600, 260}, 17);
  t.button("rankingDialogClose", "rankingDialig", {250, 344, 160, 44}, L("閉じる", "Close"), "onClickClose",
           20);
}

RankingPage& RankingPage::build(plat::Scene& scene, ViewManager& vm, const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  plat::SceneObject* root = built.find("rankingDialig");
  auto& page =
      root->addComponent<RankingPage>(widget<plat::TextWidget>(built, "rankingDialogKind"),
                                      widget<plat::RichTextWidget>(built, "rankingDialogList"), services);
  bindPageScene(built, vm);
  vm.setObject(PageObject::rankingDialig, root);
  return page;
}

std::vector<KelvanePage::Handler> RankingPage::handlers() {
  return {{"onClickPrev", [this] { page(-1); }},
          {"onClickNext", [this] { page(1); }},
          {"onClickClose", [this] {
             // The dialog is only deactivated, so the component keeps its lines_ and loaded_.
             object().setActive(false);
             if (viewManager) viewManager->pageUpdateCount += 1;
           }}};
}

// Gathers either of two separate enums behind their common interface, in declaration order, which
// is the order the arrows step through. A mode other than "UPS" gets the user kinds.
std::vector<const net::RankingTypeIFIF*> RankingPage::kinds() const {
  std::vector<const net::RankingTypeIFIF*> out;
  if (modeOf(viewParam) == "UPS")
    for (const auto* k : net::RankingTypeForUps::values()) out.push_back(k);
  else
    for (const auto* k : net::RankingTypeForUser::values()) out.push_back(k);
  return out;
}

const net::RankingTypeIFIF* RankingPage::currentKind() const {
  const auto all = kinds();
  const int index = viewParam ? viewParam->rankingPageIndex.get(modeOf(viewParam)) : 0;
  // Wrapped on reading as well as on writing, so a stored index outside the list still selects an
  // entry. An empty list gives null, which pageUpdate takes as nothing to show.
  return all.empty() ? nullptr : all[static_cast<std::size_t>(wrap(index, static_cast<int>(all.size())))];
}

void RankingPage::page(int step) {
  if (!viewParam) return;
  const std::string mode = modeOf(viewParam);
  const int n = static_cast<int>(kinds().size());
  // With four kinds, a step of -1 from index 0 stores 3 and a step of 1 from 3 stores 0.
  viewParam->rankingPageIndex.set(mode, wrap(viewParam->rankingPageIndex.get(mode) + step, n));
  pageUpdate();
}

void RankingPage::pageUpdate() {
  const net::RankingTypeIFIF* kind = currentKind();
  if (!kind) return;
  if (kind_) kind_->setText(rankingTypeName(*kind).loc());
  // A change of kind drops the old lines and starts a load. loaded_ has to be set before the task
  // starts: loadTask compares it with its own kind, and its closing call of pageUpdate would
  // otherwise start yet another load.
  if (kind != loaded_) {
    loaded_ = kind;
    lines_.clear();
    if (list_) list_->setText(L("読み込み中…", "Loading...").loc());
    startTask(loadTask(this, kind));
    return;
  }
  std::string text;
  for (const std::string& line : lines_) {
    // The place is read out of the stored line, not counted, so the numbers shown need not run 1,
    // 2, 3.
    const std::int64_t place = net::rankingResultOf(line);
    // The user's own name is the default. In an "ups" ranking the character's key name replaces
    // it, but only if the line can be read and its key is known.
    std::string who = user() ? user()->identity.name : std::string();
    if (kind->recordKind() == "ups") {
      if (const auto ups = net::readRankingDataForUps(line))
        if (const auto* key = player::PersonLibraryKey::valueOf(ups->personKey))
          who = std::string(key->name());
    }
    text += L("{0}位  {1}", "#{0}  {1}").format(place, who).loc() + "<br>";
  }
  if (list_)
    list_->setText(text.empty() ? L("まだ記録がありません (戦闘のあとに記録されます)",
                                    "No record yet (records are kept after a fight)")
                                      .loc()
                                : text);
}

plat::Task<> RankingPage::loadTask(RankingPage* page, const net::RankingTypeIFIF* kind) {
  // Filled by the callback through a reference, which holds because the vector lives in the
  // coroutine's frame. Without a user or a save manager it stays empty and the dialog says there
  // is no record yet.
  std::vector<std::string> got;
  player::User* u = page->user();
  if (u && page->s_.saveManager) {
    auto load = page->s_.saveManager->loadRanking(u->identity, kind,
                                                  [&got](std::vector<std::string> l) { got = std::move(l); });
    co_await load;
  }
  // Drops an answer that comes too late: if the player pages from one kind to the next during the
  // load, loaded_ already names the second, and the first kind's lines must not appear under its
  // title.
  if (page->loaded_ != kind) co_return;
  page->lines_ = std::move(got);
  // loaded_ now equals this kind, so as long as it is still the selected one this call goes past
  // the loading branch and draws the lines.
  page->pageUpdate();
}

// ---------------------------------------------------------------- the local ranking

const RPT* LocalRankingPage::pageType() const {
  return &RPT::LOCAL_RANKING;
}

void LocalRankingPage::layout(LayoutTable& t) {
  t.page("localRankingPage");
  t.text("localRankingTitle", "localRankingPage", {0, 10, 900, 36}, L("ローカルランキング", "Local Ranking"),
         28, kGold);
  t.button("localRankingPrev", "localRankingPage", {150, 52, 60, 44}, L("◀", "◀"), "onClickPrev", 22);
  t.text("localRankingKind", "localRankingPage", {220, 58, 460, 34}, {}, 22, kPale);
  t.button("localRankingNext", "localRankingPage", {690, 52, 60, 44}, L("▶", "▶"), "onClickNext", 22);
  t.panel("localRankingPanel", "localRankingPage", {150, 104, 600, 340});
  t.richText("localRankingList", "localRankingPanel", {20, 12, 560, 316}, 18);
}

LocalRankingPage& LocalRankingPage::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  plat::SceneObject* root = built.find("localRankingPage");
  auto& page = root->addComponent<LocalRankingPage>(widget<plat::TextWidget>(built, "localRankingKind"),
                                                    widget<plat::RichTextWidget>(built, "localRankingList"));
  bindPageScene(built, vm);
  vm.setObject(PageObject::localRankingPage, root);
  return page;
}

std::vector<KelvanePage::Handler> LocalRankingPage::handlers() {
  return {{"onClickPrev", [this] { page(-1); }}, {"onClickNext", [this] { page(1); }}};
}

void LocalRankingPage::page(int step) {
  if (!viewParam) return;
  // The stored index is kept within the list of local ranking types, so stepping back from the
  // first type leads to the last.
  viewParam->localRankingPageIndex = wrap(viewParam->localRankingPageIndex + step,
                                          static_cast<int>(player::LocalRankingType::values().size()));
  pageUpdate();
}

void LocalRankingPage::pageUpdate() {
  player::User* u = user();
  if (!u || !viewParam) return;
  const auto& types = player::LocalRankingType::values();
  const player::LocalRankingType* type =
      types[static_cast<std::size_t>(wrap(viewParam->localRankingPageIndex, static_cast<int>(types.size())))];
  // Worked out anew on each update, before the result is read below, so the list follows the
  // characters the user has now.
  u->calculateLocalRanking();
  if (kind_) kind_->setText(std::string(type->name()));
  std::string text;
  int place = 0;
  for (const auto& ups : u->localRankingResult[type]) {
    // Entries without a character are passed over before place is raised, so they leave no gap: a
    // character, an empty entry and another character show as #1 and #2.
    if (!ups || !ups->person) continue;
    text += L("{0}位  {1}  {2}", "#{0}  {1}  {2}")
                .format(++place, ups->person->nameLocalized,
                        static_cast<std::int64_t>(std::floor(type->figureOf(*ups))))
                .loc() +
            "<br>";
  }
  if (list_) list_->setText(text.empty() ? L("キャラクターがいません", "No characters yet").loc() : text);
}

}  // namespace Pages
