/*
 * Each update boils the scene down to one focused rectangle or none and compares that with told_
 * and area_, the last message sent.
 */
#include "platform/text_input_follower.h"

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/text_field.h"

namespace plat {

void TextInputFollower::update(const Scene& scene, TextInputSink& sink) {
  const TextField* field = TextField::focusedIn(scene);
  if (!field) {
    if (told_ != Told::HIDDEN) sink.hideTextInput();
    told_ = Told::HIDDEN;
    return;
  }
  const RectTransform* t = field->object().getComponent<RectTransform>();
  const Rect area = t ? t->screenRect() : Rect{};
  // area_ counts only under SHOWN, so a field focused after a hide is announced even at an
  // unchanged rectangle.
  if (told_ == Told::SHOWN && area.x == area_.x && area.y == area_.y && area.w == area_.w &&
      area.h == area_.h)
    return;
  sink.showTextInput(area);
  told_ = Told::SHOWN;
  area_ = area;
}

}  // namespace plat
