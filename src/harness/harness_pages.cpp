#include "harness/harness_pages.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "body/body_load_context.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "body/person_body.h"
#include "body/draw_owner.h"
#include "body/ordinal_map.h"
#include "body/parts_library.h"
#include "body/pose.h"
#include "body/solved_pose.h"
#include "boot/fight_cast.h"
#include "boot/zorq_system.h"
#include "core/dim3_ext.h"
#include "media/graphic.h"
#include "media/in_out_manager_fp.h"
#include "motion/effect_firer.h"
#include "motion/motion_state.h"
#include "platform/fade_overlay.h"
#include "platform/task_handle.h"
#include "platform/widgets.h"
#include "render/camera_r.h"
#include "render/common_renderer.h"
#include "render/image_assets.h"
#include "render/render_key.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"
#include "system/const.h"
#include "system/frame_proceeder.h"
#include "tools/preview/effect_managers.h"
#include "ui/framework/rpt.h"

namespace sys {

// ---------------------------------------------------------------- the motion preview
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
    internKeysIn(sm.renderKeys());
    if (const sys::Graphic* shade = zorq_.graphicAssets ? zorq_.graphicAssets->get("shade") : nullptr) {
      render::CommonRenderer(shadeKey_)
          .from(shade->scr, "")
          .to(render::RenderToInfo::of(&sm, kX, kFloorY, 10.0, false, nullptr))
          .draw(false);
    }
    const render::RenderToInfo base = render::RenderToInfo::of(&sm, kX, kWaistY, 0.0, false, nullptr);
    if (state_) {
      if (state_->isEnded()) state_->reflesh(motion_, effects_.get(), &effects_->manager);
      state_->runAndRunChildren();
      state_->draw(person_, {base, kKeyPrefix}, &keysOnly_, sm);
    } else {
      pose_.draw(person_, {base, kKeyPrefix}, &keysOnly_);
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

  static constexpr std::string_view kKeyPrefix = "aria";

  // Her shadow's key and her parts' ("aria" and the part's name, as a drawing without a fighter
  // keys them) interned once on the screen's table, so that a frame looks no key up by its text.
  void internKeysIn(render::RenderKeys& table) {
    if (keysTable_ == &table) return;
    keysTable_ = &table;
    shadeKey_ = table.intern("scene.shade");
    for (const body::PartsLibraryKey* part : body::PartsLibraryKey::values())
      partKeys_.set(part, table.intern(std::string(kKeyPrefix) + std::string(part->name())));
    keysOnly_.fighter = false;
    keysOnly_.partRenderKeys = &partKeys_;
  }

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
  const render::RenderKeys* keysTable_ = nullptr;
  render::RenderKey shadeKey_;
  body::OrdinalMap<body::PartsLibraryKey, render::RenderKey> partKeys_;
  body::DrawOwner keysOnly_;
};

// ---------------------------------------------------------------- the direct fight
// --launch DIRECT_FIGHT: the cast's fight, made once the cast's body and Aria's images have
// loaded, stepped once per frame (its facilitator first publishes the previous frame's draws),
// then drawn through the fight's camera with Aria's images (harness/direct_fight.h).
class DirectFightScene {
 public:
  DirectFightScene(ZorqSystem& zorq, const fight::FightMode& mode, FightControl control)
      : zorq_(zorq), mode_(mode), control_(control) {}

  void start() {
    person_ = body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &FightCast::castBodySize());
    loading_ = zorq_.io->startTask(person_.init(body::PersonRef{"ARIA", "Aria"}, zorq_.bodyLoadContext()));
    castLoading_ = zorq_.io->startTask(FightCast::loadCast(&zorq_));
    if (control_ != FightControl::SCRIPTED)
      brainLoading_ = zorq_.io->startTask(FightCast::loadRecordedBrain(&zorq_));
  }

  // One fight step and its draws. A step that throws has left the fight half stepped: it is
  // never stepped again, and the run ends with the failure (stepFailure).
  void frame() {
    if (!stepFailure_.empty()) return;
    if (!fight_) {
      if (!loading_.done() || loading_.failed() || !castLoading_.done() || castLoading_.failed()) return;
      if (!brainLoading_.done()) return;
      fight_ = std::make_unique<DirectFight>(mode_, DirectFightPage::kSeed, zorq_, control_);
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
  DirectFight* fight() const { return fight_.get(); }
  // The fight's fighters hand their controllers back to the system object's suppliers: it ends
  // while the system object is still there.
  void end() { fight_.reset(); }

 private:
  ZorqSystem& zorq_;
  const fight::FightMode& mode_;
  FightControl control_;
  body::PersonBody person_;
  plat::TaskHandle loading_;
  plat::TaskHandle castLoading_;
  plat::TaskHandle brainLoading_;
  std::unique_ptr<DirectFight> fight_;
  bool drawing_ = false;
  std::string stepFailure_;
};

namespace {

// ---------------------------------------------------------------- the pages' rows
// The logical screen is 900 x 506 (the desktop back end's). Page roots start inactive: the
// page manager shows them.
using plat::ObjectSpec;
using plat::WidgetKind;
constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kPale{0.85f, 0.9f, 1, 1};
// Deep enough to read over the pale ice and snow of the stages.
constexpr plat::Color kHeadline{0.9f, 0.3f, 0.05f, 1};
constexpr plat::Color kButton{0.25f, 0.35f, 0.55f, 0.9f};

constexpr ObjectSpec kMotionPreviewRows[] = {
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
};

constexpr ObjectSpec kDirectFightRows[] = {
    {.name = "fightWindow", .active = false, .rect = {0, 0, 900, 506}},
    // The outcome's headline once the fight has ended, where the result page will put it.
    {.name = "fightHeadline",
     .parent = "fightWindow",
     .kind = WidgetKind::TEXT,
     .rect = {0, 200, 900, 80},
     .color = kHeadline,
     .fontSize = 64},
};

}  // namespace

std::span<const plat::ObjectSpec> MotionPreviewPage::rows() {
  return kMotionPreviewRows;
}

std::span<const plat::ObjectSpec> DirectFightPage::rows() {
  return kDirectFightRows;
}

// ---------------------------------------------------------------- the motion preview's page
MotionPreviewPage::MotionPreviewPage(ZorqSystem& zorq, render::Renders& renders, std::string motionName,
                                     std::function<void(std::int64_t)> published, plat::TextWidget* ja,
                                     plat::TextWidget* en, plat::FadeOverlay* fade)
    : zorq_(zorq),
      renders_(renders),
      scene_(std::make_unique<DesktopScene>(zorq, std::move(motionName))),
      published_(std::move(published)),
      ja_(ja),
      en_(en),
      fade_(fade) {}

MotionPreviewPage::~MotionPreviewPage() = default;

const Pages::RPT* MotionPreviewPage::pageType() const {
  return &Pages::RPT::AMEX;
}

void MotionPreviewPage::pageUpdate() {
  const std::string shown = scene_->shownName();
  if (ja_) ja_->setText("アクション確認: " + (shown.empty() ? std::string("立ち") : shown));
  if (en_) en_->setText("Action preview: " + (shown.empty() ? std::string("standing") : shown));
  componentLoaded = true;
}

std::vector<Pages::KelvanePage::Handler> MotionPreviewPage::handlers() {
  return {{"onNextMotion", [this] { nextMotion(); }}};
}

std::string MotionPreviewPage::nextMotion() {
  const std::string shown = scene_->nextMotion();
  pageUpdate();
  return shown;
}

bool MotionPreviewPage::failed() const {
  return scene_->failed();
}

std::size_t MotionPreviewPage::runningEffects() const {
  return scene_->runningEffects();
}

void MotionPreviewPage::onUpdate() {
  if (!zorq_.iisLoaded()) return;
  if (!sm_) {
    sm_ = std::make_unique<render::ScrManagerFP>(
        render::ScrManagerFP::SmArg{render::CameraR::WIDTH, render::CameraR::HEIGHT, &zorq_, &renders_});
    camera_ = std::make_unique<render::CameraR>(sm_.get());
    scene_->start(*camera_);
  }
  sm_->runAndRunChildren();
  // Counted from the scene's first full frame with the fade clear, so the second such publish
  // shows all of it.
  if (scene_->isReady() && fade_ && !fade_->running() && fade_->coverage() == 0) ++publishes_;
  if (published_ && publishes_ > 0) published_(publishes_);
  camera_->run();
  scene_->draw(*sm_);
}

// ---------------------------------------------------------------- the direct fight's page
DirectFightPage::DirectFightPage(ZorqSystem& zorq, const fight::FightMode& mode, FightControl control,
                                 std::function<void(std::int64_t)> published, plat::FadeOverlay* fade,
                                 plat::TextWidget* headline)
    : zorq_(zorq),
      scene_(std::make_unique<DirectFightScene>(zorq, mode, control)),
      published_(std::move(published)),
      fade_(fade),
      headline_(headline) {}

DirectFightPage::~DirectFightPage() = default;

const Pages::RPT* DirectFightPage::pageType() const {
  return &Pages::RPT::FIGHT_WINDOW;
}

DirectFight* DirectFightPage::fight() const {
  return scene_->fight();
}

bool DirectFightPage::failed() const {
  return scene_->failed();
}

const std::string& DirectFightPage::stepFailure() const {
  return scene_->stepFailure();
}

void DirectFightPage::endFight() {
  scene_->end();
}

void DirectFightPage::onUpdate() {
  if (!zorq_.iisLoaded()) return;
  if (!started_) {
    started_ = true;
    scene_->start();
  }
  scene_->frame();
  if (headline_ && !headlineShown_ && scene_->fight() && scene_->fight()->ended()) {
    headlineShown_ = true;
    headline_->setText(scene_->fight()->headline());
  }
  if (scene_->drawing() && fade_ && !fade_->running() && fade_->coverage() == 0) ++publishes_;
  if (published_ && publishes_ > 0) published_(publishes_);
}

}  // namespace sys
