#include "app/launch_pages.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "actions/skills/skill_library_key.h"
#include "app/mode_screens.h"
#include "app/selection_screens.h"
#include "body/body_load_context.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "body/person_body.h"
#include "body/pose.h"
#include "boot/fight_page_services.h"
#include "boot/pmex_boot_services.h"
#include "boot/preview_boot_services.h"
#include "boot/zorq_system.h"
#include "core/composite_format.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "harness/direct_fight.h"
#include "harness/harness_pages.h"
#include "input/fight_controller_type.h"
#include "media/audio_manager.h"
#include "media/graphic.h"
#include "media/in_out_manager_fp.h"
#include "motion/effect_firer.h"
#include "motion/motion_state.h"
#include "net/save_manager.h"
#include "platform/engine.h"
#include "platform/fade_overlay.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/task_handle.h"
#include "platform/widgets.h"
#include "player/catalog/item_key.h"
#include "player/catalog/local_clock.h"
#include "player/catalog/person.h"
#include "player/catalog/tutorial_phase.h"
#include "player/items/item_box.h"
#include "player/items/item_library.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/record/user.h"
#include "render/camera_r.h"
#include "render/common_renderer.h"
#include "render/image_assets.h"
#include "render/property.h"
#include "render/property_assets.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"
#include "render/se_assets.h"
#include "system/const.h"
#include "system/frame_proceeder.h"
#include "system/lstring.h"
#include "tools/card_game/card_game_page_scene.h"
#include "tools/pmex_page_scene.h"
#include "tools/preview/preview_page_scenes.h"
#include "ui/battles/event_battle_schedule.h"
#include "ui/character/character_screens.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/fight_page_scene.h"
#include "ui/fight/fight_start_button_menu.h"
#include "ui/framework/button_audio_creator.h"
#include "ui/framework/fade_manager.h"
#include "ui/framework/kelvane_page.h"
#include "ui/framework/news_manager.h"
#include "ui/framework/page_music.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/shared_scene.h"
#include "ui/framework/touch_buttons.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/virtual_buttons.h"
#include "ui/framework/window_scene.h"
#include "ui/home/first_run_pages.h"
#include "ui/home/footer_with_news.h"
#include "ui/home/home_routes.h"
#include "ui/home/home_scene.h"
#include "ui/home/main_menu_page.h"
#include "ui/home/tutorial_manager.h"
#include "ui/lottery/lottery_page.h"
#include "ui/lottery/lottery_type.h"
#include "ui/lottery/reward_screens.h"
#include "ui/news/news_scene.h"
#include "ui/startup/startup_pages.h"
#include "ui/startup/startup_scene.h"

namespace app {

using Pages::widget;

namespace {

// ---------------------------------------------------------------- the pages
class LogoPage final : public Pages::KelvanePage {
 public:
  LogoPage(sys::ZorqSystem& zorq, plat::SliderWidget* progress) : zorq_(zorq), progress_(progress) {}
  const Pages::RPT* pageType() const override { return &Pages::RPT::LOGO; }
  void pageUpdate() override { componentLoaded = true; }

 protected:
  void pageLateUpdate() override {
    if (progress_) progress_->setValue(zorq_.menuDataLoadProgressPercent() / 100.0f);
  }

 private:
  sys::ZorqSystem& zorq_;
  plat::SliderWidget* progress_;
};

// What the start-up screens read of the booting system object. The game has no remote assets
// yet: the download of none is complete from the start.
class ZorqStartupLoads final : public Pages::StartupLoads {
 public:
  explicit ZorqStartupLoads(sys::ZorqSystem& zorq) : zorq_(zorq) {}
  bool propertyLoadComplete() const override { return zorq_.propertyLoadComplete(); }
  bool menuDataLoadComplete() const override { return zorq_.menuDataLoadComplete(); }
  float menuDataLoadProgressPercent() const override { return zorq_.menuDataLoadProgressPercent(); }
  const render::Property* loadingTips() const override {
    return zorq_.propertyAssets ? zorq_.propertyAssets->loadingTips() : nullptr;
  }
  std::string loadTipsIndex() override {
    return zorq_.saveManager ? zorq_.saveManager->loadTipsIndex() : std::string("Tips01");
  }
  void startDownload() override {}
  float downloadFraction() override { return 1.0f; }
  plat::Task<> serverDayOfTheWeek(std::function<void(const net::DayOfTheWeek*)> callback) override {
    if (zorq_.saveManager) {
      co_await zorq_.saveManager->getServerDayOfTheWeek(std::move(callback));
    } else {
      callback(nullptr);
    }
  }
  plat::Task<> loadNews() override { co_await news_.loadNewsCsvAndCreateUrlListIfNotLoaded(); }
  ui::NewsManager& news() { return news_; }
  bool fightCommonDataLoadComplete() const override { return zorq_.fightCommonDataLoadComplete(); }
  plat::Task<> fightSpecificDataLoad(std::string courseKey) override {
    co_await zorq_.fightSpecificDataLoad(std::move(courseKey));
  }
  float fightDataLoadProgressPercent() const override { return zorq_.fightDataLoadProgressPercent(); }
  const Pages::RPT* fightJumpPage() const override {
    return Pages::RPT::valueOf(Const::Const::LAUNCH_TYPE()->fightJumpPageName);
  }
  std::optional<std::int64_t> userId() const override {
    if (const player::User* u = zorq_.usr()) return u->identity.userId;
    return std::nullopt;
  }
  std::string saveNotice() const override {
    const sys::Lstring* notice = zorq_.saveManager ? zorq_.saveManager->titleNotice() : nullptr;
    return notice ? notice->loc() : std::string();
  }
  bool tutorialEnded() const override { return zorq_.usr() && zorq_.usr()->tutorialEnded(); }

 private:
  // The save manager's news request as the news list's source.
  struct NewsSource final : ui::NewsCsvSource {
    explicit NewsSource(sys::ZorqSystem& zorq) : zorq(zorq) {}
    plat::Task<> getNewsCsv(std::optional<std::vector<std::string>>* lines) override {
      if (!zorq.saveManager) co_return;
      co_await zorq.saveManager->getNewsCsv(
          [lines](std::vector<std::string> got) { *lines = std::move(got); });
    }
    sys::ZorqSystem& zorq;
  };
  sys::ZorqSystem& zorq_;
  player::DeviceClock clock_;
  NewsSource source_{zorq_};
  ui::NewsManager news_{source_, clock_};
};

}  // namespace

// What the navigator reads of the game's fights: the facilitators the fight page registers.
class GameTutorialFights final : public Pages::TutorialFights {
 public:
  explicit GameTutorialFights(sys::GameFightPageServices& services) : services_(services) {}
  fight::Facilitator* facilitatorOf(std::int32_t fid) override { return services_.facilitatorManager()[fid]; }

 private:
  sys::GameFightPageServices& services_;
};

namespace {

// Opens the logo page at once and, once the boot has loaded, the launch page behind the fade;
// on the game's own start the logo page hands over by itself.
class LaunchDirector final : public plat::Component {
 public:
  // `prepare` (may be empty) sets up the hand-over state just before the launch page opens.
  LaunchDirector(sys::ZorqSystem& zorq, Pages::ViewManager& vm, const Pages::RPT* launchPage,
                 sys::GameFightPageServices* fights, std::function<void()> prepare = {})
      : zorq_(zorq), vm_(vm), launchPage_(launchPage), fights_(fights), prepare_(std::move(prepare)) {}

 protected:
  void onUpdate() override {
    if (!opened_) {
      opened_ = true;
      vm_.pageChangeStartCoroutine(&Pages::RPT::LOGO, 0);
    }
    if (launchPage_ && !launched_ && zorq_.iisLoaded()) {
      launched_ = true;
      if (prepare_) prepare_();
      vm_.pageChangeStartCoroutine(launchPage_, 0.25f);
    }
    // What the first fight needs beyond the boot loads while the player is still on the menus.
    if (fights_ && !fightsLoaded_ && zorq_.iisLoaded()) fightsLoaded_ = fights_->iisLoaded();
  }

 private:
  sys::ZorqSystem& zorq_;
  Pages::ViewManager& vm_;
  const Pages::RPT* launchPage_;
  sys::GameFightPageServices* fights_;
  std::function<void()> prepare_;
  bool opened_ = false;
  bool launched_ = false;
  bool fightsLoaded_ = false;
};

// A character screen's launch: once the boot has loaded, the player (given the starter party when
// it has none, and a few items to mix when its item box is empty) has the party's first character
// selected, as the character selection leaves it; the settings open over the character selection.
class CharacterLaunch final : public plat::Component {
 public:
  CharacterLaunch(sys::ZorqSystem& zorq, Pages::ViewManager& vm, std::string screen)
      : zorq_(zorq), vm_(vm), screen_(std::move(screen)) {}

  static const Pages::RPT* pageOf(const std::string& screen) {
    if (screen == "CHAR_SEL" || screen == "CONFIG" || screen == "EXPAN_COMPLETE")
      return &Pages::RPT::CHAR_SEL_12;
    if (screen == "RANKING_SUMMARY" || screen == "FRIEND_SEL" || screen == "ADVERT")
      return &Pages::RPT::MAIN_MENU;
    if (screen == "LOTTERY_DRAW") return &Pages::RPT::LOTTERY;
    if (screen == "ITEM_DETAIL") return &Pages::RPT::ITEM_SELL;
    return Pages::RPT::valueOf(screen);
  }

 protected:
  void onUpdate() override {
    // The settings open once the page change has settled (it switches every other page object off).
    if (prepared_ && !configOpened_ && vm_.currentPage == pageOf(screen_) && ++framesOnPage_ > 10) {
      configOpened_ = true;
      if (screen_ == "CONFIG") vm_.openConfigDialog();
      if (screen_ == "EXPAN_COMPLETE") vm_.openExpanCompleteDialog(false);
      if (screen_ == "RANKING_SUMMARY") vm_.openRankingFromOtherMenu();
      if (screen_ == "FRIEND_SEL") vm_.openFriendSelDialog();
      if (screen_ == "ADVERT") {
        zorq_.viewParam->adsenceRegist(player::AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
        vm_.pageUpdateCount += 1;
      }
      if (screen_ == "LOTTERY_DRAW")
        if (auto* lottery = vm_.object(Pages::PageObject::lottery)->getComponent<Pages::LotteryPage>())
          lottery->onClickDraw();
      if (screen_ == "ITEM_DETAIL") {
        const auto entries = zorq_.usr()->itemBox.upsMixableItems();
        if (!entries.empty() && entries.front()) vm_.openItemDetailDialog(entries.front()->item, nullptr);
      }
    }
    if (prepared_ || !zorq_.iisLoaded()) return;
    prepared_ = true;
    if (!sys::giveStarterPartyIfNone(zorq_)) return;
    player::User* user = zorq_.usr();
    if (screen_ == "LOTTERY_DRAW" || screen_ == "RANKING_SUMMARY" || screen_ == "FRIEND_SEL" ||
        screen_ == "ADVERT") {
      // Screens of a player past the tutorial, with a draw's elements.
      user->history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
      if (user->asset.element() < 5) user->asset.freeElement += 5;
      const Pages::LotteryType* rare = Pages::LotteryTypes::toLotteryType(
          zorq_.viewParam->lotteryDayOfTheWeek, Pages::LotteryButtonType::RARE_BUTTON);
      zorq_.viewParam->lotteryType = rare ? rare : &Pages::LotteryType::RARE_NORMAL;
    }
    const player::Party* party = user->partyBox.selectedParty();
    if (party && !party->members.empty() && party->members.front()->person && zorq_.viewParam)
      zorq_.viewParam->setSelectedUps(*party->members.front()->person->key);
    if (user->itemBox.list.empty() && zorq_.itemLibrary) {
      for (const player::ItemLibraryEnumKey* key :
           {&player::ItemLibraryEnumKey::EXP_600, &player::ItemLibraryEnumKey::EXP_2000})
        if (player::Item* item = zorq_.itemLibrary->get(player::ItemKey(*key))) user->itemBox.itemGet(item);
      if (player::Item* plate =
              zorq_.itemLibrary->get(player::ItemKey(actions::SkillLibraryKey::FLAME_SWORD)))
        user->itemBox.itemGet(plate);
    }
  }

 private:
  sys::ZorqSystem& zorq_;
  Pages::ViewManager& vm_;
  std::string screen_;
  bool prepared_ = false;
  bool configOpened_ = false;
  int framesOnPage_ = 0;
};

Pages::PageObject characterLaunchObject(const std::string& screen) {
  if (screen == "CONFIG") return Pages::PageObject::configDialog;
  if (screen == "RANKING_SUMMARY") return Pages::PageObject::rankingSummaryDialig;
  if (screen == "FRIEND_SEL") return Pages::PageObject::friendSel_dialog;
  if (screen == "ADVERT") return Pages::PageObject::mainmenu;
  if (screen == "LOTTERY_DRAW") return Pages::PageObject::lottery;
  const Pages::RPT* page = CharacterLaunch::pageOf(screen);
  return page == &Pages::RPT::CHAR_STATUS     ? Pages::PageObject::characterStatus
         : page == &Pages::RPT::CHAR_POWER_UP ? Pages::PageObject::charPowerUp
         : page == &Pages::RPT::SKILL_EDIT    ? Pages::PageObject::skillEdit
         : page == &Pages::RPT::BADGE_EDIT    ? Pages::PageObject::badgeEdit
         : page == &Pages::RPT::PARTY_EDIT    ? Pages::PageObject::partyEdit
         : page == &Pages::RPT::PLUS_EDIT     ? Pages::PageObject::plusEdit
         : page == &Pages::RPT::ITEM_SELL     ? Pages::PageObject::itemSell
         : page == &Pages::RPT::PROFILE       ? Pages::PageObject::profile
                                              : Pages::PageObject::characterSel12;
}

// Tells the window of the title's frames once the fade has cleared (its screenshot).
class TitlePublisher final : public plat::Component {
 public:
  TitlePublisher(std::function<void(std::int64_t)> published, plat::FadeOverlay* fade)
      : published_(std::move(published)), fade_(fade) {}

 protected:
  void onUpdate() override {
    if (fade_ && !fade_->running() && fade_->coverage() == 0) ++publishes_;
    if (published_ && publishes_ > 0) published_(publishes_);
  }

 private:
  std::function<void(std::int64_t)> published_;
  plat::FadeOverlay* fade_;
  std::int64_t publishes_ = 0;
};

// Tells the window of the fight page's frames once its fight shows fighters and the fade has
// cleared (its screenshot).
class FightPagePublisher final : public plat::Component {
 public:
  FightPagePublisher(Pages::FightPage& page, std::function<void(std::int64_t)> published,
                     plat::FadeOverlay* fade)
      : page_(page), published_(std::move(published)), fade_(fade) {}

 protected:
  void onLateUpdate() override {
    const fight::Fight* f = page_.fight();
    if (!drawing_ && f && !f->owners().empty()) drawing_ = true;
    if (drawing_ && fade_ && !fade_->running() && fade_->coverage() == 0) ++publishes_;
    if (published_ && publishes_ > 0) published_(publishes_);
  }

 private:
  Pages::FightPage& page_;
  std::function<void(std::int64_t)> published_;
  plat::FadeOverlay* fade_;
  std::int64_t publishes_ = 0;
  bool drawing_ = false;
};

// What the routes to a page would have handed it, for --page: the world's first course for a
// world page, the quest course W_01_02 for the fight page, a party (the starters, to a player
// without characters) for the pages that field one, the leader selected on the character pages,
// and a won quest's result (a sample) on the result page.
void prepareHandOver(sys::ZorqSystem& zorq, sys::GameFightPageServices* fights, const Pages::RPT& page) {
  Pages::ViewParam& vp = *zorq.viewParam;
  for (int world = 1; world <= 7; ++world)
    if (&page == Pages::RPT::worldIntToRPT(world))
      vp.setSelectedCourse("W_0" + std::to_string(world) + "_01");
  const bool fields = &page == &Pages::RPT::FREE_BATTLE_PREPARE ||
                      &page == &Pages::RPT::CHALLENGE_MODE_PREPARE ||
                      &page == &Pages::RPT::EVENT_BATTLE_SEL || &page == &Pages::RPT::FIGHT_WINDOW ||
                      &page == &Pages::RPT::MAIN_MENU;
  // The character pages open on a character, as the character selection leaves one: the leader.
  const bool onACharacter = &page == &Pages::RPT::CHAR_SEL_12 || &page == &Pages::RPT::CHAR_STATUS ||
                            &page == &Pages::RPT::CHAR_POWER_UP || &page == &Pages::RPT::SKILL_EDIT ||
                            &page == &Pages::RPT::BADGE_EDIT || &page == &Pages::RPT::PLUS_EDIT ||
                            &page == &Pages::RPT::PARTY_EDIT;
  if (fields || onACharacter) sys::giveStarterPartyIfNone(zorq);
  if (onACharacter && zorq.usr()) {
    const player::Party* party = zorq.usr()->partyBox.selectedParty();
    if (party && !party->members.empty() && party->members.front() && party->members.front()->person)
      vp.setSelectedUps(*party->members.front()->person->key);
  }
  // The result page of a won quest, as the fight's settlement hands it over.
  if (&page == &Pages::RPT::FIGHT_RESULT) handOverSampleResult(zorq);
  // The lottery page the day's rare lottery, as the selection would hand it over.
  if (&page == &Pages::RPT::LOTTERY) {
    const Pages::LotteryType* rare =
        Pages::LotteryTypes::toLotteryType(vp.lotteryDayOfTheWeek, Pages::LotteryButtonType::RARE_BUTTON);
    vp.lotteryType = rare ? rare : &Pages::LotteryType::RARE_NORMAL;
  }
  if (&page == &Pages::RPT::FIGHT_WINDOW && fights) {
    vp.fightMode = &fight::FightMode::QUEST;
    fights->courseToSelect = "W_01_02";
    fights->handOverPartyUnits = true;
  }
}

}  // namespace

struct PageScene::ClickSound final : Pages::ButtonSound {
  explicit ClickSound(sys::ZorqSystem& zorq) : zorq(zorq) {}
  void playButtonSE() override {
    if (zorq.audioManager) zorq.audioManager->PlaySE(std::string(render::SeAssets::OK_BUTTON), 0);
  }
  sys::ZorqSystem& zorq;
};

struct PageScene::TapSound final : Pages::TapEffectOutput {
  explicit TapSound(sys::ZorqSystem& zorq) : zorq(zorq) {}
  void emitAt(float, float) override {}
  void playTapSE() override {
    if (zorq.audioManager) zorq.audioManager->PlaySE(std::string(render::SeAssets::TAP), 0);
  }
  sys::ZorqSystem& zorq;
};

PageScene::PageScene(plat::Engine& engine, sys::ZorqSystem& zorq, render::Renders& renders,
                     const LaunchChoice& choice, std::function<void(std::int64_t)> published) {
  plat::Scene& scene = engine.scene();
  vm_ = &scene.create("ViewManager", Pages::ViewManager::kTag).addComponent<Pages::ViewManager>();
  vm_->ZORQ = &zorq;
  vm_->viewParam = zorq.viewParam;
  zorq.viewParam->viewManager = vm_;
  // The save manager reads this page manager's save counters from now on.
  zorq.connectPageManager(*vm_);
  // The pages and the navigator speak the device's language.
  vm_->localizeSystemLanguage(choice.systemLanguage);
  window_ = std::make_unique<Pages::WindowScene>(scene, *vm_);
  // The rooms hand their persistent dialogs to it as they build them.
  persistentView_ = &scene.create("PersistentView").addComponent<Pages::PersistentView>();
  vm_->persistentView = persistentView_;
  schedule_ = std::make_unique<Pages::EventBattleSchedule>(zorq.saveManager, Const::Const::IS_ADMIN());
  // The fight page (the quest course of --launch FIGHT, or every fight of the game's own start):
  // its widgets take the place of the window's bare root.
  const bool fightPage = choice.fightPage || choice.game;
  if (fightPage) {
    fightScene_ = std::make_unique<Pages::FightPageScene>();
    // The CPU brain fights on the log recorded from the scripted fights (the shipped one only stands).
    fightServices_ = std::make_unique<sys::GameFightPageServices>(zorq, sys::DirectFightPage::kSeed, true);
    // A player of the game's own start has the party the first character choice made.
    fightServices_->giveStandInParty = !choice.game;
    // The screens around the fight read its facilitators: their manager is made first.
    fightServices_->facilitatorManager();
  }
  // The rooms in drawing order: the menu background under every page, then the pages, the
  // header and footers over them, the navigator, the persistent dialogs and the fade.
  Pages::buildMenuBackground(*window_);
  // The character screens first of all: the selection screens' learned-skill dialog opens over
  // the power-up mix.
  if (choice.game) characters_ = std::make_unique<Pages::CharacterScreens>(scene, *vm_);
  // The lottery, login bonus, ranking and friend screens, over the character screens.
  if (choice.game) {
    rewards_ =
        std::make_unique<Pages::RewardScreens>(scene, *vm_, zorq.saveManager, zorq.itemLibrary,
                                               &window_->keep(std::make_shared<player::DeviceClock>()));
    if (fightServices_) fightServices_->adverts = rewards_->adverts();
  }
  // The selection and result screens come before the window's others, so that the dialogs, the
  // navigator and the fade built after them are drawn over them.
  if (!choice.selectionScreen.empty()) {
    selection_ =
        std::make_unique<SelectionScreens>(scene, zorq, *vm_, schedule_.get(), choice.selectionScreen);
  } else if (fightPage || choice.cardGame) {
    // The preparation screens of free battle and challenge and the event battles come before the
    // course dialog, which opens over the event battles.
    if (choice.game || !choice.modeScreen.empty())
      modes_ = std::make_unique<ModeScreens>(scene, zorq, *vm_, schedule_.get(),
                                             choice.game ? std::string() : choice.modeScreen);
    selection_ = std::make_unique<SelectionScreens>(
        scene, zorq, *vm_, schedule_.get(),
        std::string(choice.game ? SelectionScreens::kInGame : SelectionScreens::kAfterFight));
  }
  // The card table under the window's dialogs and fade; its end's result page is built above.
  if (choice.cardGame) {
    cardWindow_ = std::make_unique<Pages::CardWindowScene>(
        scene, *vm_,
        Pages::CardGameSystem{[&zorq] { return zorq.iisLoaded(); },
                              {zorq.itemLibrary, zorq.personLibrary, zorq.personImageAssets},
                              zorq.cardGameFacilitatorManager.get()});
  }
  // The start-up screens are always there (their buttons are bound to them); they start
  // nothing until shown.
  auto loads = std::make_unique<ZorqStartupLoads>(zorq);
  vm_->newsManager = &loads->news();
  loads_ = std::move(loads);
  // The logo hands over to the loading page on the game's own start alone.
  Pages::buildStartupScreens(*window_, *loads_,
                             choice.game && choice.page.empty() && choice.characterScreen.empty());
  // The launch modes' own pages: the action preview and the fight window (the fight page's
  // widgets, or the direct fight's headline).
  std::vector<plat::ObjectSpec> table;
  // The action previewer takes the page object "amex" with rows of its own.
  if (choice.previewer != "AMEX")
    table.insert(table.end(), sys::MotionPreviewPage::rows().begin(), sys::MotionPreviewPage::rows().end());
  const std::span<const plat::ObjectSpec> fightRows =
      fightScene_ ? std::span<const plat::ObjectSpec>(fightScene_->specs()) : sys::DirectFightPage::rows();
  table.insert(table.end(), fightRows.begin(), fightRows.end());
  if (choice.pmex)
    table.insert(table.end(), Pages::PmexPageScene::specs().begin(), Pages::PmexPageScene::specs().end());
  const auto previewRows = choice.previewer == "AMEX"   ? Pages::AmexPageScene::specs()
                           : choice.previewer == "EMEX" ? Pages::EmexPageScene::specs()
                                                        : std::span<const plat::ObjectSpec>();
  table.insert(table.end(), previewRows.begin(), previewRows.end());
  const plat::BuiltScene& built = window_->build(table);
  // The first run's and the main menu's pages are always there too (their buttons are bound to
  // them); only the game's own start leads to them.
  Pages::buildHomeScreens(*window_, zorq.saveManager, zorq.itemLibrary, schedule_.get());
  Pages::buildInbox(*window_, window_->keep(std::make_shared<player::DeviceClock>()));
  Pages::buildHeaderAndFooter(*window_, zorq.viewParam);
  // The dialogs over the main menu lie over its header too.
  Pages::buildHomeDialogs(*window_, zorq.saveManager);
  Pages::buildNewsDialog(*window_, *vm_->newsManager);
  if (characters_) characters_->buildDialogs(scene, *vm_);
  // The reward screens' dialogs over every page and the header.
  if (rewards_) rewards_->buildDialogs(scene);
  Pages::TutorialFights* fights = nullptr;
  if (choice.game && fightServices_) {
    auto gameFights = std::make_shared<GameTutorialFights>(*fightServices_);
    fights = gameFights.get();
    owned_.push_back(gameFights);
  }
  Pages::buildTutorialNavigator(*window_, fights, zorq.saveManager);
  Pages::buildPersistentDialogs(*window_, *persistentView_);
  // The adverts' overlay over every dialog, under the fade.
  if (rewards_) rewards_->buildOverlay(scene);
  fade_ = Pages::buildFade(*window_);
  fadeManager_ = &window_->find("fade")->addComponent<Pages::FadeManager>();
  fadeManager_->fade = fade_;
  vm_->fadeManager = fadeManager_;

  // The launch mode's page: the direct fight's or the action preview's, by its name in the
  // page-type table. The build constant itself stays as it is: the editors' launch modes change
  // what the boot prepares.
  const Const::LaunchType& mode =
      choice.directFight || choice.fightPage ? Const::LaunchType::FIGHT : Const::LaunchType::AMEX_MODE;
  launchPage_ = Pages::RPT::valueOf(mode.fightJumpPageName);
  if (!launchPage_) launchPage_ = &Pages::RPT::AMEX;
  if (choice.pmex) {
    launchPage_ = &Pages::RPT::PMEX;
    pmexServices_ = std::make_unique<sys::PmexBootServices>(zorq, &renders);
    Pages::PmexPageScene::attach(built, *pmexServices_, choice.assetFolder);
    built.find("pmex")->addComponent<TitlePublisher>(published, fade_);
  }
  if (!choice.previewer.empty()) {
    const bool amex = choice.previewer == "AMEX";
    launchPage_ = amex ? &Pages::RPT::AMEX : &Pages::RPT::EMEX;
    previewServices_ = std::make_unique<sys::PreviewBootServices>(zorq, &renders);
    if (amex) Pages::AmexPageScene::attach(built, *previewServices_);
    if (!amex) Pages::EmexPageScene::attach(built, *previewServices_);
    built.find(amex ? "amex" : "emex")->addComponent<TitlePublisher>(published, fade_);
  }

  window_->find("logo")->addComponent<LogoPage>(zorq, window_->widget<plat::SliderWidget>("logoProgress"));
  if (zorq.audioManager) {
    music_ = std::make_unique<Pages::PageMusic>(*zorq.audioManager);
    vm_->audioManager = music_.get();
  }
  if (choice.game && !choice.characterScreen.empty()) {
    // A character screen over the booted player's record, reached as from the main menu.
    launchPage_ = CharacterLaunch::pageOf(choice.characterScreen);
    vm_->object(characterLaunchObject(choice.characterScreen))
        ->addComponent<TitlePublisher>(published, fade_);
    scene.create("CharacterLaunch").addComponent<CharacterLaunch>(zorq, *vm_, choice.characterScreen);
  } else if (choice.game) {
    // The game's own start: logo, loading, title; or the page --page names.
    game_ = true;
    launchPage_ = choice.page.empty() ? &Pages::RPT::TITLE : Pages::RPT::valueOf(choice.page);
    if (plat::SceneObject* shown = launchPage_ ? vm_->object(launchPage_->content) : nullptr)
      shown->addComponent<TitlePublisher>(published, fade_);
  }
  // The preview page is always there (its button is bound to it); it loads nothing until shown.
  // Under the action previewer it stands on an object of its own that is never shown.
  plat::SceneObject* previewObject =
      choice.previewer == "AMEX" ? &scene.create("motionPreview") : built.find("amex");
  if (choice.previewer == "AMEX") previewObject->setActive(false);
  preview_ = &previewObject->addComponent<sys::MotionPreviewPage>(
      zorq, renders, choice.motionName,
      choice.directFight || choice.game || choice.pmex || choice.cardGame || !choice.previewer.empty() ||
              !choice.selectionScreen.empty()
          ? nullptr
          : published,
      widget<plat::TextWidget>(built, "amexJa"), widget<plat::TextWidget>(built, "amexEn"), fade_);
  if (cardWindow_) {
    launchPage_ = &Pages::RPT::CARD_WINDOW;
    cardWindow_->window().addComponent<TitlePublisher>(published, fade_);
  }
  if (!choice.selectionScreen.empty()) {
    launchPage_ = selection_->launchPage();
    selection_->shownObject().addComponent<TitlePublisher>(published, fade_);
  }
  if (fightPage) {
    Pages::FightPage::Widgets w = fightScene_->collect(built);
    plat::SceneObject* window = built.find("fightWindow");
    auto& pad = window->addComponent<Pages::VirtualButtonsHolder>(fightScene_->virtualButtons());
    w.fightStartButtonMenu = &built.find("fightStartButtonMenu")
                                  ->addComponent<Pages::FightStartButtonMenu>(fightScene_->menuWidgets());
    fightPage_ = &window->addComponent<Pages::FightPage>(*fightServices_, w);
    fightPage_->setVirtualButtons(&pad);
  }
  if (choice.fightPage) {
    // The quest course on the fight page, as the course selection would hand it over.
    const bool played = choice.control && *choice.control == sys::FightControl::PLAYED;
    if (played) fightServices_->playerControllerType = &input::FightControllerType::KEYJOY;
    if (choice.modeScreen.empty()) {
      zorq.viewParam->fightMode = choice.fightPageMode ? choice.fightPageMode : &fight::FightMode::QUEST;
      fightServices_->courseToSelect = "W_01_02";
      fightServices_->handOverPartyUnits = true;
    }
    scene.create("FightPagePublisher")
        .addComponent<FightPagePublisher>(*fightPage_,
                                          choice.modeScreen.empty() ? std::move(published) : nullptr, fade_);
    if (modes_ && !choice.modeScreen.empty()) {
      launchPage_ = modes_->launchPage();
      modes_->shownObject()->addComponent<TitlePublisher>(std::move(published), fade_);
    }
  } else if (choice.directFight) {
    fight_ = &built.find("fightWindow")
                  ->addComponent<sys::DirectFightPage>(zorq, *choice.directFight, *choice.control,
                                                       std::move(published), fade_,
                                                       widget<plat::TextWidget>(built, "fightHeadline"));
  }
  window_->bind();
  Pages::shieldDialogs(scene);
  std::vector<plat::SceneObject*> objects = window_->objects();
  if (selection_) objects.insert(objects.end(), selection_->objects().begin(), selection_->objects().end());
  if (cardWindow_)
    objects.insert(objects.end(), cardWindow_->built().objects().begin(),
                   cardWindow_->built().objects().end());
  if (characters_)
    objects.insert(objects.end(), characters_->objects().begin(), characters_->objects().end());
  if (rewards_) objects.insert(objects.end(), rewards_->objects().begin(), rewards_->objects().end());
  // Every button with a face answers the pointer with the press look.
  for (plat::SceneObject* o : objects) {
    auto* face = o->getComponent<plat::ImageWidget>();
    if (!face || !o->getComponent<plat::ButtonWidget>()) continue;
    o->addComponent<Kelvane::UI::ClickableButton>().image = face;
  }
  // Every button clicks audibly once the start-up load is done.
  clickSound_ = std::make_unique<ClickSound>(zorq);
  for (plat::SceneObject* o : objects)
    if (o->getComponent<plat::ButtonWidget>())
      o->addComponent<Pages::ButtonAudioCreator>(&zorq, vm_, clickSound_.get());
  tapSound_ = std::make_unique<TapSound>(zorq);
  tapEffect_ = &scene.create("TapEffect").addComponent<Pages::TapEffect>();
  tapEffect_->ZORQ = &zorq;
  tapEffect_->viewManager = vm_;
  tapEffect_->tapEffect = tapSound_.get();
  std::function<void()> prepare;
  if (!choice.page.empty() && launchPage_)
    prepare = [&zorq, fights = fightServices_.get(), page = launchPage_] {
      prepareHandOver(zorq, fights, *page);
    };
  scene.create("LaunchDirector")
      .addComponent<LaunchDirector>(zorq, *vm_, game_ && choice.page.empty() ? nullptr : launchPage_,
                                    choice.game ? fightServices_.get() : nullptr, std::move(prepare));
}

std::string PageScene::missingPage() const {
  if (!game_ || launchPage_ == &Pages::RPT::TITLE) return {};
  if (!launchPage_ || launchPage_->content == Pages::PageObject::COUNT)
    return "no page of that name in the page-type table";
  if (vm_->object(launchPage_->content)) return {};
  return "this build has not made the page " + std::string(launchPage_->name()) + " (its object " +
         std::string(Pages::nameOf(launchPage_->content)) + ")";
}
PageScene::~PageScene() = default;

void PageScene::connectOutside(plat::UrlOpener* urlOpener, plat::ScreenCapture* capture,
                               const plat::PointerRouter* pointer) {
  vm_->urlOpener = urlOpener;
  vm_->screenCapture = capture;
  tapEffect_->pointer = pointer;
}

std::string PageScene::nextMotion() {
  return preview_ ? preview_->nextMotion() : std::string();
}

std::size_t PageScene::previewEffects() const {
  return preview_ ? preview_->runningEffects() : 0;
}

sys::DirectFight* PageScene::fight() const {
  return fight_ ? fight_->fight() : nullptr;
}

bool PageScene::failed() const {
  if (game_ || cardWindow_) return false;
  if (fightServices_) return !fightServices_->failure().empty();
  return fight_ ? fight_->failed() : preview_->failed();
}

std::string PageScene::fightFailure() const {
  return fight_ ? fight_->stepFailure() : std::string();
}

void PageScene::endFight() {
  if (fight_) fight_->endFight();
}

}  // namespace app
