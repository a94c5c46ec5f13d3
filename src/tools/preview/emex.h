#pragma once
// Emex: the effect previewer's world. It shows the effect of "communication/emex.txt" of the
// development web server at one point of an empty stage, (1500, 0, 1000), and starts it again
// from its beginning whenever it is dead. The same text is its command file, read every 30
// frames once loaded (polling_command.h).
//
// A frame step: while not loaded, the rate back at 0.125 and a load started unless one runs;
// once loaded, the switch, then the poll; then the frame advance; then the children:
//
//   sm, camera, runningEffectState, auraManager, effectStates
//
// A load reads the effect again and starts it at once; effects the old one spawned run on in
// effectStates until they are dead. It leaves the effect catalogue as the boot filled it. With
// the server down the text is empty: the effect has nothing, is dead at once and is started
// again every frame, showing nothing, until a "load" once the server answers.
#include <array>
#include <memory>

#include "motion/effect.h"
#include "platform/task_handle.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"
#include "system/tree_runner_with_frame.h"
#include "tools/preview/amex_emex_if.h"
#include "tools/preview/effect_managers.h"
#include "tools/preview/polling_command.h"
#include "tools/preview/standalone_providers.h"

namespace Pages {

class PreviewServices;

class Emex final : public Tree::TreeRunnerWithFrame,
                   public AmexEmexIF,
                   public PollTarget,
                   public std::enable_shared_from_this<Emex> {
 public:
  static constexpr const char* FILE = "communication/emex.txt";

  explicit Emex(PreviewServices& zorq);
  ~Emex() override;

  void run() override;
  Tree::Children ggetChildren() override;
  Tree::FrameProceeder* ggetFrameProceeder() override { return this; }

  EffectStates& effectStates() override { return effectStates_; }
  render::CameraR& camera() override { return *camera_; }
  Aura::EffectManager& emForTool() override { return auraManager; }
  sys::InOutManagerFP& pollIo() override;

  static plat::Task<> preLoadProc(std::shared_ptr<Emex> self);
  plat::Task<> prepareEffectState();
  void postLoadProc();
  void endCheckAndSwitch();
  void pollingComFile();

  bool loadRunning() const { return !loading_.done(); }

  PreviewServices& ZORQ;
  std::unique_ptr<render::ScrManagerFP> sm;
  std::unique_ptr<render::CameraR> camera_;
  // What a load built: the effect, its creator and its host, kept while a state of it runs.
  struct Loaded {
    std::unique_ptr<Aura::Effect> effect;
    std::unique_ptr<Aura::EffectCreator> creator;
    std::unique_ptr<DummyEPCD> host;
  };
  // The load shown; the one read but not yet shown. A load replaced is retired with its era
  // (amex_emex_if.h) while effects it spawned still run.
  std::shared_ptr<Loaded> current;
  std::shared_ptr<Loaded> pending;
  std::shared_ptr<Aura::EffectState> planeEffectState;
  std::shared_ptr<Aura::EffectState> runningEffectState;
  EffectManagerForEmex auraManager{*this};

 private:
  EffectStates effectStates_{Tree::DeadTiming::DEAD_TO_RUN};
  plat::TaskHandle loading_;
  // Where the effect starts, for the camera to look at.
  struct SpawnPoint final : core::CoordAndDirProvider {
    arithmetic::Dim3 ggetLandFixedCoord() const override;
    bool isLeft() const override { return false; }
  } spawnPoint_;
  std::array<Tree::TreeRunner*, 5> children_{};
};

}  // namespace Pages
