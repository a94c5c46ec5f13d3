/*
 * Carries shared state between screens and does the work that goes with a page refresh and a
 * frame. The refresh path runs from loadAfterUserLoaded or a direct call into commonUpdates, which
 * reads user and page through ZORQ and viewManager and may start adsTask; the two share the
 * reservation and its running flag. The frame path runs from onUpdate into sampleFrame, which
 * keeps its own counters. onStart has to run before the header's user texts can appear, since it
 * looks up their widgets.
 */
#include "ui/framework/view_param.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/composite_format.h"
#include "course/chapter.h"
#include "course/course_library.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/win_or_lose.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "platform/widgets.h"
#include "player/catalog/person_library_key.h"
#include "player/catalog/remote_property.h"
#include "player/record/user.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"

namespace Pages {

namespace {

// The desktop has no adverts service: each kind keeps its priority, and its advert is a line
// in the log.
class DesktopAdsense final : public AdsenseType {
 public:
  explicit DesktopAdsense(const player::AdsenseType& kind) : kind_(kind) {}
  std::string_view name() const override { return kind_.name(); }
  std::int32_t priority() const override { return kind_.priority; }
  plat::Task<> action(ViewManager& vm) const override { return show(&vm, kind_.name()); }

 private:
  // Static, with its arguments by value, so the coroutine frame holds what it needs and no pointer
  // to the DesktopAdsense.
  static plat::Task<> show(ViewManager* vm, std::string_view name) {
    vm->engine().log().write("advert " + std::string(name) + ": no adverts service on this platform");
    co_return;
  }
  const player::AdsenseType& kind_;
};

const AdsenseType& desktopAdsense(const player::AdsenseType& kind) {
  // One per kind, constant for every boot.
  static const std::vector<DesktopAdsense> all = [] {
    std::vector<DesktopAdsense> v;
    // Callers keep pointers to these elements as reservations; the vector is never changed once
    // built, so the addresses hold.
    v.reserve(player::AdsenseType::values().size());
    for (const player::AdsenseType* k : player::AdsenseType::values()) v.emplace_back(*k);
    return v;
  }();
  // Relies on a kind's ordinal being its position in values(); the index is not checked.
  return all[static_cast<std::size_t>(kind.ordinal())];
}

}  // namespace

// winOrLose is inherited, so it cannot stand in the initializer list and is assigned in the body.
ViewParam::ViewParam() : fightMode(&fight::FightMode::QUEST) { winOrLose = &fight::WinOrLose::WIN; }
ViewParam::~ViewParam() = default;

const RPT* ViewParam::takeItemDetailCloseButtonPage() {
  const RPT* p = itemDetailCloseButtonPage;
  itemDetailCloseButtonPage = nullptr;
  return p;
}

const RPT* ViewParam::takePersonGetDialogCloseButtonPage() {
  const RPT* p = personGetDialogCloseButtonPage;
  personGetDialogCloseButtonPage = nullptr;
  return p;
}

std::optional<sys::Lstring> ViewParam::takeMaintenanceMessage() {
  std::optional<sys::Lstring> m = std::move(maintenanceMessage);
  // Moving from an optional leaves it engaged with a moved-from value; without the reset the next
  // reader would still find a notice.
  maintenanceMessage.reset();
  return m;
}

void ViewParam::adsenceRegist(const AdsenseType& target) {
  // No reservation counts as priority 0, so a kind of 0 or below is not reserved here. Equal
  // priority keeps the earlier one: with 2 held, another 2 changes nothing and a 3 replaces it.
  const std::int32_t held = reservedAdsense_ ? reservedAdsense_->priority() : 0;
  if (target.priority() > held) reservedAdsense_ = &target;
}

void ViewParam::adsenceRegist(const player::AdsenseType& kind) {
  // When adsenseTypes is set, a null from it means no reservation; the desktop kinds do not step
  // in.
  const AdsenseType* type = adsenseTypes ? adsenseTypes->of(kind) : &desktopAdsense(kind);
  if (type) adsenceRegist(*type);
}

player::User* ViewParam::user() const {
  return ZORQ ? ZORQ->usr() : nullptr;
}

player::AllyPerson* ViewParam::selectedUps() const {
  SavedViewParam* saved = ZORQ ? ZORQ->savedViewParam() : nullptr;
  player::User* u = user();
  if (!saved || !u || !saved->selectedUpsPersonKey) return nullptr;
  return u->characterBox.get(*saved->selectedUpsPersonKey);
}

// Stores the key's address, so the key must outlive the saved selection.
void ViewParam::setSelectedUps(const player::PersonLibraryKey& key) {
  if (SavedViewParam* saved = ZORQ ? ZORQ->savedViewParam() : nullptr)
    saved->selectedUpsPersonKey = &key;
}

const course::Chapter* ViewParam::selectedWorld() const {
  SavedViewParam* saved = ZORQ ? ZORQ->savedViewParam() : nullptr;
  // An empty key means no world is selected. A non-null saved implies a non-null ZORQ, hence no
  // second test.
  return saved && !saved->selectedWorldKey.empty() ? ZORQ->chapterOf(saved->selectedWorldKey) : nullptr;
}

void ViewParam::setSelectedWorld(const std::string& chapterKey) {
  if (SavedViewParam* saved = ZORQ ? ZORQ->savedViewParam() : nullptr) saved->selectedWorldKey = chapterKey;
}

const course::Course* ViewParam::selectedCourse() const {
  SavedViewParam* saved = ZORQ ? ZORQ->savedViewParam() : nullptr;
  return saved && saved->selectedCourseKey ? ZORQ->courseOf(std::string(saved->selectedCourseKey->name())) : nullptr;
}

void ViewParam::setSelectedCourse(const std::string& courseKey) {
  // A name of no course leaves no course selected.
  if (SavedViewParam* saved = ZORQ ? ZORQ->savedViewParam() : nullptr)
    saved->selectedCourseKey = player::CourseLibraryKey::valueOf(courseKey);
}

void ViewParam::onStart() {
  auto textOf = [](plat::SceneObject* o) { return o ? o->getComponent<plat::TextWidget>() : nullptr; };
  userRankText = textOf(userRankTextGo);
  userNameText = textOf(userNameTextGo);
  userCoinText = textOf(userCoinTextGo);
  userFriendPointText = textOf(userFriendPointTextGo);
  userElementsText = textOf(userElementsTextGo);
}

void ViewParam::commonUpdates() {
  if (!ZORQ || !ZORQ->menuDataLoadComplete()) return;
  if (player::User* u = user()) {
    if (userRankText) userRankText->setText(core::format("{0}", u->growth.rank));
    if (userNameText) userNameText->setText(u->identity.name);
    if (userCoinText) userCoinText->setText(core::format("{0}G", u->asset.money));
    if (userFriendPointText) userFriendPointText->setText(core::format("{0}", u->asset.friendPoint));
    if (userElementsText) userElementsText->setText(core::format("{0}", u->asset.element()));
  }
  const RPT* page = viewManager ? viewManager->currentPage : nullptr;
  // Without a current page the user texts above are still refreshed, but name, volume and advert
  // wait for a later refresh.
  if (!page) return;
  if (headerPageName) headerPageName->setText(page->nameLocalized().loc());
  if (viewManager->audioManager) viewManager->audioManager->ChangeBaseVolume(page->bgmVolumeRate);
  if (reservedAdsense_ && !advertTaskRunning_) {
    const auto& pages = RPT::adsenseOnPages();
    if (std::find(pages.begin(), pages.end(), page) != pages.end()) {
      // Marked at once: a second refresh within the wait must not start a second advert.
      advertTaskRunning_ = true;
      startTask(viewManager->loadingCoroutine(adsTask()));
    }
  }
}

plat::Task<> ViewParam::adsTask() {
  // The destructor clears the flag however the coroutine ends, even if it is destroyed during the
  // wait; otherwise no later refresh could start an advert.
  struct Release {
    bool& running;
    ~Release() { running = false; }
  } release{advertTaskRunning_};
  co_await plat::waitSeconds(kAdvertDelaySeconds);
  // Read only after the wait, so a higher kind registered meanwhile is the one shown, and a
  // cleared reservation shows nothing.
  if (const AdsenseType* type = reservedAdsense_; type && viewManager) {
    auto shown = type->action(*viewManager);
    co_await shown;
  }
  reservedAdsense_ = nullptr;
}

void ViewParam::loadAfterUserLoaded() {
  SavedViewParam* saved = ZORQ ? ZORQ->savedViewParam() : nullptr;
  if (saved) {
    // The first party's leader would be the default character; the user record has no parties
    // yet, so the character selection stays as it is.
    if (saved->selectedWorldKey.empty()) saved->selectedWorldKey = "ICEBERG";
    // Tested apart from the world, so a saved choice of either survives while the other gets its
    // default.
    if (!saved->selectedCourseKey) saved->selectedCourseKey = &player::CourseLibraryKey::W_01_01;
  }
  commonUpdates();
}

void ViewParam::onUpdate() {
  if (!ZORQ || !ZORQ->frameRateInitialized()) return;
  sampleFrame(engine().clock().deltaTime());
}

void ViewParam::sampleFrame(float deltaTime) {
  ++frame;
  ++gcframe;
  // A frame that reads no time at all (a paused clock) adds nothing to the average.
  fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
  // Sums rates, not times: 14 frames of 0.02 s and one of 0.2 s give 14 * 50 + 5 = 705, an average
  // of 47, although 15 frames in 0.48 s is about 31.
  fps15Sum += fps;
  if (frame % 15 != 0) return;
  if (frame >= 100) {
    avgFps = fps15Sum / 15;
    if (avgFpsText) {
      // One decimal, as "{0:F1}" writes it; short enough to stay off the heap, so that a sampling
      // frame allocates nothing either.
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(avgFps));
      avgFpsText->setText(std::string(text));
    }
    std::int32_t target = 30;  // the user's setting, until the user record holds its settings
    const std::int32_t forceFps = player::RemoteProperty::current().forceFps;
    // A forced rate below 100 is ignored: 60 leaves the target at 30, 120 sets it to 120.
    if (forceFps >= 100) target = forceFps;
    frameRateTarget = target;
    engine().clock().setTargetFrameRate(target);
    // gcframe spaces the releases out. After one at frame 105, frame 195 has counted only 90, so
    // the next can come at 210 at the earliest.
    if (avgFps < 3.0f && gcframe >= 100) {
      gcframe = 0;
      if (ZORQ) ZORQ->releaseUnusedAssets();
    }
  }
  // Also reached by the samples at frames 15 to 90, which set no average; otherwise the one at 105
  // would divide the sum of 105 frames by 15.
  fps15Sum = 0;
}

}  // namespace Pages
