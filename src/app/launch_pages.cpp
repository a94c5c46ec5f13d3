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
#include "body/solved_pose.h"
#include "boot/fight_page_services.h"
#include "boot/pmex_boot_services.h"
#include "boot/preview_boot_services.h"
#include "boot/zorq_system.h"
#include "core/composite_format.h"
#include "core/dim3_ext.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "harness/direct_fight.h"
#include "input/fight_controller_type.h"
#include "media/audio_manager.h"
#include "media/graphic.h"
#include "media/in_out_manager_fp.h"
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
#include "tools/preview/effect_managers.h"
#include "tools/preview/preview_page_scenes.h"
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
#include "ui/news/news_scene.h"
#include "ui/startup/startup_pages.h"
#include "ui/startup/startup_scene.h"

namespace app {

using Pages::widget;

namespace {

// ---------------------------------------------------------------- the desktop scene
// What the screen shows, queued once per frame after the boot has loaded; it is on screen from
// the next frame. Until the fight screens exist this is the sample person standing on her
// shadow in the middle of the screen, or looping one of her motions (--motion NAME) with the
// effects the motion fires, fired and run as the action previewer fires and runs them (its
// effect manager, tools/preview/effect_managers.h): she is the shown motion and there is no
// enemy.
class DesktopScene {
 public:
  DesktopScene(sys::ZorqSystem& zorq, std::string motionName)
      : zorq_(zorq), motionName_(std::move(motionName)) {}
  ~DesktopScene() {
    // The motion state hands its creators to the effects' manager: it goes first.
    state_.reset();
  }

  // Starts loading the person's body on the system's file system; draws nothing until then.
  // The effects draw with the camera, which outlives the scene.
  void start(render::CameraR& camera) {
    effects_ = std::make_unique<Effects>(camera);
    person_ = body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &body::BodySize::ARIA_SIZE);
    loading_ = zorq_.io->startTask(person_.init(body::PersonRef{"ARIA", "Aria"}, zorq_.bodyLoadContext()));
  }

  // Shows the next of her motions in name order, and after the last her standing pose again.
  // Returns what is shown now: a motion's name, or "" for the standing pose.
  std::string nextMotion() {
    if (!ready_) return motionName_;
    const auto* motions = person_.bodyType->motionSubAsset.get(person_.bodySize).get();
    std::vector<std::string> names;
    if (motions) {
      for (const auto& name : motions->map.Keys()) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    auto at = std::upper_bound(names.begin(), names.end(), motionName_);
    if (motionName_.empty()) at = names.begin();
    motionName_ = at == names.end() ? std::string() : *at;
    motion_ = motionName_.empty() ? nullptr : motions->get(motionName_);
    if (!motion_) {
      motionName_.clear();
      state_.reset();
    } else if (state_) {
      state_->reflesh(motion_, effects_.get(), &effects_->manager);
    } else {
      state_ = std::make_unique<motion::MotionState>(motion_, effects_.get(), &effects_->manager);
    }
    return motionName_;
  }

  // True once the scene draws its full content.
  bool isReady() const { return ready_; }
  // The motion looped, or "" for her standing pose.
  const std::string& shownName() const { return motionName_; }
  // True once the person's load has failed: the scene will never show her.
  bool failed() const { return loading_.failed(); }
  // The effects running now (started by her motion and not yet dead).
  std::size_t runningEffects() const { return effects_ ? effects_->list.list().size() : 0; }

  void draw(render::ScrManagerFP& sm) {
    if (loading_.failed()) {
      if (!reported_) {
        reported_ = true;
        std::cerr << "vopfight: the sample person could not be loaded: "
                  << plat::describeError(loading_.error()) << "\n";
      }
      return;
    }
    if (!loading_.done() || !effects_) return;
    if (!ready_) prepare();
    if (const sys::Graphic* shade = zorq_.graphicAssets ? zorq_.graphicAssets->get("shade") : nullptr) {
      render::CommonRenderer("scene.shade")
          .from(shade->scr, "")
          .to(render::RenderToInfo::of(&sm, kX, kFloorY, 10.0, false, nullptr))
          .draw(false);
    }
    const render::RenderToInfo base = render::RenderToInfo::of(&sm, kX, kWaistY, 0.0, false, nullptr);
    if (state_) {
      if (state_->isEnded()) state_->reflesh(motion_, effects_.get(), &effects_->manager);
      state_->runAndRunChildren();
      state_->draw(person_, {base, "aria"}, sm);
    } else {
      pose_.draw(person_, {base, "aria"}, nullptr);
    }
    // As in the previewer: the motion first, then the manager (the firings her new unit handed
    // over start their effects in this frame), then the effects, then the frame advance.
    effects_->standAt(state_ ? state_->pose() : nullptr, kX, kFloorY, kWaistY);
    effects_->manager.runAndRunChildren();
    effects_->list.runAndRunChildren();
    Tree::FrameProceederEx::proceed(*effects_);
  }

 private:
  static constexpr double kX = 450;
  static constexpr double kFloorY = 400;  // where her feet stand
  static constexpr double kWaistY = 300;  // a pose is placed by its waist

  // Her effects: the previewer's manager and list over the window's camera, all aimed at her.
  // She is drawn at a fixed point of the screen, so she stands at the world point that the
  // camera shows there, and a joint at that point plus the joint's place in the pose shown.
  struct Effects final : Pages::AmexIF {
    explicit Effects(render::CameraR& camera) : camera_(&camera) {}
    EffectStates& effectStates() override { return list; }
    render::CameraR& camera() override { return *camera_; }
    Aura::EffectManager& emForTool() override { return manager; }
    Aura::EPCDprovider* runningTarget() override { return &her; }
    Aura::EPCDprovider* enemyTarget() override { return nullptr; }

    // Where she stands in this frame: the world point shown at (screenX, floorY) on the floor
    // (the inverse of the camera's getDrawPos at a height of 0), her pose's origin drawn at
    // (screenX, originY).
    void standAt(const body::SolvedPose* pose, double screenX, double floorY, double originY) {
      const double rate = Const::Const::azieleMinimizeRatee();
      her.at = arithmetic::Dim3(camera_->roiLT.x() + screenX / rate, camera_->roiLT.z() + floorY / rate, 0.0);
      her.origin = arithmetic::Dim3(0.0, 0.0, (floorY - originY) / rate);
      her.pose = pose;
    }

    struct Her final : Aura::EPCDprovider {
      arithmetic::Dim3 at;
      // From the point on the floor to the pose's origin.
      arithmetic::Dim3 origin;
      const body::SolvedPose* pose = nullptr;
      arithmetic::Dim3 ggetLandFixedCoord() const override { return at; }
      bool isLeft() const override { return false; }
      arithmetic::Dim3 jointLandFixedCoord(const body::JointLibraryKey* joint) const override {
        if (!pose || !joint) return at;
        return arithmetic::Dim3Ext::add(arithmetic::Dim3Ext::add(at, origin), pose->coord(joint));
      }
    };

    render::CameraR* camera_;
    Her her;
    // The effects stand on her and the firings read her: both go before her.
    Pages::EffectManagerForAmex manager{*this};
    EffectStates list{Tree::DeadTiming::DEAD_TO_RUN};
  };

  void prepare() {
    ready_ = true;
    pose_ = body::Pose(*person_.bodyType, person_.bodySize, "stand_1");
    if (motionName_.empty()) return;
    const auto* motions = person_.bodyType->motionSubAsset.get(person_.bodySize).get();
    motion_ = motions ? motions->get(motionName_) : nullptr;
    if (!motion_) {
      std::cerr << "vopfight: no motion named " << motionName_ << "; showing the standing pose\n";
      return;
    }
    state_ = std::make_unique<motion::MotionState>(motion_, effects_.get(), &effects_->manager);
  }

  sys::ZorqSystem& zorq_;
  std::string motionName_;
  body::PersonBody person_;
  plat::TaskHandle loading_;
  bool reported_ = false;
  bool ready_ = false;
  body::Pose pose_;
  const motion::Motion* motion_ = nullptr;
  std::unique_ptr<Effects> effects_;
  std::unique_ptr<motion::MotionState> state_;
};

// ---------------------------------------------------------------- the direct fight
// --launch DIRECT_FIGHT: the cast's fight, made once the cast's body and Aria's images have
// loaded, stepped once per frame (its facilitator first publishes the previous frame's draws),
// then drawn through the fight's camera with Aria's images (boot/direct_fight.h).
class DirectFightScene {
 public:
  // The fight repeats frame for frame: one seed for every run.
  static constexpr std::uint64_t kSeed = 20;

  DirectFightScene(sys::ZorqSystem& zorq, const fight::FightMode& mode, sys::FightControl control)
      : zorq_(zorq), mode_(mode), control_(control) {}

  void start() {
    person_ = body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &sys::FightCast::castBodySize());
    loading_ = zorq_.io->startTask(person_.init(body::PersonRef{"ARIA", "Aria"}, zorq_.bodyLoadContext()));
    castLoading_ = zorq_.io->startTask(sys::FightCast::loadCast(&zorq_));
    if (control_ != sys::FightControl::SCRIPTED)
      brainLoading_ = zorq_.io->startTask(sys::FightCast::loadRecordedBrain(&zorq_));
  }

  // One fight step and its draws. A step that throws has left the fight half stepped: it is
  // never stepped again, and the run ends with the failure (stepFailure).
  void frame() {
    if (!stepFailure_.empty()) return;
    if (!fight_) {
      if (!loading_.done() || loading_.failed() || !castLoading_.done() || castLoading_.failed()) return;
      if (!brainLoading_.done()) return;
      fight_ = std::make_unique<sys::DirectFight>(mode_, kSeed, zorq_, control_);
    }
    try {
      fight_->step();
    } catch (const std::exception& e) {
      stepFailure_ =
          "the fight stopped at fight frame " + std::to_string(fight_->fight().frame) + ": " + e.what();
      return;
    } catch (...) {
      stepFailure_ = "the fight stopped at fight frame " + std::to_string(fight_->fight().frame);
      return;
    }
    if (fight_->ended()) return;
    fight_->draw(person_);
    // Counted from the first frame that draws a fighter (a screenshot shows the fight).
    if (!fight_->ownersOnStage().empty()) drawing_ = true;
  }

  bool drawing() const { return drawing_; }
  bool failed() const { return loading_.failed() || castLoading_.failed() || !stepFailure_.empty(); }
  // Why the fight stopped (what its step threw), or "" while it runs.
  const std::string& stepFailure() const { return stepFailure_; }
  sys::DirectFight* fight() const { return fight_.get(); }
  // The fight's fighters hand their controllers back to the system object's suppliers: it ends
  // while the system object is still there.
  void end() { fight_.reset(); }

 private:
  sys::ZorqSystem& zorq_;
  const fight::FightMode& mode_;
  sys::FightControl control_;
  body::PersonBody person_;
  plat::TaskHandle loading_;
  plat::TaskHandle castLoading_;
  plat::TaskHandle brainLoading_;
  std::unique_ptr<sys::DirectFight> fight_;
  bool drawing_ = false;
  std::string stepFailure_;
};

// ---------------------------------------------------------------- the scene's table
// The logical screen is 900 x 506 (the desktop back end's). Page roots start inactive: the
// page manager shows them.
using plat::ObjectSpec;
using plat::WidgetKind;
constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kPale{0.85f, 0.9f, 1, 1};
// Deep enough to read over the pale ice and snow of the stages.
constexpr plat::Color kHeadline{0.9f, 0.3f, 0.05f, 1};
constexpr plat::Color kButton{0.25f, 0.35f, 0.55f, 0.9f};

constexpr ObjectSpec kSceneTable[] = {
    {.name = "amex", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "amexJa",
     .parent = "amex",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 900, 36},
     .color = kWhite,
     .fontSize = 28},
    {.name = "amexEn",
     .parent = "amex",
     .kind = WidgetKind::TEXT,
     .rect = {0, 48, 900, 32},
     .color = kPale,
     .fontSize = 24},
    {.name = "amexNext",
     .parent = "amex",
     .kind = WidgetKind::BUTTON,
     .rect = {700, 440, 180, 48},
     .color = kButton,
     .onClick = "onNextMotion"},
    {.name = "amexNextJa",
     .parent = "amexNext",
     .kind = WidgetKind::TEXT,
     .rect = {0, 2, 180, 24},
     .text = "次のモーション",
     .color = kWhite,
     .fontSize = 18},
    {.name = "amexNextEn",
     .parent = "amexNext",
     .kind = WidgetKind::TEXT,
     .rect = {0, 24, 180, 22},
     .text = "Next motion",
     .color = kPale,
     .fontSize = 16},

    {.name = "fightWindow", .active = false, .rect = {0, 0, 900, 506}},
    // The outcome's headline once the fight has ended, where the result page will put it.
    {.name = "fightHeadline",
     .parent = "fightWindow",
     .kind = WidgetKind::TEXT,
     .rect = {0, 200, 900, 80},
     .color = kHeadline,
     .fontSize = 64},
};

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

class PreviewPage final : public Pages::KelvanePage {
 public:
  PreviewPage(sys::ZorqSystem& zorq, render::Renders& renders, std::string motionName,
              std::function<void(std::int64_t)> published, plat::TextWidget* ja, plat::TextWidget* en,
              plat::FadeOverlay* fade)
      : zorq_(zorq),
        renders_(renders),
        scene_(zorq, std::move(motionName)),
        published_(std::move(published)),
        ja_(ja),
        en_(en),
        fade_(fade) {}

  const Pages::RPT* pageType() const override { return &Pages::RPT::AMEX; }
  void pageUpdate() override {
    const std::string shown = scene_.shownName();
    if (ja_) ja_->setText("アクション確認: " + (shown.empty() ? std::string("立ち") : shown));
    if (en_) en_->setText("Action preview: " + (shown.empty() ? std::string("standing") : shown));
    componentLoaded = true;
  }
  std::vector<Handler> handlers() override {
    return {{"onNextMotion", [this] { nextMotion(); }}};
  }
  std::string nextMotion() {
    const std::string shown = scene_.nextMotion();
    pageUpdate();
    return shown;
  }
  bool failed() const { return scene_.failed(); }
  std::size_t runningEffects() const { return scene_.runningEffects(); }

 protected:
  void onUpdate() override {
    if (!zorq_.iisLoaded()) return;
    if (!sm_) {
      sm_ = std::make_unique<render::ScrManagerFP>(
          render::ScrManagerFP::SmArg{render::CameraR::WIDTH, render::CameraR::HEIGHT, &zorq_, &renders_});
      camera_ = std::make_unique<render::CameraR>(sm_.get());
      scene_.start(*camera_);
    }
    sm_->runAndRunChildren();
    // Counted from the scene's first full frame with the fade clear, so the second such publish
    // shows all of it.
    if (scene_.isReady() && fade_ && !fade_->running() && fade_->coverage() == 0) ++publishes_;
    if (published_ && publishes_ > 0) published_(publishes_);
    camera_->run();
    scene_.draw(*sm_);
  }

 private:
  sys::ZorqSystem& zorq_;
  render::Renders& renders_;
  DesktopScene scene_;
  std::function<void(std::int64_t)> published_;
  plat::TextWidget* ja_;
  plat::TextWidget* en_;
  plat::FadeOverlay* fade_;
  std::unique_ptr<render::ScrManagerFP> sm_;
  std::unique_ptr<render::CameraR> camera_;
  std::int64_t publishes_ = 0;
};

class FightPage final : public Pages::KelvanePage {
 public:
  FightPage(sys::ZorqSystem& zorq, const fight::FightMode& mode, sys::FightControl control,
            std::function<void(std::int64_t)> published, plat::FadeOverlay* fade, plat::TextWidget* headline)
      : zorq_(zorq),
        scene_(zorq, mode, control),
        published_(std::move(published)),
        fade_(fade),
        headline_(headline) {}

  const Pages::RPT* pageType() const override { return &Pages::RPT::FIGHT_WINDOW; }
  void pageUpdate() override { componentLoaded = true; }
  DirectFightScene& scene() { return scene_; }
  void endFight() { scene_.end(); }

 protected:
  void onUpdate() override {
    if (!zorq_.iisLoaded()) return;
    if (!started_) {
      started_ = true;
      scene_.start();
    }
    scene_.frame();
    if (headline_ && !headlineShown_ && scene_.fight() && scene_.fight()->ended()) {
      headlineShown_ = true;
      headline_->setText(scene_.fight()->headline());
    }
    if (scene_.drawing() && fade_ && !fade_->running() && fade_->coverage() == 0) ++publishes_;
    if (published_ && publishes_ > 0) published_(publishes_);
  }

 private:
  sys::ZorqSystem& zorq_;
  DirectFightScene scene_;
  std::function<void(std::int64_t)> published_;
  plat::FadeOverlay* fade_;
  plat::TextWidget* headline_;
  std::int64_t publishes_ = 0;
  bool started_ = false;
  bool headlineShown_ = false;
};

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
      if (screen_ == "ITEM_DETAIL") {
        const auto entries = zorq_.usr()->itemBox.upsMixableItems();
        if (!entries.empty() && entries.front()) vm_.openItemDetailDialog(entries.front()->item, nullptr);
      }
    }
    if (prepared_ || !zorq_.iisLoaded()) return;
    prepared_ = true;
    if (!sys::giveStarterPartyIfNone(zorq_)) return;
    player::User* user = zorq_.usr();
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
// world page, the quest course W_01_02 for the fight page, and a party (the starters, to a player
// without characters) for the pages that field one.
void prepareHandOver(sys::ZorqSystem& zorq, sys::GameFightPageServices* fights, const Pages::RPT& page) {
  Pages::ViewParam& vp = *zorq.viewParam;
  for (int world = 1; world <= 7; ++world)
    if (&page == Pages::RPT::worldIntToRPT(world))
      vp.setSelectedCourse("W_0" + std::to_string(world) + "_01");
  const bool fields = &page == &Pages::RPT::FREE_BATTLE_PREPARE ||
                      &page == &Pages::RPT::CHALLENGE_MODE_PREPARE ||
                      &page == &Pages::RPT::EVENT_BATTLE_SEL || &page == &Pages::RPT::FIGHT_WINDOW ||
                      &page == &Pages::RPT::MAIN_MENU;
  if (fields) sys::giveStarterPartyIfNone(zorq);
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
  // The fight page (the quest course of --launch FIGHT, or every fight of the game's own start):
  // its widgets take the place of the window's bare root.
  const bool fightPage = choice.fightPage || choice.game;
  if (fightPage) {
    fightScene_ = std::make_unique<Pages::FightPageScene>();
    // The CPU brain fights on the log recorded from the scripted fights (the shipped one only stands).
    fightServices_ = std::make_unique<sys::GameFightPageServices>(zorq, DirectFightScene::kSeed, true);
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
  // The selection and result screens come before the window's others, so that the dialogs, the
  // navigator and the fade built after them are drawn over them.
  if (!choice.selectionScreen.empty()) {
    selection_ = std::make_unique<SelectionScreens>(scene, zorq, *vm_, choice.selectionScreen);
  } else if (fightPage || choice.cardGame) {
    // The preparation screens of free battle and challenge and the event battles come before the
    // course dialog, which opens over the event battles.
    if (choice.game || !choice.modeScreen.empty())
      modes_ =
          std::make_unique<ModeScreens>(scene, zorq, *vm_, choice.game ? std::string() : choice.modeScreen);
    selection_ = std::make_unique<SelectionScreens>(
        scene, zorq, *vm_,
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
  for (const plat::ObjectSpec& spec : kSceneTable) {
    // The action previewer takes the page object "amex" with rows of its own.
    if (choice.previewer == "AMEX" && std::string_view(spec.name).starts_with("amex")) continue;
    if (fightScene_ && spec.name == "fightWindow") {
      table.insert(table.end(), fightScene_->specs().begin(), fightScene_->specs().end());
    } else {
      table.push_back(spec);
    }
  }
  if (choice.pmex)
    table.insert(table.end(), Pages::PmexPageScene::specs().begin(), Pages::PmexPageScene::specs().end());
  const auto previewRows = choice.previewer == "AMEX"   ? Pages::AmexPageScene::specs()
                           : choice.previewer == "EMEX" ? Pages::EmexPageScene::specs()
                                                        : std::span<const plat::ObjectSpec>();
  table.insert(table.end(), previewRows.begin(), previewRows.end());
  const plat::BuiltScene& built = window_->build(table);
  // The first run's and the main menu's pages are always there too (their buttons are bound to
  // them); only the game's own start leads to them.
  Pages::buildHomeScreens(*window_, zorq.saveManager, zorq.itemLibrary);
  Pages::buildNewsAndInbox(*window_, *vm_->newsManager,
                           window_->keep(std::make_shared<player::DeviceClock>()));
  Pages::buildHeaderAndFooter(*window_, zorq.viewParam);
  Pages::TutorialFights* fights = nullptr;
  if (choice.game && fightServices_) {
    auto gameFights = std::make_shared<GameTutorialFights>(*fightServices_);
    fights = gameFights.get();
    owned_.push_back(gameFights);
  }
  Pages::buildTutorialNavigator(*window_, fights, zorq.saveManager);
  Pages::buildPersistentDialogs(*window_, *persistentView_);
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
  preview_ = &previewObject->addComponent<PreviewPage>(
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
                  ->addComponent<FightPage>(zorq, *choice.directFight, *choice.control, std::move(published),
                                            fade_, widget<plat::TextWidget>(built, "fightHeadline"));
  }
  window_->bind();
  std::vector<plat::SceneObject*> objects = window_->objects();
  if (selection_) objects.insert(objects.end(), selection_->objects().begin(), selection_->objects().end());
  if (cardWindow_)
    objects.insert(objects.end(), cardWindow_->built().objects().begin(),
                   cardWindow_->built().objects().end());
  if (characters_)
    objects.insert(objects.end(), characters_->objects().begin(), characters_->objects().end());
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
  return fight_ ? fight_->scene().fight() : nullptr;
}

bool PageScene::failed() const {
  if (game_ || cardWindow_) return false;
  if (fightServices_) return !fightServices_->failure().empty();
  return fight_ ? fight_->scene().failed() : preview_->failed();
}

std::string PageScene::fightFailure() const {
  return fight_ ? fight_->scene().stepFailure() : std::string();
}

void PageScene::endFight() {
  if (fight_) fight_->endFight();
}

}  // namespace app
