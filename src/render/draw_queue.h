#pragma once
// DrawQueue: where body-part images are queued for drawing, one request per
// part. A request names the sheet, the section (its sprite key), the renderer
// key and where and how to draw it; the queue shows them at the start of the
// next frame. The screen's draw manager implements it; tests record.
//
// The texts of a request are views. A request may also carry its render key
// interned (render_key.h) and its section's sprite resolved: the queue then
// neither looks the key nor the section up, and keeps the section key as a
// view, which must then stay valid as long as the sheet does.
#include <string_view>

#include "media/sprite_with_option.h"
#include "render/render_key.h"
#include "render/render_to_info.h"

namespace render {

class Scr;

struct DrawRequest {
  DrawRequest(std::string_view srkey, const Scr* scr, std::string_view spriteKey, const RenderToInfo& to,
              RenderKey key = {}, const SpriteWithOption* sprite = nullptr)
      : srkey(srkey), scr(scr), spriteKey(spriteKey), to(to), key(key), sprite(sprite) {}

  std::string_view srkey;      // the renderer key: one renderer per fighter and part
  const Scr* scr = nullptr;    // the loaded sheet
  std::string_view spriteKey;  // the section of the sheet
  RenderToInfo to;
  RenderKey key;                             // srkey interned; none: interned from srkey
  const SpriteWithOption* sprite = nullptr;  // spriteKey's sprite; null: looked up
};

class DrawQueue {
 public:
  virtual ~DrawQueue() = default;
  virtual void push(const DrawRequest& request) = 0;
};

}  // namespace render
