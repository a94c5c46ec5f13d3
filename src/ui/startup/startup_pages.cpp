/*
 * Runs the start-up screens as coroutines and per-frame updates over StartupLoads. On the loading
 * page two strands work side by side: progressWork polls the download and draws the progress,
 * while a hand-over task waits for the loads and asks the view manager for the next page.
 * pageUpdate starts that task once per showing; onDisable clears the marks and raises showing_,
 * which the tasks compare with their own copy after waiting. The current tip's key lives in
 * viewParam, where the hand-over, the arrows and showTips share it.
 */
#include "ui/startup/startup_pages.h"

#include <algorithm>

#include <exception>
#include <string>

#include "core/composite_format.h"
#include "core/diag_log.h"
#include "course/course.h"
#include "net/day_of_the_week.h"
#include "net/remote_properties.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "platform/widgets.h"
#include "player/catalog/remote_property.h"
#include "render/property.h"
#include "render/property_assets.h"
#include "system/const.h"
#include "system/lstring.h"
#include "system/tree_loader_ext.h"
#include "ui/framework/kelvane_gui_animation.h"
#include "ui/framework/rpt.h"
#include "ui/framework/text_wrap.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {

// ---------------------------------------------------------------- LogoPage
const RPT* LogoPage::pageType() const {
  return &RPT::LOGO;
}

void LogoPage::pageUpdate() {
  componentLoaded = true;
  // Without this mark each later refresh would start another round of fades and another page
  // change.
  if (started_) return;
  started_ = true;
  startTask(pageTitle());
}

plat::Task<> LogoPage::pageTitle() {
  // Each wait counts from its fade's start: the fade runs while the page waits.
  ImageFadeIn(*this, kelvaneIcon, 0, 1).animeStartCoroutine(1.0f);
  // The fade takes the first of these two seconds, so the full logo stands for the other.
  co_await plat::waitSeconds(2.0);
  ImageFadeIn(*this, kelvaneIcon, 1, 0).animeStartCoroutine(1.0f);
  co_await plat::waitSeconds(1.0);
  if (viewManager && startingPage_) viewManager->pageChangeStartCoroutine(startingPage_, 0.25f);
  co_await plat::nextFrame();
}

// ---------------------------------------------------------------- Loading_MainMenu
const RPT* Loading_MainMenu::pageType() const {
  return &RPT::LOADING_TITLE;
}

std::vector<KelvanePage::Handler> Loading_MainMenu::handlers() {
  return {{"goNextTips", [this] { goNextTips(); }}, {"goPreviousTips", [this] { goPreviousTips(); }}};
}

void Loading_MainMenu::onDisable() {
  // The hand-over marks hold for one showing; the tasks of this showing see the change and end.
  menuloadstarted = false;
  fightloadstarted = false;
  // The marks alone could not stop an old task: if the page is hidden and shown again before the
  // task wakes, they are true once more. The counter still differs, 1 against the 0 the task
  // copied.
  ++showing_;
  // Shown again with the download still lagging, the page checks the network again.
  if (!assetPreloadCompleted) networkCheckStarted = false;
}

void Loading_MainMenu::pageUpdate() {
  // A placeholder until pageToMainMenu reads the saved key, which has to wait for the property
  // load.
  if (viewParam && viewParam->latestTipsKey.empty()) viewParam->latestTipsKey = "Tips01";
  showTips();
  // One page object serves both forms and pageType() is the same for either, so the form is read
  // from the current page's tag. Without a view manager the tag is empty and no hand-over starts.
  const std::string_view tag =
      viewManager && viewManager->currentPage ? viewManager->currentPage->additional() : "";
  if (tag == "title" && !menuloadstarted) {
    menuloadstarted = true;
    startTask(pageToMainMenu());
  }
  if (tag == "fight" && !fightloadstarted) {
    fightloadstarted = true;
    const course::Course* selected = viewParam ? viewParam->selectedCourse() : nullptr;
    // The handle is stored before the hand-over task starts, because that task waits on it.
    fightLoad_ = startTask(loads_.fightSpecificDataLoad(
        selected && selected->key ? std::string(selected->key->name()) : std::string()));
    startTask(pageToFightWindow());
  }
  prepared = true;
  componentLoaded = true;
  progressWork();
}

void Loading_MainMenu::onUpdate() {
  progressWork();
}

// Works in two phases. Until the download counts as done it owns the bar and the method returns
// early; the pass that sees it done goes straight on to the load progress. Updates before the
// first pageUpdate do nothing, so the download cannot start earlier than that.
void Loading_MainMenu::progressWork() {
  if (!prepared) return;
  if (!preloadStarted) {
    loads_.startDownload();
    preloadStarted = true;
  }
  if (!assetPreloadCompleted) {
    float p = 100;
    try {
      p = loads_.downloadFraction() * 100;
    } catch (const std::exception&) {
      // A status that cannot be read counts as a finished download.
      p = 100;
    }
    p = std::clamp(p, 0.0f, 100.0f);
    if (w_.progressSlider) w_.progressSlider->setValue(p);
    // A fraction of 0.005 gives 0.5, which shows no figure and the "Check" text; 0.42 gives "42%"
    // and the "Downloading" text.
    if (w_.progressValueText)
      w_.progressValueText->setText(p < 1 ? std::string() : core::format("{0:F0}%", p));
    if (w_.nowLoadingText) w_.nowLoadingText->setText(p < 1 ? "Data Download Check" : "Data Downloading...");
    // An unreadable status was set to 100 above, so it passes here too and start-up goes on. The
    // mark is not cleared when the page is hidden, so a later showing skips this phase.
    if (p >= 99) {
      assetPreloadCompleted = true;
    } else {
      // This branch runs on every update while the download lags; the mark keeps it to one
      // checking task per showing.
      if (!networkCheckStarted) {
        networkCheckStarted = true;
        startTask(networkCheckTask());
      }
      return;
    }
  }
  // Called on each pass, not just once: a check still waiting for its answer when the download
  // ends can open the notice afterwards, and the next update then closes it.
  if (viewManager) viewManager->closeNetworkNgDialog();
  const std::string_view tag =
      viewManager && viewManager->currentPage ? viewManager->currentPage->additional() : "";
  if (tag == "fight")
    Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() =
        net::parallelMaxFor(player::RemoteProperty::current(), Const::Const::osType());
  const float p = tag == "title"   ? loads_.menuDataLoadProgressPercent()
                  : tag == "fight" ? loads_.fightDataLoadProgressPercent()
                                   : 0.0f;
  // The loading trees count more steps than their declared maximum on some boots: the bar shows
  // the whole at most, the log the count as it stands.
  const float shown = std::clamp(p, 0.0f, 100.0f);
  if (w_.progressSlider) w_.progressSlider->setValue(shown);
  if (w_.progressValueText) w_.progressValueText->setText(core::format("{0:F0}%", shown));
  if (w_.nowLoadingText) w_.nowLoadingText->setText("Now Loading...");
  // Compares the unclamped value, so a step from 104 to 106 is logged although the bar stays at
  // 100. An unchanged value writes nothing, which spares the log a line per frame; the start value
  // -1 lets a first 0 through.
  if (p != former) {
    core::log::write(core::format("progress: {0}", p));
    former = p;
  }
}

plat::Task<> Loading_MainMenu::networkCheckTask() {
  const std::int64_t showing = showing_;
  while (!assetPreloadCompleted && showing == showing_) {
    const net::DayOfTheWeek* day = nullptr;
    // The weekday itself is not used: any answer proves the network works, null means none came.
    // The callback may write to the local by reference because it runs before the awaited task
    // ends.
    co_await loads_.serverDayOfTheWeek([&day](const net::DayOfTheWeek* d) { day = d; });
    // The page may have been hidden during the request; without this test the notice would open
    // over another page.
    if (showing != showing_) break;
    if (!day && viewManager) {
      viewManager->openNetworkNgDialog(sys::Lstring(
          "データダウンロードのために、ネットワーク接続が必要です。<br>ネットワーク状況をご確認ください。",
          "Networking required for Data Downloading.<br>Please check the networking state"));
    }
    co_await plat::waitSeconds(kNetworkCheckSeconds);
  }
}

plat::Task<> Loading_MainMenu::pageToMainMenu() {
  const std::int64_t showing = showing_;
  co_await plat::nextFrame();
  co_await plat::waitUntil([this] { return loads_.propertyLoadComplete(); });
  // Tested before the key is written, so that a task of an earlier showing cannot replace the tip
  // now on view.
  if (showing != showing_) co_return;
  // The tips file can be read from here on, so the saved key takes the placeholder's place and the
  // tip is drawn again.
  if (viewParam) viewParam->latestTipsKey = loads_.loadTipsIndex();
  showTips();
  co_await plat::waitUntil([this] { return loads_.menuDataLoadComplete(); });
  co_await plat::waitSeconds(kHandOverWaitSeconds);
  // Tested after the last wait, so hiding the page during the closing second also cancels the
  // change.
  if (showing != showing_ || !viewManager) co_return;
  plat::TaskHandle change = viewManager->pageChangeStartCoroutine(&RPT::TITLE, 0.25f);
  co_await change;
}

plat::Task<> Loading_MainMenu::pageToFightWindow() {
  const std::int64_t showing = showing_;
  co_await plat::nextFrame();
  co_await plat::waitUntil([this] { return loads_.propertyLoadComplete(); });
  if (showing != showing_) co_return;
  // Unlike the title form, this keeps the key in viewParam and only redraws it, now that the
  // loaded texts may be there.
  showTips();
  co_await plat::waitUntil([this] { return loads_.menuDataLoadComplete(); });
  {
    // The stage load of this showing; a later showing starts one of its own.
    const plat::TaskHandle stages = fightLoad_;
    auto loaded =
        plat::waitUntil([this, stages] { return loads_.fightCommonDataLoadComplete() && stages.done(); });
    co_await loaded;
  }
  co_await plat::waitSeconds(kHandOverWaitSeconds);
  if (showing != showing_ || !viewManager) co_return;
  // With no page to go to, the task logs the reason and ends, and the loading page stays up.
  const RPT* to = loads_.fightJumpPage();
  if (!to) {
    core::log::write("Loading_MainMenu: the launch mode names no fight page");
    co_return;
  }
  plat::TaskHandle change = viewManager->pageChangeStartCoroutine(to, 0.25f);
  co_await change;
}

// Chosen anew on each call, so the arrows move from the built-in ring to the loaded one as soon as
// it is there.
const render::Property& Loading_MainMenu::tipsProperty() const {
  const render::Property* loaded = loads_.loadingTips();
  return loaded ? *loaded : render::PropertyAssets::DEFAULT_TIPS_PROPERTY();
}

const core::Map<std::string, render::Tips>& Loading_MainMenu::tipsMap() {
  // Filled on the first call that finds the property loaded, then kept. Until then the map stays
  // empty and each call tries again.
  if (tipsMap_.Count() == 0) {
    if (const render::Property* loaded = loads_.loadingTips()) tipsMap_ = loaded->toTipsMap();
  }
  return tipsMap_;
}

const render::Tips& Loading_MainMenu::DEFAULT_TIPS() {
  static const render::Tips fallback(sys::Lstring("Tips 読み込み中..", "Tips Loading.."), sys::Lstring());
  return fallback;
}

// Looks the key up in the loaded tips, then in the built-in ones, and falls back to the fixed
// "loading" tip, so there is always something to show.
const render::Tips& Loading_MainMenu::tips() {
  const std::string key = viewParam ? viewParam->latestTipsKey : std::string();
  if (const render::Tips* t = tipsMap().find(key)) return *t;
  if (const render::Tips* t = render::PropertyAssets::DEFAULT_TIPS_MAP().find(key)) return *t;
  return DEFAULT_TIPS();
}

void Loading_MainMenu::showTips() {
  const render::Tips& tip = tips();
  const std::string key = viewParam ? viewParam->latestTipsKey : std::string();
  if (w_.tipsTitle) w_.tipsTitle->setText(core::format("[{0}] {1}", key, tip.title.loc()));
  if (w_.tipsContents) {
    const auto* rect = w_.tipsContents->object().getComponent<plat::RectTransform>();
    // Wrapping needs the width of the text's rectangle; without one the text is set as it is.
    w_.tipsContents->setText(rect ? wrapRichText(tip.content.loc(), rect->rect.w, w_.tipsContents->fontSize())
                                  : tip.content.loc());
  }
}

namespace {
// The ring's first key: where a key the ring does not hold goes, so that a saved key is a tip's.
std::string firstKeyOf(const render::Property& p) {
  // Returns on the first entry; the line after the loop serves an empty ring.
  for (const auto& e : p.props) return e.first;
  return "Tips01";
}
}  // namespace

void Loading_MainMenu::goNextTips() {
  if (!viewParam) return;
  const render::Property& p = tipsProperty();
  const std::string* next = p.nextKey(viewParam->latestTipsKey);
  viewParam->latestTipsKey = next ? *next : firstKeyOf(p);
  showTips();
}

void Loading_MainMenu::goPreviousTips() {
  if (!viewParam) return;
  const render::Property& p = tipsProperty();
  const std::string* previous = p.previousKey(viewParam->latestTipsKey);
  // An unknown key leads to the first tip here as well, not to the last.
  viewParam->latestTipsKey = previous ? *previous : firstKeyOf(p);
  showTips();
}

// ---------------------------------------------------------------- TitlePage
const RPT* TitlePage::pageType() const {
  return &RPT::TITLE;
}

void TitlePage::pageUpdate() {
  if (titleJ && titleE) TextMeshFadeToggle(*this, titleJ, titleE).animeStartCoroutine(kTitleFadeSeconds);
  // Started on every refresh; loadNews() does not load again a list that has already come in this
  // run.
  if (viewManager) startTask(viewManager->loadingCoroutine(loads_.loadNews()));
  const std::optional<std::int64_t> id = loads_.tutorialEnded() ? loads_.userId() : std::nullopt;
  if (loads_.tutorialEnded()) {
    // A record without an id yet shows none rather than a made-up one.
    if (userId) {
      userId->setText(id ? "User ID: " + std::to_string(*id) : std::string());
      userId->object().setActive(id.has_value());
    }
    if (extendsButton) extendsButton->setActive(false);
  } else {
    if (userId) userId->object().setActive(false);
    if (extendsButton) extendsButton->setActive(true);
  }
  // A save this start could not open stands where the user id would: the player must see it.
  if (const std::string notice = loads_.saveNotice(); !notice.empty() && userId) {
    userId->setText(notice);
    userId->object().setActive(true);
  }
  componentLoaded = true;
}

void TitlePage::onUpdate() {
  // The main menu fetches the server's presents again after each visit here.
  if (viewParam) viewParam->serverInboxChecked = false;
}

}  // namespace Pages
