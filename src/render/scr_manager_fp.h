#pragma once
// ScrManagerFP: a screen's draw manager. Game code queues draw requests on it during a frame
// (CommonRenderer::draw, or push() through the DrawQueue interface); at the start of the next
// frame run() publishes them into the pooled sprite renderers of the draw back end (renders.h)
// and then advances the frames of the runners it proceeds.
//
// It is the first child of its screen's frame driver, so it runs before anything of the new
// frame has queued: what it publishes is always the previous frame's queue, and a draw shows
// one frame late by construction.
//
// Publishing, in this order:
//   1. the screen's window effects (its own effector states) change the destinations of the
//      requests queued as window-effect targets, in queue order;
//   2. every request, in queue order, is converted and set on its key's renderer;
//   3. every pooled renderer ages (a key not drawn for two publishes loses its renderer);
//   4. the queue is emptied.
//
// One key shows one sprite, so of two requests of a key in a frame the later one sets every
// value the earlier one set: the later stands in for the earlier, published in the earlier's
// place in the queue (so its key takes its renderer when it would have) with its own queue
// position (so its z is its own), and the earlier is not published. Only requests that show
// (a sprite, not culled) and are not window-effect targets stand in or are stood in for; a
// window-effect target ends the earlier request's standing. The queue itself still lists every
// request as it was queued. (An owner's children that run twice a frame, as a particle's under
// its sub-owner, queue each of their draws twice: the first of each is stood in for.)
//
// The queue keeps its storage from frame to frame: a steady frame allocates nothing. It holds
// each request compact (queued_draw.h): what the publish reads in one array, the sources beside
// it; renderInfos() gives every request back as it was queued.
//
// Ownership: the manager lives as long as its screen's frame driver; the draw back end it
// publishes into outlives it.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/dim3.h"
#include "core/exceptions.h"
#include "media/scr.h"
#include "render/camera_screen.h"
#include "render/common_renderer.h"
#include "render/draw_queue.h"
#include "render/effector_state.h"
#include "render/queued_draw.h"
#include "system/frame_proceeder.h"
#include "system/tree_runner_with_frame.h"

namespace sys {
class ZorqSystem;
}

namespace render {

class Renders;

namespace detail {
// Whether the queue checks what its callers promise (assertion builds).
#ifdef NDEBUG
inline constexpr bool kCheckedBuild = false;
#else
inline constexpr bool kCheckedBuild = true;
#endif
}  // namespace detail

class ScrManagerFP final : public Tree::TreeRunnerWithFrame,
                           public Tree::FrameProceeder,
                           public CameraScreen,
                           public EffectorStatesProvider,
                           public DrawQueue {
 public:
  using RenderInfo = CommonRenderer::RenderInfo;

  struct SmArg {
    // The logical screen (900 x 500 for fights and the editors).
    std::int32_t width = 0;
    std::int32_t height = 0;
    sys::ZorqSystem* ZORQ = nullptr;
    // The back end to publish into; Renders::current() at construction when null. Without
    // either, publishing only empties the queue.
    Renders* renders = nullptr;
  };

  explicit ScrManagerFP(SmArg arg);

  // ------------------------------------------------------------ queueing
  // Appends a request; its place in the queue is the number queued before it. Called by
  // CommonRenderer::draw.
  void enqueue(const CommonRenderer::F& from, const CommonRenderer::T& to, RenderKey key,
               bool windowEffectTarget);
  // What enqueue does for a drawer whose key is one of this manager's (or is interned here on the
  // way) and whose source is found (a particle, a shadow, several times a frame each): the
  // request is written once into its place in the queue, not a window-effect target. `to` is
  // the destination as the drawer made it, on this manager.
  void enqueueDraw(RenderKey key, const CommonRenderer::F& from, const RenderToInfo& to) {
    const std::size_t at = nextPlace();
    draws_[at].set(key.table() == keys_ ? key : keys_->intern(key.text()), from.spriteWithOption, to,
                   looks_[at]);
    sources_[at] = {from.partScr, from.sectionKey};
    standIn(at, false);
  }
  // The same for a plain destination (not mirrored, no turn, flash or material of its own: what
  // to(sm, posX, posY, depth, Flash::ZERO, alpha, zoomX, zoomY) makes), written straight into the
  // queue.
  void enqueuePlain(RenderKey key, const CommonRenderer::F& from, double posX, double posY, double depth,
                    double zoomX, double zoomY, Alpha alpha) {
    standIn(placePlain(key.table() == keys_ ? key : keys_->intern(key.text()), from, posX, posY, depth, zoomX,
                       zoomY, alpha, false),
            false);
  }
  // Whether a plain draw of the source at these zooms and alpha shows (a sprite, not culled as
  // Renders::culled culls):
  // what a drawer that keeps its source and zooms from frame to frame finds once for enqueueShown.
  static bool shows(const CommonRenderer::F& from, double zoomX, double zoomY, Alpha alpha) {
    return from.spriteWithOption != nullptr && !(zoomX <= 0 || zoomY <= 0 || alpha.value() <= 0);
  }
  // What enqueuePlain queues, for a drawer whose key is this manager's own and that knows whether
  // the draw shows (shows(from, zoomX, zoomY, alpha)): a particle's image and shadow, twice a
  // frame each, written without their key's table or their cull looked at again.
  void enqueueShown(RenderKey key, const CommonRenderer::F& from, bool shows, double posX, double posY,
                    double depth, double zoomX, double zoomY, Alpha alpha, bool xrev) {
    if (detail::kCheckedBuild && key.table() != keys_) [[unlikely]]
      throw core::IllegalStateException("a shown draw's key is its manager's own");
    const std::size_t at = placePlain(key, from, posX, posY, depth, zoomX, zoomY, alpha, xrev);
    if (shows) standInShown(at);
  }
  // The keys requests are queued under: the back end's, or this manager's own without one.
  // An owner interns its keys here once and draws with them.
  RenderKeys& renderKeys() { return *keys_; }
  // DrawQueue: the request as CommonRenderer(srkey).from(*scr, spriteKey).to(to).draw(false),
  // queued here when its destination names no screen manager. A request without a sheet is
  // dropped.
  void push(const DrawRequest& request) override;

  // This frame's queue in order, each request given back as it was queued (RenderInfo), and the
  // places in it of the window-effect targets.
  class RenderInfoView {
   public:
    class iterator {
     public:
      using iterator_category = std::input_iterator_tag;
      using value_type = RenderInfo;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = RenderInfo;
      iterator() = default;
      iterator(const ScrManagerFP* sm, std::size_t at) : sm_(sm), at_(at) {}
      RenderInfo operator*() const { return sm_->renderInfoAt(at_); }
      iterator& operator++() {
        ++at_;
        return *this;
      }
      iterator operator++(int) {
        iterator was = *this;
        ++at_;
        return was;
      }
      difference_type operator-(const iterator& o) const {
        return static_cast<difference_type>(at_) - static_cast<difference_type>(o.at_);
      }
      bool operator==(const iterator& o) const { return at_ == o.at_; }

     private:
      const ScrManagerFP* sm_ = nullptr;
      std::size_t at_ = 0;
    };
    explicit RenderInfoView(const ScrManagerFP& sm) : sm_(&sm) {}
    std::size_t size() const { return sm_->queued_; }
    bool empty() const { return sm_->queued_ == 0; }
    RenderInfo operator[](std::size_t at) const { return sm_->renderInfoAt(at); }
    RenderInfo front() const { return sm_->renderInfoAt(0); }
    RenderInfo back() const { return sm_->renderInfoAt(sm_->queued_ - 1); }
    iterator begin() const { return {sm_, 0}; }
    iterator end() const { return {sm_, sm_->queued_}; }

   private:
    const ScrManagerFP* sm_;
  };
  RenderInfoView renderInfos() const { return RenderInfoView(*this); }
  std::span<const std::int32_t> windowEffectTargetInfos() const { return windowTargets_; }

  // ------------------------------------------------------------ the frame
  void run() override;
  Tree::Children ggetChildren() override { return children_; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return this; }
  void publish();
  bool prepared() const { return true; }
  // Refills nowActiveScrs.
  void goNext();
  std::vector<const Scr*> searchActiveScr() const;

  // ------------------------------------------------------------ the screen
  std::int32_t azieleMaximizedWidth() override;
  std::int32_t azieleMaximizedHeight() override;
  arithmetic::Dim3 azieleMaximizeSize();
  arithmetic::Dim3 azieleMaximizeCenter() override;
  ScrManagerFP* scrManager() override { return this; }

  EffectorStateList* effectorStates() override { return &_effectorStates; }

  Renders* renders() const { return arg.renders; }

  SmArg arg;
  // An image-less sheet of the logical screen's size; none unless both are above 0.
  std::optional<Scr> scr;
  // The sheets in use, as the application data lists them; the draw path does not read it.
  std::vector<const Scr*> nowActiveScrs;
  // The window effects.
  EffectorStateList _effectorStates{Tree::DeadTiming::DEAD_TO_RUN};

 private:
  RenderKeys ownKeys_;
  RenderKeys* keys_ = &ownKeys_;
  // The queue: what the publish reads of each request, and its source beside it. The first
  // queued_ are this frame's; the rest is kept storage.
  std::vector<QueuedDraw> draws_;
  std::vector<QueuedLooks> looks_;
  std::vector<QueuedSource> sources_;
  std::size_t queued_ = 0;
  RenderInfo renderInfoAt(std::size_t at) const;
  // Per queue place: kOwn publishes the request there; kStoodIn skips it (a request queued
  // before it of its key published it); another value is the later request published there.
  static constexpr std::uint32_t kOwn = static_cast<std::uint32_t>(-1);
  static constexpr std::uint32_t kStoodIn = static_cast<std::uint32_t>(-2);
  std::vector<std::uint32_t> publishAt_;
  // This frame's stamp in the key table (render_key.h).
  std::uint64_t frameStamp_;
  std::vector<std::int32_t> windowTargets_;
  // The next queue place, made ready for a request; the queue grows only while it is longer
  // than ever before.
  std::size_t nextPlace() {
    if (queued_ == draws_.size()) [[unlikely]]
      growQueue();
    publishAt_[queued_] = kOwn;
    return queued_++;
  }
  void growQueue();
  // The request just queued at place `at` stands in for its key's earlier one of this frame,
  // or becomes the one a later request may stand in for.
  void standIn(std::size_t at, bool windowEffectTarget);
  // Writes a plain draw (no turn, flash or material of its own) under a key of this manager's
  // into the next place of the queue, and gives that place.
  std::size_t placePlain(RenderKey key, const CommonRenderer::F& from, double posX, double posY, double depth,
                         double zoomX, double zoomY, Alpha alpha, bool xrev) {
    const std::size_t at = nextPlace();
    QueuedDraw& draw = draws_[at];
    draw.key = key;
    draw.posX = posX;
    draw.posY = posY;
    draw.depth = depth;
    draw.zoomX = zoomX;
    draw.zoomY = zoomY;
    draw.alpha = alpha;
    draw.setSprite(from.spriteWithOption, xrev, false);
    sources_[at] = {from.partScr, from.sectionKey};
    return at;
  }
  // standIn's part for a request under this manager's key that shows and is no window-effect
  // target.
  void standInShown(std::size_t at) {
    detail::RenderKeyEntry& entry = *draws_[at].key.entry_;
    if (entry.queuedIn == frameStamp_) {
      publishAt_[entry.queuedAt] = static_cast<std::uint32_t>(at);
      publishAt_[at] = kStoodIn;
      return;
    }
    entry.queuedIn = frameStamp_;
    entry.queuedAt = at;
  }
  Tree::TreeRunner* children_[1];
  std::int32_t _azieleMaximizedWidth = -1;
  std::int32_t _azieleMaximizedHeight = -1;
};

}  // namespace render
