#include "app/launch_pages.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "actions/skills/skill_library_key.h"
#include "app/desktop_effects.h"
#include "app/mode_screens.h"
#include "app/scene_lookup.h"
#include "app/selection_screens.h"
#include "body/body_load_context.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "body/person_body.h"
#include "body/pose.h"
#include "boot/direct_fight.h"
#include "boot/fight_page_services.h"
#include "boot/pmex_boot_services.h"
#include "boot/preview_boot_services.h"
#include "boot/zorq_system.h"
#include "core/composite_format.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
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
#include "player/items/item_box.h"
#include "player/items/item_library.h"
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
#include "ui/framework/touch_buttons.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/virtual_buttons.h"
#include "ui/home/first_run_pages.h"
#include "ui/home/footer_with_news.h"
#include "ui/home/home_routes.h"
#include "ui/home/main_menu_page.h"
#include "ui/home/tutorial_manager.h"
#include "ui/startup/startup_pages.h"

namespace app {

namespace {

// ---------------------------------------------------------------- the desktop scene
// What the screen shows, queued once per frame after the boot has loaded; it is on screen from
// the next frame. Until the fight screens exist this is the sample person standing on her
// shadow in the middle of the screen, or looping one of her motions (--motion NAME) with the
// effects the motion fires (app/desktop_effects.h).
class DesktopScene {
 public:
  DesktopScene(sys::ZorqSystem& zorq, std::string motionName)
      : zorq_(zorq), motionName_(std::move(motionName)) {}
  ~DesktopScene() {
    // The motion state hands its creators to the effects: it goes first.
    state_.reset();
  }

  // Starts loading the person's body on the system's file system; draws nothing until then.
  void start() {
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
      state_->reflesh(motion_, &proceeder_, firer());
    } else {
      state_ = std::make_unique<motion::MotionState>(motion_, &proceeder_, firer());
    }
    return motionName_;
  }

  // True once the scene draws its full content.
  bool isReady() const { return ready_; }
  // The motion looped, or "" for her standing pose.
  const std::string& shownName() const { return motionName_; }
  // True once the person's load has failed: the scene will never show her.
  bool failed() const { return loading_.failed(); }

  void draw(render::ScrManagerFP& sm, render::CameraR& camera) {
    if (loading_.failed()) {
      if (!reported_) {
        reported_ = true;
        std::cerr << "vopfight: the sample person could not be loaded: "
                  << plat::describeError(loading_.error()) << "\n";
      }
      return;
    }
    if (!loading_.done()) return;
    if (!effects_) effects_ = std::make_unique<app::DesktopEffects>(camera);
    if (!ready_) prepare();
    if (const sys::Graphic* shade = zorq_.graphicAssets ? zorq_.graphicAssets->get("shade") : nullptr) {
      render::CommonRenderer("scene.shade")
          .from(shade->scr, "")
          .to(render::RenderToInfo::of(&sm, kX, kFloorY, 10.0, false, nullptr))
          .draw(false);
    }
    const render::RenderToInfo base = render::RenderToInfo::of(&sm, kX, kWaistY, 0.0, false, nullptr);
    if (state_) {
      if (state_->isEnded()) state_->reflesh(motion_, &proceeder_, firer());
      state_->runAndRunChildren();
      state_->draw(person_, {base, "aria"}, sm);
      // The effects her motion fired stand where she is drawn.
      effects_->run(state_->pose(), kX, kFloorY, kWaistY);
      Tree::FrameProceederEx::proceed(proceeder_);
    } else {
      pose_.draw(person_, {base, "aria"}, nullptr);
    }
  }

 private:
  static constexpr double kX = 450;
  static constexpr double kFloorY = 400;  // where her feet stand
  static constexpr double kWaistY = 300;  // a pose is placed by its waist

  struct Proceeder : Tree::FrameProceeder {};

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
    state_ = std::make_unique<motion::MotionState>(motion_, &proceeder_, firer());
  }

  // The effects of her motion, once the screen exists; counted until then.
  motion::EffectFirer* firer() {
    return effects_ ? static_cast<motion::EffectFirer*>(effects_.get()) : &firer_;
  }

  sys::ZorqSystem& zorq_;
  std::string motionName_;
  body::PersonBody person_;
  plat::TaskHandle loading_;
  bool reported_ = false;
  bool ready_ = false;
  body::Pose pose_;
  const motion::Motion* motion_ = nullptr;
  Proceeder proceeder_;
  motion::CountingEffectFirer firer_;
  std::unique_ptr<app::DesktopEffects> effects_;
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
    person_ = body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &sys::DirectFight::castBodySize());
    loading_ = zorq_.io->startTask(person_.init(body::PersonRef{"ARIA", "Aria"}, zorq_.bodyLoadContext()));
    castLoading_ = zorq_.io->startTask(sys::DirectFight::loadCast(&zorq_));
    if (control_ != sys::FightControl::SCRIPTED)
      brainLoading_ = zorq_.io->startTask(sys::DirectFight::loadRecordedBrain(&zorq_));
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
constexpr plat::Color kGold{1, 0.85f, 0.4f, 1};
// Deep enough to read over the pale ice and snow of the stages.
constexpr plat::Color kHeadline{0.9f, 0.3f, 0.05f, 1};
constexpr plat::Color kButton{0.25f, 0.35f, 0.55f, 0.9f};

constexpr ObjectSpec kSceneTable[] = {
    {.name = "logo", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "logoBand",
     .parent = "logo",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 150, 900, 210},
     .color = {0.08f, 0.1f, 0.16f, 0.85f}},
    {.name = "logoIcon",
     .parent = "logo",
     .kind = WidgetKind::IMAGE,
     .rect = {290, 10, 320, 160},
     .text = "graphic/ui_logo.png",
     .color = kWhite},
    {.name = "logoTitle",
     .parent = "logo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 165, 900, 70},
     .text = "vopfight",
     .color = kGold,
     .fontSize = 56},
    {.name = "logoJa",
     .parent = "logo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 245, 900, 44},
     .text = "ロード中",
     .color = kWhite,
     .fontSize = 34},
    {.name = "logoEn",
     .parent = "logo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 290, 900, 40},
     .text = "Loading",
     .color = kPale,
     .fontSize = 30},
    {.name = "logoProgress",
     .parent = "logo",
     .kind = WidgetKind::SLIDER,
     .rect = {250, 340, 400, 8},
     .color = kGold},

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

    {.name = "loading_mainmenu", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "loadingBand",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {150, 90, 600, 360},
     .text = "graphic/ui_dialog.png",
     .color = kWhite},
    {.name = "tipsTitle",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::TEXT,
     .rect = {190, 130, 520, 40},
     .color = kGold,
     .fontSize = 26},
    {.name = "tipsContents",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {190, 180, 520, 150},
     .color = kWhite,
     .fontSize = 20},
    {.name = "tipsPrevious",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {190, 340, 60, 40},
     .color = kButton,
     .onClick = "goPreviousTips"},
    {.name = "tipsPreviousText",
     .parent = "tipsPrevious",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 60, 32},
     .text = "<",
     .color = kWhite,
     .fontSize = 24},
    {.name = "tipsNext",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {650, 340, 60, 40},
     .color = kButton,
     .onClick = "goNextTips"},
    {.name = "tipsNextText",
     .parent = "tipsNext",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 60, 32},
     .text = ">",
     .color = kWhite,
     .fontSize = 24},
    {.name = "nowLoadingText",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::TEXT,
     .rect = {0, 460, 600, 30},
     .color = kPale,
     .fontSize = 20},
    {.name = "progressSlider",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::SLIDER,
     .rect = {250, 495, 400, 6},
     .color = kGold},
    {.name = "progressValueText",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::TEXT,
     .rect = {660, 460, 200, 30},
     .color = kWhite,
     .fontSize = 20},

    {.name = "title", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "titlePicture",
     .parent = "title",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .text = "graphic/ui_title.png",
     .color = kWhite},
    {.name = "titleJ",
     .parent = "title",
     .kind = WidgetKind::TEXT,
     .rect = {0, 300, 900, 60},
     .text = "画面をタップしてください",
     .color = kWhite,
     .fontSize = 34},
    {.name = "titleE",
     .parent = "title",
     .kind = WidgetKind::TEXT,
     .rect = {0, 300, 900, 60},
     .text = "Tap to start",
     .color = kPale,
     .fontSize = 34},
    // The whole screen takes the tap that leads on (under the transfer button).
    {.name = "titleTap",
     .parent = "title",
     .kind = WidgetKind::BUTTON,
     .rect = {0, 0, 900, 506},
     .color = {1, 1, 1, 0},
     .onClick = "flagCheckAndGoAgreementOrMainMenu"},
    {.name = "userId",
     .parent = "title",
     .kind = WidgetKind::TEXT,
     .rect = {600, 470, 290, 30},
     .color = kWhite,
     .fontSize = 18},
    {.name = "extendsButton",
     .parent = "title",
     .kind = WidgetKind::BUTTON,
     .rect = {690, 440, 200, 56},
     .color = kButton,
     .onClick = "openExtendExecDialog"},
    {.name = "extendsButtonText",
     .parent = "extendsButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "データ引き継ぎ",
     .color = kWhite,
     .fontSize = 20},

    // The first run and the main menu (ui/home), and the tutorial navigator over every page.
    {.name = "agreement_dialog", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "agreementPanel",
     .parent = "agreement_dialog",
     .kind = WidgetKind::IMAGE,
     .rect = {100, 30, 700, 440},
     .color = {0.12f, 0.16f, 0.26f, 0.96f}},
    {.name = "agreementTitle",
     .parent = "agreement_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {100, 45, 700, 44},
     .text = "利用規約 / Terms of Use",
     .color = kGold,
     .fontSize = 30},
    {.name = "agreementWebView",
     .parent = "agreement_dialog",
     .kind = WidgetKind::IMAGE,
     .rect = {130, 100, 640, 260},
     .color = {0.95f, 0.95f, 0.97f, 1}},
    {.name = "agreementText",
     .parent = "agreementWebView",
     .kind = WidgetKind::TEXT,
     .rect = {10, 10, 620, 240},
     .color = {0.1f, 0.1f, 0.2f, 1},
     .fontSize = 18},
    {.name = "agreementAccept",
     .parent = "agreement_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {350, 385, 200, 56},
     .color = kButton,
     .onClick = "closeAgreementAndOpenUserInitDialog"},
    {.name = "agreementAcceptText",
     .parent = "agreementAccept",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "同意する",
     .color = kWhite,
     .fontSize = 22},
    {.name = "userinit_dialog", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "userinitPanel",
     .parent = "userinit_dialog",
     .kind = WidgetKind::IMAGE,
     .rect = {150, 80, 600, 340},
     .color = {0.12f, 0.16f, 0.26f, 0.96f}},
    {.name = "inputModeGo", .parent = "userinit_dialog", .rect = {150, 80, 600, 340}},
    {.name = "userinitTitle",
     .parent = "inputModeGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 20, 600, 40},
     .text = "名前を入力してください",
     .color = kGold,
     .fontSize = 28},
    {.name = "userNameField",
     .parent = "inputModeGo",
     .kind = WidgetKind::IMAGE,
     .rect = {100, 90, 400, 56},
     .color = {0.95f, 0.95f, 0.97f, 1}},
    {.name = "userNameInputText",
     .parent = "userNameField",
     .kind = WidgetKind::TEXT,
     .rect = {10, 10, 380, 36},
     .text = "ナヴィの友",
     .color = {0.1f, 0.1f, 0.2f, 1},
     .fontSize = 26},
    {.name = "lengthAllert",
     .parent = "inputModeGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 160, 600, 30},
     .text = "1〜12文字で入力してください (1 to 12 characters)",
     .color = kWhite,
     .fontSize = 18},
    {.name = "userinitConfirm",
     .parent = "inputModeGo",
     .kind = WidgetKind::BUTTON,
     .rect = {200, 250, 200, 56},
     .color = kButton,
     .onClick = "onClickConfirmButton"},
    {.name = "userinitConfirmText",
     .parent = "userinitConfirm",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "決定",
     .color = kWhite,
     .fontSize = 22},
    {.name = "confirmModeGo", .parent = "userinit_dialog", .active = false, .rect = {150, 80, 600, 340}},
    {.name = "confirmQuestion",
     .parent = "confirmModeGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 600, 36},
     .text = "この名前でよろしいですか？",
     .color = kGold,
     .fontSize = 26},
    {.name = "confirmName",
     .parent = "confirmModeGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 100, 600, 50},
     .color = kWhite,
     .fontSize = 34},
    {.name = "userinitComplete",
     .parent = "confirmModeGo",
     .kind = WidgetKind::BUTTON,
     .rect = {90, 250, 200, 56},
     .color = kButton,
     .onClick = "onClickCompleteButton"},
    {.name = "userinitCompleteText",
     .parent = "userinitComplete",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "OK",
     .color = kWhite,
     .fontSize = 22},
    {.name = "userinitBack",
     .parent = "confirmModeGo",
     .kind = WidgetKind::BUTTON,
     .rect = {310, 250, 200, 56},
     .color = kButton,
     .onClick = "onClickBackButton"},
    {.name = "userinitBackText",
     .parent = "userinitBack",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "戻る",
     .color = kWhite,
     .fontSize = 22},
    {.name = "introduction", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "introductionBack",
     .parent = "introduction",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = {0.08f, 0.1f, 0.16f, 0.94f}},
    {.name = "introductionTitle",
     .parent = "introduction",
     .kind = WidgetKind::TEXT,
     .rect = {0, 60, 900, 60},
     .text = "ヴォプファイトへようこそ",
     .color = kGold,
     .fontSize = 40},
    {.name = "introductionDemo",
     .parent = "introduction",
     .kind = WidgetKind::BUTTON,
     .rect = {40, 300, 220, 60},
     .color = kButton,
     .onClick = "goFightDemo"},
    {.name = "introductionDemoText",
     .parent = "introductionDemo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 220, 32},
     .text = "戦闘デモ",
     .color = kWhite,
     .fontSize = 24},
    {.name = "initialPersonSel", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "initialPersonSelBack",
     .parent = "initialPersonSel",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = {0.08f, 0.1f, 0.16f, 0.94f}},
    {.name = "initialPersonSelTitle",
     .parent = "initialPersonSel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 900, 40},
     .text = "最初のキャラクターを選んでください",
     .color = kGold,
     .fontSize = 26},
    {.name = "personCell0",
     .parent = "initialPersonSel",
     .kind = WidgetKind::BUTTON,
     .rect = {30, 60, 270, 190},
     .color = {0.2f, 0.26f, 0.4f, 0.95f},
     .onClick = "onTapCell0"},
    {.name = "personCellText0",
     .parent = "personCell0",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {8, 6, 254, 180},
     .color = kWhite,
     .fontSize = 14},
    {.name = "personCell1",
     .parent = "initialPersonSel",
     .kind = WidgetKind::BUTTON,
     .rect = {315, 60, 270, 190},
     .color = {0.2f, 0.26f, 0.4f, 0.95f},
     .onClick = "onTapCell1"},
    {.name = "personCellText1",
     .parent = "personCell1",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {8, 6, 254, 180},
     .color = kWhite,
     .fontSize = 14},
    {.name = "personCell2",
     .parent = "initialPersonSel",
     .kind = WidgetKind::BUTTON,
     .rect = {600, 60, 270, 190},
     .color = {0.2f, 0.26f, 0.4f, 0.95f},
     .onClick = "onTapCell2"},
    {.name = "personCellText2",
     .parent = "personCell2",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {8, 6, 254, 180},
     .color = kWhite,
     .fontSize = 14},
    {.name = "personCell3",
     .parent = "initialPersonSel",
     .kind = WidgetKind::BUTTON,
     .rect = {30, 260, 270, 190},
     .color = {0.2f, 0.26f, 0.4f, 0.95f},
     .onClick = "onTapCell3"},
    {.name = "personCellText3",
     .parent = "personCell3",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {8, 6, 254, 180},
     .color = kWhite,
     .fontSize = 14},
    {.name = "personCell4",
     .parent = "initialPersonSel",
     .kind = WidgetKind::BUTTON,
     .rect = {315, 260, 270, 190},
     .color = {0.2f, 0.26f, 0.4f, 0.95f},
     .onClick = "onTapCell4"},
    {.name = "personCellText4",
     .parent = "personCell4",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {8, 6, 254, 180},
     .color = kWhite,
     .fontSize = 14},
    {.name = "personCell5",
     .parent = "initialPersonSel",
     .kind = WidgetKind::BUTTON,
     .rect = {600, 260, 270, 190},
     .color = {0.2f, 0.26f, 0.4f, 0.95f},
     .onClick = "onTapCell5"},
    {.name = "personCellText5",
     .parent = "personCell5",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {8, 6, 254, 180},
     .color = kWhite,
     .fontSize = 14},
    {.name = "personConfirmDialog",
     .parent = "initialPersonSel",
     .active = false,
     .rect = {150, 60, 600, 400}},
    {.name = "personConfirmPanel",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 600, 400},
     .color = {0.12f, 0.16f, 0.26f, 0.96f}},
    {.name = "personConfirmCell",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .color = kWhite,
     .fontSize = 18},
    {.name = "personDemo",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {20, 320, 170, 56},
     .color = kButton,
     .onClick = "goDemo"},
    {.name = "personDemoText",
     .parent = "personDemo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 170, 32},
     .text = "デモを見る",
     .color = kWhite,
     .fontSize = 20},
    {.name = "personComplete",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {210, 320, 180, 56},
     .color = kButton,
     .onClick = "onComplete"},
    {.name = "personCompleteText",
     .parent = "personComplete",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 180, 32},
     .text = "このキャラにする",
     .color = kWhite,
     .fontSize = 20},
    {.name = "personCancel",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {410, 320, 170, 56},
     .color = kButton,
     .onClick = "onCancel"},
    {.name = "personCancelText",
     .parent = "personCancel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 170, 32},
     .text = "やめる",
     .color = kWhite,
     .fontSize = 20},
    {.name = "personGet_dialog", .active = false, .rect = {200, 150, 500, 200}},
    {.name = "personGetPanel",
     .parent = "personGet_dialog",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 500, 200},
     .color = {0.12f, 0.16f, 0.26f, 0.96f}},
    {.name = "personGetText",
     .parent = "personGet_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 500, 40},
     .text = "新しいキャラクターを手に入れました！",
     .color = kGold,
     .fontSize = 24},
    {.name = "personGetClose",
     .parent = "personGet_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {150, 120, 200, 56},
     .color = kButton},
    {.name = "personGetCloseText",
     .parent = "personGetClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "OK",
     .color = kWhite,
     .fontSize = 22},
    {.name = "mainmenu", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "mainmenuBack",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .text = "graphic/ui_title.png",
     .color = {0.45f, 0.5f, 0.6f, 1}},
    {.name = "mainmenuTitle",
     .parent = "mainmenu",
     .kind = WidgetKind::TEXT,
     .rect = {20, 10, 400, 40},
     .text = "メインメニュー",
     .color = kGold,
     .fontSize = 30},
    {.name = "pinupGo",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {30, 70, 240, 300},
     .color = {0.2f, 0.3f, 0.5f, 0.9f}},
    {.name = "pinupLvText",
     .parent = "pinupGo",
     .kind = WidgetKind::TEXT,
     .rect = {10, 250, 120, 36},
     .color = kWhite,
     .fontSize = 24},
    {.name = "pinupPlusText",
     .parent = "pinupGo",
     .kind = WidgetKind::TEXT,
     .rect = {130, 250, 100, 36},
     .color = kWhite,
     .fontSize = 22},
    {.name = "pinupStarrankText",
     .parent = "pinupGo",
     .kind = WidgetKind::TEXT,
     .rect = {10, 10, 220, 30},
     .color = kWhite,
     .fontSize = 22},
    {.name = "partyWindowGo", .parent = "mainmenu", .rect = {-291, 380, 300, 70}},
    {.name = "subAGo",
     .parent = "partyWindowGo",
     .kind = WidgetKind::IMAGE,
     .rect = {400, 0, 80, 70},
     .color = {0.2f, 0.3f, 0.5f, 0.9f}},
    {.name = "subALvTextGo",
     .parent = "subAGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 80, 26},
     .color = kWhite,
     .fontSize = 16},
    {.name = "subAplusText",
     .parent = "subAGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 80, 26},
     .color = kWhite,
     .fontSize = 16},
    {.name = "subAstarrankText",
     .parent = "subAGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 80, 22},
     .color = kWhite,
     .fontSize = 14},
    {.name = "subBGo",
     .parent = "partyWindowGo",
     .kind = WidgetKind::IMAGE,
     .rect = {490, 0, 80, 70},
     .color = {0.2f, 0.3f, 0.5f, 0.9f}},
    {.name = "subBLvTextGo",
     .parent = "subBGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 80, 26},
     .color = kWhite,
     .fontSize = 16},
    {.name = "subBplusText",
     .parent = "subBGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 80, 26},
     .color = kWhite,
     .fontSize = 16},
    {.name = "subBstarrankText",
     .parent = "subBGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 80, 22},
     .color = kWhite,
     .fontSize = 14},
    {.name = "subCGo",
     .parent = "partyWindowGo",
     .kind = WidgetKind::IMAGE,
     .rect = {580, 0, 80, 70},
     .color = {0.2f, 0.3f, 0.5f, 0.9f}},
    {.name = "subCLvTextGo",
     .parent = "subCGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 80, 26},
     .color = kWhite,
     .fontSize = 16},
    {.name = "subCplusText",
     .parent = "subCGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 80, 26},
     .color = kWhite,
     .fontSize = 16},
    {.name = "subCstarrankText",
     .parent = "subCGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 80, 22},
     .color = kWhite,
     .fontSize = 14},
    {.name = "questButton",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {620, 80, 240, 60},
     .color = kButton,
     .onClick = "goQuest"},
    {.name = "questButtonText",
     .parent = "questButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 240, 32},
     .text = "クエスト",
     .color = kWhite,
     .fontSize = 22},
    {.name = "characterButton",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {620, 150, 240, 60},
     .color = kButton,
     .onClick = "goCharacterSel"},
    {.name = "characterButtonText",
     .parent = "characterButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 240, 32},
     .text = "キャラクター",
     .color = kWhite,
     .fontSize = 22},
    {.name = "otherButton",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {620, 290, 115, 50},
     .color = kButton,
     .onClick = "openOtherMenuDialog"},
    {.name = "otherButtonText",
     .parent = "otherButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 9, 115, 32},
     .text = "その他",
     .color = kWhite,
     .fontSize = 22},
    {.name = "itemSellButton",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {745, 290, 115, 50},
     .color = kButton,
     .onClick = "goItemSell"},
    {.name = "itemSellButtonText",
     .parent = "itemSellButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 9, 115, 32},
     .text = "売却",
     .color = kWhite,
     .fontSize = 22},
    {.name = "freeBattle",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {620, 220, 115, 60},
     .color = {0.25f, 0.3f, 0.4f, 0.9f}},
    {.name = "freeBattleText",
     .parent = "freeBattle",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 115, 32},
     .text = "フリーバトル",
     .color = kWhite,
     .fontSize = 18},
    {.name = "freeBattleSecret",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {620, 220, 115, 60},
     .color = {0.25f, 0.3f, 0.4f, 0.9f}},
    {.name = "freeBattleSecretText",
     .parent = "freeBattleSecret",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 115, 32},
     .text = "？？？",
     .color = kWhite,
     .fontSize = 18},
    {.name = "challenge",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {745, 220, 115, 60},
     .color = {0.25f, 0.3f, 0.4f, 0.9f}},
    {.name = "challengeText",
     .parent = "challenge",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 115, 32},
     .text = "チャレンジ",
     .color = kWhite,
     .fontSize = 18},
    {.name = "challengeSecret",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {745, 220, 115, 60},
     .color = {0.25f, 0.3f, 0.4f, 0.9f}},
    {.name = "challengeSecretText",
     .parent = "challengeSecret",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 115, 32},
     .text = "？？？",
     .color = kWhite,
     .fontSize = 18},
    {.name = "footer_withNews", .active = false, .rect = {0, 466, 900, 40}},
    {.name = "footerBand",
     .parent = "footer_withNews",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 40},
     .color = {0.05f, 0.05f, 0.1f, 0.9f}},
    {.name = "footerNews",
     .parent = "footer_withNews",
     .kind = WidgetKind::TEXT,
     .rect = {700, 6, 4000, 30},
     .color = kWhite,
     .fontSize = 20},

    {.name = "tutorialManager", .rect = {0, 0, 900, 506}},
    {.name = "navyWindow", .parent = "tutorialManager", .rect = {0, 0, 900, 506}},
    {.name = "navyAndBubble", .parent = "navyWindow", .rect = {0, 0, 900, 506}},
    {.name = "navyBubble",
     .parent = "navyAndBubble",
     .kind = WidgetKind::BUTTON,
     .rect = {330, 60, 540, 190},
     .color = {1, 1, 1, 0.93f}},
    {.name = "navyMessage",
     .parent = "navyBubble",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {14, 12, 512, 170},
     .color = {0.1f, 0.1f, 0.25f, 1},
     .fontSize = 20},
    {.name = "navyChara",
     .parent = "navyAndBubble",
     .kind = WidgetKind::IMAGE,
     .rect = {300, 200, 90, 120},
     .color = {0.3f, 0.6f, 0.9f, 1}},
    {.name = "navyCharaName",
     .parent = "navyChara",
     .kind = WidgetKind::TEXT,
     .rect = {0, 44, 90, 30},
     .text = "ナヴィ",
     .color = kWhite,
     .fontSize = 20},
    {.name = "pop01",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop01Text",
     .parent = "pop01",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "操作のまとめ<br>十字キー: 移動 / A: パンチ系 / B: キック系<br>A+B: ジャンプ / ←← →→: ダッシュ",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop02",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop02Text",
     .parent = "pop02",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "画面の表示: 上の左はHPと必殺技ゲージです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop03",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop03Text",
     .parent = "pop03",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "画面の表示: 右上は敵の数とスコアです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop04",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop04Text",
     .parent = "pop04",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "画面の下側: 十字キーとボタンです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop05",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop05Text",
     .parent = "pop05",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "画面の下側: コマンドのゲージです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop06",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop06Text",
     .parent = "pop06",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "リザルト: 手に入れたアイテムです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "popupNavy",
     .parent = "tutorialManager",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {60, 280, 90, 120},
     .color = {0.3f, 0.6f, 0.9f, 1}},
    {.name = "taskBarImage",
     .parent = "tutorialManager",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {0, 424, 900, 40},
     .color = {0.9f, 0.5f, 0.1f, 0.9f}},
    {.name = "taskBarText",
     .parent = "tutorialManager",
     .kind = WidgetKind::TEXT,
     .active = false,
     .rect = {0, 428, 900, 32},
     .color = kWhite,
     .fontSize = 20},

    {.name = "loadingWindow", .active = false, .rect = {380, 400, 140, 40}},
    {.name = "loadingWindowText",
     .parent = "loadingWindow",
     .kind = WidgetKind::TEXT,
     .rect = {0, 0, 140, 40},
     .text = "通信中...",
     .color = kWhite,
     .fontSize = 20},
    {.name = "networkNgDialog",
     .kind = WidgetKind::RICH_TEXT,
     .active = false,
     .rect = {150, 180, 600, 140},
     .color = kWhite,
     .fontSize = 22},

    // Over everything, last.
    {.name = "fade", .kind = WidgetKind::FADE, .rect = {0, 0, 900, 506}},
};

// The English of the table's Japanese-only labels: a window in English shows these instead.
constexpr EnglishLabel kEnglishLabels[] = {
    {"extendsButtonText", "Data transfer"},
    {"agreementAcceptText", "Agree"},
    {"userinitTitle", "Enter your name"},
    {"userinitConfirmText", "OK"},
    {"confirmQuestion", "Is this name all right?"},
    {"userinitBackText", "Back"},
    {"introductionTitle", "Welcome to Vop-Fight"},
    {"introductionDemoText", "Fight Demo"},
    {"initialPersonSelTitle", "Choose your first character"},
    {"personDemoText", "Watch the demo"},
    {"personCompleteText", "Choose this one"},
    {"personCancelText", "Cancel"},
    {"personGetText", "You got a new character!"},
    {"mainmenuTitle", "Main Menu"},
    {"questButtonText", "Quest"},
    {"characterButtonText", "Character"},
    {"freeBattleText", "Free Battle"},
    {"challengeText", "Challenge"},
    {"navyCharaName", "Navy"},
    {"pop01Text", "Controls<br>Cross key: move / A: punches / B: kicks<br>A+B: jump / ←← or →→: dash"},
    {"pop02Text", "The screen: top left are your HP and the special move gauge"},
    {"pop03Text", "The screen: top right are the enemies left and the score"},
    {"pop04Text", "The bottom: the cross key and the buttons"},
    {"pop05Text", "The bottom: the command gauges"},
    {"pop06Text", "Result: the items you got"},
    {"loadingWindowText", "Connecting..."},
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
  std::optional<std::int64_t> userId() const override { return std::nullopt; }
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

 protected:
  void onUpdate() override {
    if (!zorq_.iisLoaded()) return;
    if (!sm_) {
      sm_ = std::make_unique<render::ScrManagerFP>(
          render::ScrManagerFP::SmArg{render::CameraR::WIDTH, render::CameraR::HEIGHT, &zorq_, &renders_});
      camera_ = std::make_unique<render::CameraR>(sm_.get());
      scene_.start();
    }
    sm_->runAndRunChildren();
    // Counted from the scene's first full frame with the fade clear, so the second such publish
    // shows all of it.
    if (scene_.isReady() && fade_ && !fade_->running() && fade_->coverage() == 0) ++publishes_;
    if (published_ && publishes_ > 0) published_(publishes_);
    camera_->run();
    scene_.draw(*sm_, *camera_);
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
  LaunchDirector(sys::ZorqSystem& zorq, Pages::ViewManager& vm, const Pages::RPT* launchPage,
                 sys::GameFightPageServices* fights)
      : zorq_(zorq), vm_(vm), launchPage_(launchPage), fights_(fights) {}

 protected:
  void onUpdate() override {
    if (!opened_) {
      opened_ = true;
      vm_.pageChangeStartCoroutine(&Pages::RPT::LOGO, 0);
    }
    if (launchPage_ && !launched_ && zorq_.iisLoaded()) {
      launched_ = true;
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
    if (screen == "CHAR_SEL" || screen == "CONFIG") return &Pages::RPT::CHAR_SEL_12;
    return Pages::RPT::valueOf(screen);
  }

 protected:
  void onUpdate() override {
    // The settings open once the page change has settled (it switches every other page object off).
    if (prepared_ && !configOpened_ && screen_ == "CONFIG" && vm_.currentPage == &Pages::RPT::CHAR_SEL_12 &&
        ++framesOnPage_ > 10) {
      configOpened_ = true;
      vm_.openConfigDialog();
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
  // The character screens first of all: the selection screens' learned-skill dialog opens over
  // the power-up mix.
  if (choice.game) characters_ = std::make_unique<Pages::CharacterScreens>(scene, *vm_);
  // The selection and result screens come before the window's table, so that the dialogs, the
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
  built_ = plat::buildScene(scene, table);
  labelInEnglish(built_, kEnglishLabels);
  fade_ = widget<plat::FadeOverlay>(built_, "fade");
  fadeManager_ = &built_.find("fade")->addComponent<Pages::FadeManager>();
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
    Pages::PmexPageScene::attach(built_, *pmexServices_, choice.assetFolder);
    built_.find("pmex")->addComponent<TitlePublisher>(published, fade_);
  }
  if (!choice.previewer.empty()) {
    const bool amex = choice.previewer == "AMEX";
    launchPage_ = amex ? &Pages::RPT::AMEX : &Pages::RPT::EMEX;
    previewServices_ = std::make_unique<sys::PreviewBootServices>(zorq, &renders);
    if (amex) Pages::AmexPageScene::attach(built_, *previewServices_);
    if (!amex) Pages::EmexPageScene::attach(built_, *previewServices_);
    built_.find(amex ? "amex" : "emex")->addComponent<TitlePublisher>(published, fade_);
  }

  built_.find("logo")->addComponent<LogoPage>(zorq, widget<plat::SliderWidget>(built_, "logoProgress"));
  plat::SceneObject* persistent = &scene.create("PersistentView");
  persistentView_ = &persistent->addComponent<Pages::PersistentView>();
  persistentView_->loadingWindow = built_.find("loadingWindow");
  persistentView_->networkNgDialog = built_.find("networkNgDialog");
  vm_->persistentView = persistentView_;
  if (zorq.audioManager) {
    music_ = std::make_unique<Pages::PageMusic>(*zorq.audioManager);
    vm_->audioManager = music_.get();
  }
  // The start-up screens are always there (their buttons are bound to them); they start
  // nothing until shown.
  auto loads = std::make_unique<ZorqStartupLoads>(zorq);
  vm_->newsManager = &loads->news();
  loads_ = std::move(loads);
  Pages::Loading_MainMenu::Widgets w;
  w.progressSlider = widget<plat::SliderWidget>(built_, "progressSlider");
  if (w.progressSlider) w.progressSlider->setMaxValue(100);
  w.progressValueText = widget<plat::TextWidget>(built_, "progressValueText");
  w.tipsTitle = widget<plat::TextWidget>(built_, "tipsTitle");
  w.tipsContents = widget<plat::RichTextWidget>(built_, "tipsContents");
  w.nowLoadingText = widget<plat::TextWidget>(built_, "nowLoadingText");
  built_.find("loading_mainmenu")->addComponent<Pages::Loading_MainMenu>(*loads_, w);
  built_.find("title")->addComponent<Pages::TitlePage>(
      *loads_, widget<plat::TextWidget>(built_, "titleJ"), widget<plat::TextWidget>(built_, "titleE"),
      widget<plat::TextWidget>(built_, "userId"), built_.find("extendsButton"));
  if (choice.game && !choice.characterScreen.empty()) {
    // A character screen over the booted player's record, reached as from the main menu.
    launchPage_ = CharacterLaunch::pageOf(choice.characterScreen);
    vm_->object(characterLaunchObject(choice.characterScreen))
        ->addComponent<TitlePublisher>(published, fade_);
    scene.create("CharacterLaunch").addComponent<CharacterLaunch>(zorq, *vm_, choice.characterScreen);
  } else if (choice.game) {
    // The game's own start: logo, loading, title.
    game_ = true;
    launchPage_ = &Pages::RPT::TITLE;
    built_.find("logo")->addComponent<Pages::LogoPage>(widget<plat::ImageWidget>(built_, "logoIcon"),
                                                       &Pages::RPT::LOADING_TITLE);
    built_.find("title")->addComponent<TitlePublisher>(published, fade_);
  }
  // The first run's and the main menu's pages are always there too (their buttons are bound to
  // them); only the game's own start leads to them.
  buildHome(zorq, choice.game);
  // The preview page is always there (its button is bound to it); it loads nothing until shown.
  // Under the action previewer it stands on an object of its own that is never shown.
  plat::SceneObject* previewObject =
      choice.previewer == "AMEX" ? &scene.create("motionPreview") : built_.find("amex");
  if (choice.previewer == "AMEX") previewObject->setActive(false);
  preview_ = &previewObject->addComponent<PreviewPage>(
      zorq, renders, choice.motionName,
      choice.directFight || choice.game || choice.pmex || choice.cardGame || !choice.previewer.empty() ||
              !choice.selectionScreen.empty()
          ? nullptr
          : published,
      widget<plat::TextWidget>(built_, "amexJa"), widget<plat::TextWidget>(built_, "amexEn"), fade_);
  if (cardWindow_) {
    launchPage_ = &Pages::RPT::CARD_WINDOW;
    cardWindow_->window().addComponent<TitlePublisher>(published, fade_);
  }
  if (!choice.selectionScreen.empty()) {
    launchPage_ = selection_->launchPage();
    selection_->shownObject().addComponent<TitlePublisher>(published, fade_);
  }
  if (fightPage) {
    Pages::FightPage::Widgets w = fightScene_->collect(built_);
    plat::SceneObject* window = built_.find("fightWindow");
    auto& pad = window->addComponent<Pages::VirtualButtonsHolder>(fightScene_->virtualButtons());
    w.fightStartButtonMenu = &built_.find("fightStartButtonMenu")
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
    fight_ = &built_.find("fightWindow")
                  ->addComponent<FightPage>(zorq, *choice.directFight, *choice.control, std::move(published),
                                            fade_, widget<plat::TextWidget>(built_, "fightHeadline"));
  }
  Pages::bindPageScene(built_, *vm_);
  std::vector<plat::SceneObject*> objects = built_.objects();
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
  scene.create("LaunchDirector")
      .addComponent<LaunchDirector>(zorq, *vm_, game_ ? nullptr : launchPage_,
                                    choice.game ? fightServices_.get() : nullptr);
}

void PageScene::buildHome(sys::ZorqSystem& zorq, bool game) {
  auto webViews = std::make_shared<Pages::TextWebViewHost>(widget<plat::TextWidget>(built_, "agreementText"));
  owned_.push_back(webViews);
  built_.find("agreement_dialog")
      ->addComponent<Pages::AgreementDialog>(webViews.get(), built_.find("agreementWebView"));
  Pages::UserInitDialog::Widgets nw;
  nw.inputModeGo = built_.find("inputModeGo");
  nw.confirmModeGo = built_.find("confirmModeGo");
  nw.lengthAllert = widget<plat::TextWidget>(built_, "lengthAllert");
  // No text input on the desktop yet: the field holds a name the player confirms.
  nw.userNameInputText = widget<plat::TextWidget>(built_, "userNameInputText");
  nw.confirmName = widget<plat::TextWidget>(built_, "confirmName");
  built_.find("userinit_dialog")->addComponent<Pages::UserInitDialog>(nw);
  built_.find("introduction")->addComponent<Pages::IntroductionPage>();

  std::array<Pages::InitialPersonSelPrefab*, 6> cells{};
  for (int i = 0; i < 6; ++i) {
    auto cell = std::make_shared<Pages::PlainPersonSelCell>(
        widget<plat::RichTextWidget>(built_, "personCellText" + std::to_string(i)));
    cells[static_cast<std::size_t>(i)] = cell.get();
    owned_.push_back(cell);
  }
  auto confirmCell =
      std::make_shared<Pages::PlainPersonSelCell>(widget<plat::RichTextWidget>(built_, "personConfirmCell"));
  owned_.push_back(confirmCell);
  built_.find("initialPersonSel")
      ->addComponent<Pages::InitialPersonSelPage>(cells, built_.find("personConfirmDialog"),
                                                  confirmCell.get());
  if (auto* close = widget<plat::ButtonWidget>(built_, "personGetClose"))
    close->addClickListener([vm = vm_] { Pages::HomeRoutes::closePersonGetDialog(*vm); });

  Pages::TutorialFights* fights = nullptr;
  if (game && fightServices_) {
    auto gameFights = std::make_shared<GameTutorialFights>(*fightServices_);
    fights = gameFights.get();
    owned_.push_back(gameFights);
  }

  auto& footer = built_.find("footer_withNews")
                     ->addComponent<Pages::FooterWithNews>(widget<plat::TextWidget>(built_, "footerNews"));
  // 100 pixels a unit: a pass carries the line 3000 pixels to the left.
  footer.pixelsPerUnit = 100.0f;
  footer.fitLineToText = true;
  Pages::MainMenuPage::Widgets mw;
  mw.partyWindowGo = built_.find("partyWindowGo");
  mw.pinupGo = widget<plat::ImageWidget>(built_, "pinupGo");
  mw.pinupLvText = widget<plat::TextWidget>(built_, "pinupLvText");
  mw.pinupPlusText = widget<plat::TextWidget>(built_, "pinupPlusText");
  mw.pinupStarrankText = widget<plat::TextWidget>(built_, "pinupStarrankText");
  const char* letters[3] = {"A", "B", "C"};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string c = letters[i];
    mw.subs[i].go = built_.find("sub" + c + "Go");
    mw.subs[i].lvText = widget<plat::TextWidget>(built_, "sub" + c + "LvTextGo");
    mw.subs[i].plusText = widget<plat::TextWidget>(built_, "sub" + c + "plusText");
    mw.subs[i].starrankText = widget<plat::TextWidget>(built_, "sub" + c + "starrankText");
  }
  mw.freeBattle = built_.find("freeBattle");
  mw.freeBattleSecret = built_.find("freeBattleSecret");
  mw.challenge = built_.find("challenge");
  mw.challengeSecret = built_.find("challengeSecret");
  mw.footerWithNews = &footer;
  mw.otherButtonText = widget<plat::TextWidget>(built_, "otherButtonText");
  mw.itemSellButtonText = widget<plat::TextWidget>(built_, "itemSellButtonText");
  // The presents and the footer's lottery and event-battle lines wait for their screens: the
  // footer keeps its first two lines.
  built_.find("mainmenu")
      ->addComponent<Pages::MainMenuPage>(mw,
                                          Pages::MainMenuPage::Services{zorq.saveManager, nullptr, nullptr});

  auto& navy = built_.find("tutorialManager")->addComponent<Pages::TutorialManager>();
  navy.viewManager = vm_;
  navy.fights = fights;
  navy.saveManager = zorq.saveManager;
  navy.navyWindow = built_.find("navyWindow");
  navy.navyAndBubble = built_.find("navyAndBubble");
  navy.popupNavy = built_.find("popupNavy");
  navy.navyMessage = widget<plat::RichTextWidget>(built_, "navyMessage");
  for (int i = 0; i < 6; ++i)
    navy.pops[static_cast<std::size_t>(i)] =
        widget<plat::ButtonWidget>(built_, "pop0" + std::to_string(i + 1));
  navy.taskBarImage = widget<plat::ImageWidget>(built_, "taskBarImage");
  navy.taskBarText = widget<plat::TextWidget>(built_, "taskBarText");
  if (auto* bubble = widget<plat::ButtonWidget>(built_, "navyBubble"))
    bubble->addClickListener([n = &navy] { n->onClickSpeechBubble(); });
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
