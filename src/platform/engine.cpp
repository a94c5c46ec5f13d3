/*
 * Drives the game one frame per tick: the clock advances first, then scene, scheduler, frame hooks
 * and back end take their turns in a fixed order. stage_ follows that order and doubles as the
 * guard against a nested tick. Hooks may add or remove hooks while they run, so removal only marks
 * an entry and the list is swept once no pass over it is running.
 */
#include "platform/engine.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace plat {

Engine::Engine(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), scheduler_(clock_, log_), scene_(*this) {
  if (!backend_) throw std::invalid_argument("plat::Engine needs a back end");
  // Only once the engine is sure to exist: a failed one must not stay current.
  previousBoot_ = core::PerBoot::makeCurrent(&perBoot_);
  previousLog_ = Log::makeCurrent(&log_);
}

Engine::~Engine() {
  // Must come before the members go: onDestroy handlers still call into the engine, for example to
  // remove their frame hooks, and the hook list is destroyed before the scene.
  scene_.destroyAll();
  // Put back only if this engine's log is still the current one; when a later engine has taken
  // over, its log stays. The same holds for the boot state below.
  if (Log::current() == &log_) Log::makeCurrent(previousLog_);
  if (&core::PerBoot::current() == &perBoot_) core::PerBoot::makeCurrent(previousBoot_);
}

void Engine::tick() {
  if (stage_ != FrameStage::Idle) throw std::logic_error("plat::Engine::tick called from inside a frame");
  // Whatever escapes (a back end failure), the engine must be able to run the next frame.
  struct BackToIdle {
    FrameStage& stage;
    ~BackToIdle() { stage = FrameStage::Idle; }
  } idle{stage_};

  clock_.advance(backend_->beginFrame(clock_));

  stage_ = FrameStage::Input;
  backend_->pollInput();
  runFrameHooks(FrameStage::Input);

  stage_ = FrameStage::Start;
  scene_.runStarts();

  stage_ = FrameStage::Update;
  scene_.runUpdates();

  stage_ = FrameStage::Tasks;
  scheduler_.resumeDue();

  stage_ = FrameStage::Tweens;
  runFrameHooks(FrameStage::Tweens);

  stage_ = FrameStage::LateUpdate;
  scene_.runLateUpdates();

  stage_ = FrameStage::Draw;
  runFrameHooks(FrameStage::Draw);
  backend_->present();

  stage_ = FrameStage::EndOfFrame;
  scheduler_.resumeEndOfFrame();
  runFrameHooks(FrameStage::EndOfFrame);
  backend_->limitFrame(clock_);

  stage_ = FrameStage::Removal;
  // Last, so that objects destroyed in any earlier stage stay allocated until nothing in the frame
  // can still be walking over them.
  scene_.removeDestroyed();
}

void Engine::runFrames(int count) {
  for (int i = 0; i < count; ++i) tick();
}

int Engine::addFrameHook(FrameStage stage, std::function<void()> hook) {
  switch (stage) {
    case FrameStage::Input:
    case FrameStage::Tweens:
    case FrameStage::Draw:
    case FrameStage::EndOfFrame:
      break;
    default:
      throw std::invalid_argument("plat::Engine: frame hooks run in Input, Tweens, Draw or EndOfFrame");
  }
  const int handle = nextHookHandle_++;
  frameHooks_.push_back(std::make_unique<FrameHook>(FrameHook{handle, stage, std::move(hook)}));
  return handle;
}

void Engine::removeFrameHook(int handle) {
  for (auto& h : frameHooks_)
    if (h->handle == handle) h->handle = 0;
  if (runningHooks_ == 0) std::erase_if(frameHooks_, [](const auto& h) { return h->handle == 0; });
}

void Engine::runFrameHooks(FrameStage stage) {
  ++runningHooks_;
  // The count is fixed up front: a hook added during this pass is not called in it.
  const std::size_t count = frameHooks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    FrameHook& h = *frameHooks_[i];
    if (h.handle == 0 || h.stage != stage) continue;
    try {
      h.fn();
    } catch (const std::exception& e) {
      log_.write(std::string("Exception in a frame hook: ") + e.what());
    } catch (...) {
      log_.write("Exception in a frame hook");
    }
  }
  if (--runningHooks_ == 0) std::erase_if(frameHooks_, [](const auto& h) { return h->handle == 0; });
}

}  // namespace plat
