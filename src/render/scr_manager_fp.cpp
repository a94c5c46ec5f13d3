#include "render/scr_manager_fp.h"

#include "render/renders.h"
#include "system/const.h"

namespace render {

ScrManagerFP::ScrManagerFP(SmArg a) : arg(a), children_{&_effectorStates} {
  if (!arg.renders) arg.renders = Renders::current();
  if (arg.renders) keys_ = &arg.renders->renderKeys();
  frameStamp_ = keys_->newStamp();
  if (arg.width > 0 && arg.height > 0) scr.emplace(arg.width, arg.height);
  // A knock-out blow and many particles run effectors on the screen as they land or start: a
  // crowded fight's screen can hold a hundred at a time, and a steady frame never grows the list.
  _effectorStates.reserve(128);
  // A fight's frame queues its fighters' parts, particles and popups: room for a crowded one, so
  // that the first busy frame of a fight does not grow the queue in the middle of a step.
  draws_.reserve(256);
  looks_.reserve(256);
  sources_.reserve(256);
  publishAt_.reserve(256);
  windowTargets_.reserve(32);
  // The particles and effectors a crowded fight advances through its screen at once (some 200
  // at 24 a side), and those that leave while they wait.
  ggetProceedSet().reserve(512, 128);
  goNext();
}

void ScrManagerFP::enqueue(const CommonRenderer::F& from, const CommonRenderer::T& to, RenderKey key,
                           bool windowEffectTarget) {
  const std::size_t at = nextPlace();
  draws_[at].set(key, from.spriteWithOption, to.toInfo, looks_[at]);
  sources_[at] = {from.partScr, from.sectionKey};
  standIn(at, windowEffectTarget);
  if (windowEffectTarget) windowTargets_.push_back(static_cast<std::int32_t>(at));
}

void ScrManagerFP::growQueue() {
  draws_.emplace_back();
  looks_.emplace_back();
  sources_.emplace_back();
  publishAt_.push_back(kOwn);
}

CommonRenderer::RenderInfo ScrManagerFP::renderInfoAt(std::size_t at) const {
  const QueuedDraw& d = draws_[at];
  RenderInfo info;
  info.partScr = sources_[at].partScr;
  info.sectionKey = sources_[at].sectionKey;
  info.spriteWithOption = d.sprite();
  info.to = CommonRenderer::T(d.toInfo(const_cast<ScrManagerFP*>(this), looks_[at]));
  info.key = d.key;
  info.srkey = d.key.text();
  info.addedAt = static_cast<std::int32_t>(at);
  return info;
}

void ScrManagerFP::standIn(std::size_t at, bool windowEffectTarget) {
  const QueuedDraw& draw = draws_[at];
  if (draw.key.table() != keys_) return;
  detail::RenderKeyEntry& entry = *draw.key.entry_;
  const bool earlier = entry.queuedIn == frameStamp_;
  if (windowEffectTarget) {
    // Window effects may change or cull it at the publish: nothing queued before it may be
    // stood in for by anything queued after it.
    if (earlier) entry.queuedIn = 0;
    return;
  }
  // A request that shows nothing publishes nothing: it neither stands in nor ends a standing.
  if (!draw.sprite() || Renders::culled(draw)) return;
  standInShown(at);
}

void ScrManagerFP::push(const DrawRequest& request) {
  if (!request.scr) return;
  // What CommonRenderer(srkey).from(...).to(...).draw(false) does, without building the
  // builder: the request is written straight into its place in the queue.
  ScrManagerFP& target = request.to.sm ? *request.to.sm : *this;
  const CommonRenderer::F from = request.sprite
                                     ? CommonRenderer::F(*request.scr, request.spriteKey, request.sprite)
                                     : CommonRenderer::F(*request.scr, request.spriteKey);
  const std::size_t at = target.nextPlace();
  target.draws_[at].set(target.renderKeys().adopt(request.key, request.srkey), from.spriteWithOption,
                        request.to, target.looks_[at]);
  target.sources_[at] = {from.partScr, from.sectionKey};
  target.standIn(at, false);
}

void ScrManagerFP::run() {
  publish();
  Tree::FrameProceederEx::proceed(*this);
}

void ScrManagerFP::publish() {
  for (std::int32_t at : windowTargets_) {
    QueuedDraw& target = draws_[static_cast<std::size_t>(at)];
    QueuedLooks& looks = looks_[static_cast<std::size_t>(at)];
    RenderToInfo to = target.toInfo(this, looks);
    EffectorStatesProviderExt::applyEffectorToRenderToInfo(*this, to);
    target.set(target.key, target.sprite(), to, looks);
  }
  if (Renders* back = arg.renders) {
    for (std::size_t i = 0; i < queued_; ++i) {
      const std::uint32_t shown = publishAt_[i];
      if (shown == kStoodIn) continue;
      const std::size_t at = shown == kOwn ? i : shown;
      if (auto glin =
              back->genGLinputs(draws_[at], looks_[at], static_cast<std::int32_t>(at), arg.width, arg.height))
        back->renderSprite(*glin);
    }
    back->disableCheckAll();
  }
  queued_ = 0;
  windowTargets_.clear();
  frameStamp_ = keys_->newStamp();
}

void ScrManagerFP::goNext() {
  nowActiveScrs = searchActiveScr();
}

std::vector<const Scr*> ScrManagerFP::searchActiveScr() const {
  // The application data that lists the sheets in use is not part of the system object yet;
  // until it is, there is nothing to list.
  return {};
}

std::int32_t ScrManagerFP::azieleMaximizedWidth() {
  if (_azieleMaximizedWidth < 0) _azieleMaximizedWidth = Const::Const::azieleMaximize(arg.width);
  return _azieleMaximizedWidth;
}

std::int32_t ScrManagerFP::azieleMaximizedHeight() {
  if (_azieleMaximizedHeight < 0) _azieleMaximizedHeight = Const::Const::azieleMaximize(arg.height);
  return _azieleMaximizedHeight;
}

arithmetic::Dim3 ScrManagerFP::azieleMaximizeSize() {
  return arithmetic::Dim3(azieleMaximizedWidth(), 0.0, azieleMaximizedHeight());
}

arithmetic::Dim3 ScrManagerFP::azieleMaximizeCenter() {
  return arithmetic::Dim3(azieleMaximizedWidth() / 2, 0.0, azieleMaximizedHeight() / 2);
}

}  // namespace render
