#pragma once
// DrawQueue: where body-part images are queued for drawing, one request per
// part. A request names the sheet, the section (its sprite key), the renderer
// key and where and how to draw it; the queue shows them at the start of the
// next frame. The screen's draw manager implements it; tests record.
//
// The texts of a request are views: the queue copies what it keeps.
#include <string_view>

#include "render/render_to_info.h"

namespace render {

class Scr;

struct DrawRequest {
  std::string_view srkey;      // the renderer key: one renderer per fighter and part
  const Scr* scr = nullptr;    // the loaded sheet
  std::string_view spriteKey;  // the section of the sheet
  RenderToInfo to;
};

class DrawQueue {
 public:
  virtual ~DrawQueue() = default;
  virtual void push(const DrawRequest& request) = 0;
};

}  // namespace render
