#pragma once
// MoverState: the position of a thing moved by movers (a particle, a dropped item): a base
// point taken from the provider it belongs to, plus the displacement its movers build up.
//
// One frame step (step()), in this order:
//   1. calcCoord: the base point is taken again (every frame when homing, else only in the
//      first two frames), then mergedCoord = movedCoord + baseCoord, clamped to the stage.
//   2. every running unit state steps, in the order they were appended (one whose count has
//      just run out still steps; it is dropped at the start of the next step).
//   3. unless frame is negative: the holder draws the thing at mergedCoord (when visible) and
//      the draw is recorded in the holder's effectorParam, then the vanish check counts frames
//      of a fully transparent last draw.
// So the position drawn in a frame is built from the displacement reached in the previous one.
// advanceFrame() is the frame proceeder's part: it adds one to frame and to every unit
// state's t, once per frame however many times the state stepped.
//
// As a node of the runner tree (a child of its particle state, and in a fight also of the
// particle's sub-owner) run() is step() and the frame advance is advanceFrame(), by the
// proceeder set in `proceeder` (the screen manager of the holder's camera). A state run by two
// parents in one frame registers once and so still advances once.
//
// Draw keys come from a pool of 100 ("motionstate0" .. "motionstate99") handed out in turn;
// the pool belongs to the fight (or the preview), not to the process. A key whose sprite is
// still on screen is skipped, so two live things never share a sprite; only when all 100 are
// shown does the turn hand out a shown key again, and says so in the log.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/coord_provider.h"
#include "core/dim3.h"
#include "motion/mover.h"
#include "render/common_renderer.h"
#include "render/effector_param.h"
#include "render/effector_state.h"
#include "render/render_to_info.h"
#include "render/zoom.h"
#include "system/tree_runner_with_frame.h"

namespace render {
class CameraR;
class RenderKeys;
class ScrManagerFP;
}  // namespace render

namespace SpaceState {

using arithmetic::Dim3;

class MoverState;

// The running state of one mover.
class MoverUnitState {
 public:
  MoverUnitState(MoverState& moverState, const Mover& mover)
      : moverState(&moverState), mover(mover), a(mover.initialA), v(mover.initialV) {}

  bool deadCheck() const { return mover.frameNum >= 1 && t >= mover.frameNum; }

  MoverState* moverState;
  Mover mover;
  double a;
  double v;
  std::int32_t t = 0;  // the unit state's frame
};

// One draw of a moved thing: the destination as its render effectors left it, and the source.
struct MovedDraw {
  render::RenderToInfo to;
  render::CommonRenderer::F from;
};

// The object that owns a mover state (a particle state, a dropped item's sub-owner).
class MoverStateHolder {
 public:
  virtual ~MoverStateHolder() = default;
  // Draws the thing at the point (and mirrored when left) and gives true with the draw as
  // queued in `drawn`; false when there was nothing to draw this frame (`drawn` unread). Of the
  // destination the mover state reads only what it records (turn, flash, alpha, zooms), so a
  // holder that queues its draw straight may leave the rest as `drawn` came.
  virtual bool drawMoved(const Dim3& mergedCoord, bool left, MovedDraw& drawn) = 0;
  std::int32_t vanishedFrame = 0;
  // How the thing was last drawn, as its mover state records each draw: what a box stuck to
  // the thing follows, and whose opacity the vanish check reads (visible until a first draw).
  render::EffectorParam effectorParam;
};

// What a holder's image is drawn with at its moved point.
struct MovedImage {
  const render::CommonRenderer::F& from;
  render::RenderKey key;
  double zoomRate;
  const render::Zoom& addZoom;
  const render::Flash& addFlash;
  bool mirrored;
};

// Queues the image at the camera's draw position of mergedCoord (its depth 50 in front of the
// point), with the holder's running render effectors applied, and gives the draw as queued in
// `drawn`.
void drawMovedImage(render::CameraR& cam, render::ScrManagerFP* sm, render::EffectorStatesProvider& effectors,
                    const MovedImage& image, const Dim3& mergedCoord, MovedDraw& drawn);

// Clamps a point to the stage: x between its limits, y in its depth realm, z in 0..10000.
using MoverAreaClamp = std::function<Dim3(const Dim3&)>;

// The 100 draw keys, handed out in turn.
class MoverKeyPool {
 public:
  static constexpr std::int32_t SIZE = 100;
  MoverKeyPool();
  // The next key in turn; with shownIn (the key table of the screen the thing is drawn on),
  // the next whose sprite is not shown there.
  const std::string& next(const render::RenderKeys* shownIn = nullptr);
  std::int32_t count() const { return count_; }
  // Every key and its shadow's key made known to the screen's key table at once, the first
  // time the pool's things are drawn there, so that no later particle adds one in its frame.
  void internAllIn(render::RenderKeys& table);

 private:
  std::array<std::string, SIZE> keys_;
  std::int32_t count_ = 0;
};

class MoverState : public Tree::TreeRunnerWithFrame {
 public:
  using BaseCoordDecision = std::function<Dim3(const core::CoordAndDirProvider&)>;

  // provider: the owner the thing belongs to, or nullptr (no facing, no base point).
  // clamp: the fight's stage clamp, or empty (a preview: no clamp).
  // proceeder: what advances the state as a runner node (none: only step() and advanceFrame()).
  MoverState(MoverStateHolder& holder, const core::CoordAndDirProvider* provider,
             BaseCoordDecision baseCoordDecision, bool homing, Dim3 adjXYZ, MoverAreaClamp clamp,
             MoverKeyPool& keys, Tree::FrameProceeder* proceeder = nullptr,
             const render::RenderKeys* shownIn = nullptr);
  // The constructor again, for a holder that a pool keeps between lives: the unit states' list
  // and the keys' texts keep their memory.
  void reuse(MoverStateHolder& holder, const core::CoordAndDirProvider* provider,
             BaseCoordDecision baseCoordDecision, bool homing, Dim3 adjXYZ, MoverAreaClamp clamp,
             MoverKeyPool& keys, Tree::FrameProceeder* proceeder = nullptr,
             const render::RenderKeys* shownIn = nullptr);
  // What a holder going back to its pool lets go of.
  void poolReturn();

  void run() final { step(); }
  void runAndRunChildren() final { Tree::runFrameLeaf(*this); }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder; }
  void frameIncrement() override { advanceFrame(); }

  // One new unit state per mover, after those already running.
  MoverState& appendMover(const std::vector<Mover>& movers);
  // One new unit state, without a list to carry the one mover.
  MoverState& appendMover(const Mover& mover);
  // Drops the running unit states (a particle unit with "mover:clear").
  void clearMovers() { moverUnitStates_.clear(); }

  void step();
  void advanceFrame();
  void calcCoord();
  void setBaseCoord();
  // Frame 0 with no movers, at the origin, facing as the provider faces now; the provider's
  // render effector states (when it keeps a list) are cleared as well.
  void reset();

  bool isLeft() const { return left; }
  Dim3 speed() const { return calcedSpeed; }
  Dim3 ggetLandFixedCoord() const { return mergedCoord; }
  const std::vector<MoverUnitState>& moverUnitStates() const { return moverUnitStates_; }

  // What every step reads and writes lies together first, on the lines after the node's own
  // fields; what the first steps (or a homing state's) read, and the keys its holder interns once,
  // come after.
  MoverStateHolder* holder;
  bool homing;
  bool left = false;
  bool visible = true;
  Dim3 movedCoord;
  Dim3 baseCoord;
  Dim3 mergedCoord;
  // The last step of mergedCoord (every axis a set value).
  Dim3 calcedSpeed;
  Tree::FrameProceeder* proceeder;

 private:
  // Records a draw in the holder's effectorParam: the destination every time, the section's
  // size and centre only when the sprite drawn changes (a frame showing the section of the
  // frame before looks nothing up).
  void record(const MovedDraw& drawn);

  MoverAreaClamp clamp_;
  // By value: a state that runs again and again keeps the list's memory.
  std::vector<MoverUnitState> moverUnitStates_;
  const render::SpriteWithOption* recordedSprite_ = nullptr;

 public:
  const core::CoordAndDirProvider* epcdProvider;
  BaseCoordDecision baseCoordDecision;
  Dim3 adjXYZ;
  std::string uniqueKey;
  std::string uniqueKeyShade;
};

struct MoverStateHolderExt {
  // Counts frames since the last draw with a visible alpha (1 after such a frame), by the
  // holder's effectorParam.
  static void vanishCheck(MoverStateHolder& holder);
};

}  // namespace SpaceState
