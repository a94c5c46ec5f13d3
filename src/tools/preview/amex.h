#pragma once
// Amex: the action previewer's world. It shows the developer tools' person playing the motion
// under edit, "communication/amex.txt" of the development web server, in turn with the plane
// motion ("communication/amex_plane.txt"), each from its first unit, while the enemy motion
// ("communication/amex_enemy.txt") runs unseen facing the other way as the target of effects
// aimed at an enemy. All three stand on one point of the preview.
//
// A frame step: while not loaded, the world-to-sheet rate back at 0.125 and a load started
// unless one runs; once loaded, the effectors emptied every 100 frames, the switch, the shade
// and the body queued, and every 30 frames a read of the command file (polling_command.h);
// then the frame advance; then the children:
//
//   sm, camera, runningMotionState, enemyMotionState, auraManager, effectStates
//
// (an absent motion state skipped). A load empties the effect catalogue and fills it again,
// reads the main motion (the first load also the plane and enemy motions), restarts all three
// and shows the plane motion; a motion text without a unit fails the load (logged), and the
// next frame tries again, so the previewer waits out a development server that is down. Each
// load attempt ends an era (amex_emex_if.h): the catalogue it empties is kept with the era, and
// the motions it replaces with the next one, while effects and firings that may read them run.
//
// Held by shared pointer: its loads and reads keep it alive to their end, also after a page
// refresh has dropped it.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "motion/motion_chain_arg_pack.h"
#include "platform/task_handle.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"
#include "system/tree_runner_with_frame.h"
#include "tools/preview/amex_emex_if.h"
#include "tools/preview/effect_managers.h"
#include "tools/preview/polling_command.h"
#include "tools/preview/standalone_providers.h"

namespace body {
class PersonBody;
}
namespace motion {
class Motion;
class MotionState;
}  // namespace motion

namespace Pages {

class PreviewServices;

class Amex final : public Tree::TreeRunnerWithFrame,
                   public AmexIF,
                   public PollTarget,
                   public std::enable_shared_from_this<Amex> {
 public:
  static constexpr const char* MAIN = "communication/amex.txt";
  static constexpr const char* PLANE = "communication/amex_plane.txt";
  static constexpr const char* ENEMY = "communication/amex_enemy.txt";
  // Previewers take the draw keys "amex0" .. "amex4" in turn.
  static constexpr int KEY_COUNT = 5;

  explicit Amex(PreviewServices& zorq);
  ~Amex() override;

  void run() override;
  Tree::Children ggetChildren() override;
  Tree::FrameProceeder* ggetFrameProceeder() override { return this; }

  EffectStates& effectStates() override { return effectStates_; }
  render::CameraR& camera() override { return *camera_; }
  Aura::EffectManager& emForTool() override { return auraManager; }
  Aura::EPCDprovider* runningTarget() override;
  Aura::EPCDprovider* enemyTarget() override;
  sys::InOutManagerFP& pollIo() override;

  // The load task and the motion load.
  static plat::Task<> preLoadProc(std::shared_ptr<Amex> self);
  plat::Task<> prepareMotionState();
  void postLoadProc();
  void effectorParticleReset();
  void endCheckAndSwitch();
  void draw();
  void pollingComFile();

  bool loadRunning() const { return !loading_.done(); }

  PreviewServices& ZORQ;
  body::PersonBody* person = nullptr;
  std::unique_ptr<render::ScrManagerFP> sm;
  std::unique_ptr<render::CameraR> camera_;
  // A motion with the sections it was built from, its state, and the host the state stands on.
  struct Shown {
    std::vector<motion::MotionChainArgPack> sections;
    std::unique_ptr<motion::Motion> motion;
    std::unique_ptr<motion::MotionState> state;
    std::unique_ptr<MotionStateStandalonePCDPprovider> provider;
  };
  Shown motionState, planeMotionState, enemyMotionState;
  // The one shown: the main or the plane motion's state, once loaded.
  Shown* runningMotionState = nullptr;
  EffectManagerForAmex auraManager{*this};
  bool onceLoaded = false;
  std::string uniqueKey;

 private:
  EffectStates effectStates_{Tree::DeadTiming::DEAD_TO_RUN};
  plat::TaskHandle loading_;
  std::string shadeKey_;
  std::array<Tree::TreeRunner*, 6> children_{};
};

}  // namespace Pages
