/*
 * Builds draw requests and hands them to the destination's screen manager. A source is resolved to
 * a sprite when it is constructed, and both draw paths refuse a destination without a manager
 * before they queue anything.
 */
#include "render/common_renderer.h"

#include "core/exceptions.h"
#include "media/scr.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"

namespace render {

// The lookup also writes the member sectionKey, which must stay declared before spriteWithOption:
// initialised later, it would wipe the text just written.
CommonRenderer::F::F(const Scr& partScr, std::string_view sectionKey)
    : partScr(&partScr), spriteWithOption(partScr.spriteWithOption(sectionKey, &this->sectionKey)) {}

CommonRenderer::F::F(const Scr& partScr, std::int64_t frame) : partScr(&partScr) {
  // An animation without frames shows nothing.
  if (const std::string* key = partScr.decideSectionKey(frame)) {
    spriteWithOption = partScr.spriteWithOption(*key, &sectionKey);
  }
}

// The size is read before this request joins the queue, so with three requests waiting it gets
// place 3; without a manager it gets 0.
CommonRenderer::RenderInfo CommonRenderer::RenderInfo::fromTo(const F& from, const T& to, RenderKey key) {
  RenderInfo info;
  const auto queued = to.toInfo.sm ? to.toInfo.sm->renderInfos().size() : 0;
  info.assign(from, to, key, static_cast<std::int32_t>(queued));
  return info;
}

// Copies the resolved fields, so the sheet is not searched again.
CommonRenderer::F CommonRenderer::RenderInfo::from() const {
  F f;
  f.partScr = partScr;
  f.sectionKey = sectionKey;
  f.spriteWithOption = spriteWithOption;
  return f;
}

// Every field is overwritten, so nothing of the request kept here before survives.
void CommonRenderer::RenderInfo::assign(const F& source, const T& destination, RenderKey k, std::int32_t at) {
  partScr = source.partScr;
  sectionKey = source.sectionKey;
  spriteWithOption = source.spriteWithOption;
  to = destination;
  key = k;
  srkey = k.text();
  addedAt = at;
}

void CommonRenderer::draw(bool windowEffectTarget) {
  queue(f, t, key, srkey, windowEffectTarget);
}

// The key is adopted into this manager's own table before the request is queued under it.
void CommonRenderer::draw(RenderKey key, const F& from, const T& to, bool windowEffectTarget) {
  // queue() and Renders::gcopyTo without their steps: the way of every particle's and shadow's
  // draw, several times a frame each.
  ScrManagerFP* sm = to.toInfo.sm;
  if (!sm) throw core::IllegalStateException("a draw needs the screen manager it is queued on");
  from.execEffector();
  sm->enqueue(from, to, sm->renderKeys().adopt(key, key.text()), windowEffectTarget);
}

void CommonRenderer::queue(const F& from, const T& to, RenderKey key, std::string_view srkey,
                           bool windowEffectTarget) {
  if (!to.toInfo.sm) throw core::IllegalStateException("a draw needs the screen manager it is queued on");
  from.execEffector();
  Renders::gcopyTo(from, to, key, srkey, windowEffectTarget);
}

}  // namespace render
