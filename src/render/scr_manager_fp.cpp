#include "render/scr_manager_fp.h"

#include "render/renders.h"
#include "system/const.h"

namespace render {

ScrManagerFP::ScrManagerFP(SmArg a) : arg(a), children_{&_effectorStates} {
  if (!arg.renders) arg.renders = Renders::current();
  if (arg.width > 0 && arg.height > 0) scr.emplace(arg.width, arg.height);
  goNext();
}

void ScrManagerFP::enqueue(const CommonRenderer::F& from, const CommonRenderer::T& to, std::string_view srkey,
                           bool windowEffectTarget) {
  const auto addedAt = static_cast<std::int32_t>(queued_);
  if (queued_ == queue_.size()) queue_.emplace_back();
  queue_[queued_].assign(from, to, srkey, addedAt);
  ++queued_;
  if (windowEffectTarget) windowTargets_.push_back(addedAt);
}

void ScrManagerFP::push(const DrawRequest& request) {
  if (!request.scr) return;
  CommonRenderer r(request.srkey);
  r.from(*request.scr, request.spriteKey).to(request.to);
  if (!r.t.toInfo.sm) r.t.toInfo.sm = this;
  r.draw(false);
}

void ScrManagerFP::run() {
  publish();
  Tree::FrameProceederEx::proceed(*this);
}

void ScrManagerFP::publish() {
  for (std::int32_t at : windowTargets_) {
    EffectorStatesProviderExt::applyEffectorToRenderToInfo(*this,
                                                           queue_[static_cast<std::size_t>(at)].to.toInfo);
  }
  if (Renders* back = arg.renders) {
    for (std::size_t i = 0; i < queued_; ++i) {
      const RenderInfo& info = queue_[i];
      if (auto glin = back->genGLinputs(info.from(), info.to, info.srkey, info.addedAt))
        back->renderSprite(*glin);
    }
    back->disableCheckAll();
  }
  queued_ = 0;
  windowTargets_.clear();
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
