/*
 * Keeps a list of messages and shows one at a time on a line that a looping tween moves. The tween
 * only writes the position, through setLineX; the frame update reads it back to decide when to
 * change the message. pageUpdate must record the start position before the tween runs, because
 * setLineX works from it. Without a viewParam the first message stays on show.
 */
#include "ui/home/footer_with_news.h"

#include "core/kelvanes_text.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/tween.h"
#include "platform/widgets.h"
#include "system/lstring.h"
#include "ui/framework/view_param.h"
#include "ui/home/footer_message_type.h"

namespace Pages {

FooterWithNews::FooterWithNews(plat::TextWidget* footerNews)
    : footerNews(footerNews),
      newses{sys::Lstring("つよいアリア降臨中！", "The Strong Aria is coming!").loc(),
             sys::Lstring("つよいレイナ降臨中！", "The Strong Laina is coming!").loc()} {}

float FooterWithNews::lineX() const {
  if (placed_) return x_;
  const auto* rect = footerNews ? footerNews->object().getComponent<plat::RectTransform>() : nullptr;
  return rect ? rect->rect.x / pixelsPerUnit : 0.0f;
}

void FooterWithNews::setLineX(float x) {
  x_ = x;
  // With a rectangle start of 500, a base x of 50 and 10 pixels per unit, x = 40 puts the
  // rectangle at 500 + (40 - 50) * 10 = 400.
  if (auto* rect = footerNews ? footerNews->object().getComponent<plat::RectTransform>() : nullptr)
    rect->rect.x = baseRectX_ + (x - baseCoord.x) * pixelsPerUnit;
}

void FooterWithNews::newsChange() {
  if (!footerNews) return;
  if (newses.empty()) {
    footerNews->assignText("");
    return;
  }
  const std::int32_t index = viewParam ? viewParam->footerNewsIndex : 0;
  // The list may have shrunk since the index was stored: 5 in a list of 3 shows entry 2. The
  // return on an empty list above keeps this from dividing by zero.
  const std::size_t at = static_cast<std::size_t>(index < 0 ? 0 : index) % newses.size();
  footerNews->assignText(newses[at]);
  if (auto* rect = fitLineToText ? footerNews->object().getComponent<plat::RectTransform>() : nullptr)
    rect->rect.w = static_cast<float>(core::utf16Length(newses[at])) * footerNews->fontSize();
}

void FooterWithNews::fill(const FooterSources& sources) {
  newses.clear();
  for (const FooterMessageType* type : FooterMessageType::values())
    if (type->pred(sources)) newses.push_back(type->message().loc());
  newsChange();
}

void FooterWithNews::pageUpdate() {
  componentLoaded = true;
  if (!footerNews) return;
  // Taken once only, or a refresh in mid-scroll would take the moved line's position for its
  // start.
  if (auto* rect = footerNews->object().getComponent<plat::RectTransform>(); rect && !placed_) {
    if (baseCoord.isZero()) baseCoord = Coord{rect->rect.x / pixelsPerUnit, rect->rect.y / pixelsPerUnit, 0};
    baseRectX_ = rect->rect.x;
    x_ = baseCoord.x;
    placed_ = true;
  }
  newsChange();
  if (scrolling_ && plat::Tweens::of(engine()).runningOn(footerNews->object()) > 0) return;
  scrolling_ = true;
  const float from = baseCoord.x;
  plat::Tweens::of(engine()).valueTo(
      footerNews->object(), from, from - kScrollDistance, kScrollSeconds, [this](float x) { setLineX(x); },
      plat::EaseType::LINEAR, plat::LoopType::RESTART);
}

void FooterWithNews::onUpdate() {
  if (!footerNews) return;
  const float x = lineX();
  if (x <= baseCoord.x - kChangePoint) {
    // The line stays past the change point for many frames; the flag limits them to one step, and
    // the restart of the pass clears it.
    if (alreadyCountUped) return;
    if (!newses.empty() && viewParam) {
      viewParam->footerNewsIndex =
          (viewParam->footerNewsIndex + 1) % static_cast<std::int32_t>(newses.size());
    }
    newsChange();
    alreadyCountUped = true;
  } else {
    alreadyCountUped = false;
  }
}

}  // namespace Pages
