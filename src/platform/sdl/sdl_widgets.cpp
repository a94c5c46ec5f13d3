/*
 * Draws a scene's widgets with SDL2 and passes SDL's pointer and typing events back to them. draw
 * walks the objects once, painting the image, slider and text of each in that order, and lays the
 * fade over everything at the end. Images, fonts and rendered text are cached between frames; text
 * entries are keyed by widget address and last only while each frame marks them as seen. The
 * cached textures belong to the SDL renderer given at construction, which must outlive this
 * object. Pointer events go through a router kept for the scene or one the caller supplies.
 */
#include "platform/sdl/sdl_widgets.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/draw_order.h"
#include "platform/fade_overlay.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/text_field.h"
#include "platform/widgets.h"

namespace plat::sdl {

namespace {

// Debian's CJK-capable fonts, the lightest first.
constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
};

// Clamps first, so colours beyond 0 to 1 cannot wrap around; 0.5 becomes 128.
Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Rect toSdl(const Rect& r) {
  return SDL_Rect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                  static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
}

}  // namespace

// The first file that exists wins, VOP_FONT ahead of the list; a VOP_FONT that names no regular
// file is passed over. An empty result means that no text is drawn.
std::string SdlWidgets::findFont() {
  // Given an error code, is_regular_file answers false instead of throwing when a path cannot be
  // examined.
  std::error_code ec;
  if (const char* chosen = std::getenv("VOP_FONT");
      chosen && *chosen && std::filesystem::is_regular_file(chosen, ec))
    return chosen;
  for (const char* path : kFontCandidates)
    if (std::filesystem::is_regular_file(path, ec)) return path;
  return {};
}

SdlWidgets::SdlWidgets(SDL_Renderer* renderer, std::filesystem::path assetFolder)
    : renderer_(renderer), assetFolder_(std::move(assetFolder)), fontPath_(findFont()) {
  // SDL_ttf is started only if it is not running yet. On failure the path is emptied, which makes
  // font answer null and textOf produce no pieces, so the other widgets still draw.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    std::cerr << "vopfight: no text: " << TTF_GetError() << "\n";
    fontPath_.clear();
  } else if (fontPath_.empty()) {
    std::cerr << "vopfight: no Japanese font found (install fonts-ipafont-gothic, or set VOP_FONT); texts "
                 "are not drawn\n";
  }
}

SdlWidgets::~SdlWidgets() {
  // Failed loads sit in the sprite and font maps as null, hence the tests below. Fonts have to be
  // closed while SDL_ttf is still running.
  for (auto& [w, c] : texts_) release(c);
  for (auto& [a, t] : sprites_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [s, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

// Leaves the entry's revision and text alone: textOf overwrites them right after, and draw erases
// the entry.
void SdlWidgets::release(CachedText& c) {
  for (TextPiece& p : c.pieces)
    if (p.texture) SDL_DestroyTexture(p.texture);
  c.pieces.clear();
}

TTF_Font* SdlWidgets::font(int size) {
  // Clamped before the lookup, so sizes 200 and 300 share one font.
  size = std::clamp(size, 4, 200);
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), size);
  // A null is stored too, so a font that cannot be opened is tried once per size.
  fonts_.emplace(size, f);
  return f;
}

SDL_Texture* SdlWidgets::sprite(const std::string& address) {
  auto it = sprites_.find(address);
  if (it != sprites_.end()) return it->second;
  SDL_Texture* t = IMG_LoadTexture(renderer_, (assetFolder_ / address).string().c_str());
  if (!t) std::cerr << "vopfight: no image " << address << ": " << IMG_GetError() << "\n";
  // Null is kept as well, so a missing image is looked for and reported once rather than every
  // frame.
  sprites_.emplace(address, t);
  return t;
}

SdlWidgets::CachedText& SdlWidgets::textOf(const void* widget, std::uint64_t revision,
                                           const std::string& text, bool rich, float fontSize, float r,
                                           float g, float b) {
  CachedText& c = texts_[widget];
  // Set before any return, since draw throws away the entries left unmarked.
  c.seen = true;
  if (c.revision == revision && c.text == text) return c;
  release(c);
  // Stored before the font is asked for, so when there is no font the empty entry is kept and not
  // rebuilt each frame.
  c.revision = revision;
  c.text = text;
  TTF_Font* f = font(static_cast<int>(std::lround(fontSize)));
  if (!f) return c;
  const SDL_Color base{byte(r), byte(g), byte(b), 255};
  std::vector<RichTextWidget::Run> runs;
  if (rich) {
    runs = RichTextWidget::parse(text);
  } else {
    // Plain text: each line a piece.
    int line = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t end = text.find('\n', start);
      runs.push_back(
          {line++, text.substr(start, end == std::string::npos ? std::string::npos : end - start), {}});
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  int lineOf = -1;
  int x = 0;
  for (const RichTextWidget::Run& run : runs) {
    // x grows along a line and starts again at 0 on the next, so the runs of one line have to come
    // together and in reading order.
    if (run.line != lineOf) {
      lineOf = run.line;
      x = 0;
    }
    // An empty line makes no piece, but the lines after it keep their numbers, so its gap remains
    // when drawn.
    if (run.text.empty()) continue;
    const SDL_Color colour =
        run.color ? SDL_Color{byte(run.color->r), byte(run.color->g), byte(run.color->b), 255} : base;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), colour);
    if (!s) continue;
    TextPiece p;
    p.texture = SDL_CreateTextureFromSurface(renderer_, s);
    p.w = s->w;
    p.h = s->h;
    p.line = run.line;
    p.x = x;
    x += s->w;
    // The texture has its own copy of the pixels, and the sizes were read beforehand.
    SDL_FreeSurface(s);
    c.pieces.push_back(p);
  }
  return c;
}

void SdlWidgets::draw(const Scene& scene) {
  const FadeOverlay* fade = nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The marks are cleared here, set again by textOf during the walk and read by the sweep after
  // it.
  for (auto& [w, c] : texts_) c.seen = false;
  // Takes the first fade overlay whose object is not destroyed; it is only drawn at the very end,
  // so that it covers the widgets.
  for (const auto& owned : scene.objects())
    if (!fade && !owned->destroyed()) fade = owned->getComponent<FadeOverlay>();
  forEachInDrawOrder(scene, [&](const SceneObject& o) {
    // t is used at once, so the walk has to pass only objects that carry a RectTransform.
    const RectTransform* t = o.getComponent<RectTransform>();
    // An inactive object's text is not marked as seen, so its textures are dropped this frame and
    // rendered anew when it returns.
    if (!t->activeInHierarchy()) return;
    const Rect area = t->screenRect();
    const SDL_Rect r = toSdl(area);
    if (const auto* img = o.getComponent<ImageWidget>()) {
      const Color& c = img->color();
      if (!img->sprite().empty()) {
        if (SDL_Texture* tex = sprite(img->sprite())) {
          // Widgets share textures by address, so the colour and alpha left by the previous one
          // must be overwritten.
          SDL_SetTextureColorMod(tex, byte(c.r), byte(c.g), byte(c.b));
          SDL_SetTextureAlphaMod(tex, byte(c.a));
          SDL_RenderCopy(renderer_, tex, nullptr, &r);
        }
      } else if (c.a > 0) {
        SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        SDL_RenderFillRect(renderer_, &r);
      }
    }
    if (const auto* bar = o.getComponent<SliderWidget>()) {
      const Color& c = bar->color();
      // The whole bar at 30 percent of its colour comes first, then the filled part over it from
      // the left.
      SDL_SetRenderDrawColor(renderer_, byte(c.r * 0.3f), byte(c.g * 0.3f), byte(c.b * 0.3f), byte(c.a));
      SDL_RenderFillRect(renderer_, &r);
      SDL_Rect fill = r;
      // A bar 200 wide with value 30 of 120 fills 50. A maximum of 0 or less gives an empty bar
      // and avoids the division.
      fill.w = bar->maxValue() > 0 ? static_cast<int>(std::lround(r.w * bar->value() / bar->maxValue())) : 0;
      SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
      SDL_RenderFillRect(renderer_, &fill);
    }
    const auto drawText = [&](const void* widget, std::uint64_t revision, const std::string& text, bool rich,
                              float size, const Color& c) {
      // Returns before textOf, so an empty or fully faded text also loses its cached textures in
      // the sweep.
      if (text.empty() || c.a <= 0) return;
      // The text scales with its object, as a pulsing label does.
      const float scale = t->lossyScale().y;
      CachedText& cached =
          textOf(widget, revision, text, rich, size * (scale > 0 ? scale : 1), c.r, c.g, c.b);
      // Each line takes the height of the tallest piece. Two lines of 20 in a rectangle at y 100
      // and 60 high start at 100 + (60 - 40) / 2 = 110 and 130; taller text sticks out evenly
      // above and below.
      int lineHeight = 0;
      for (const TextPiece& p : cached.pieces) lineHeight = std::max(lineHeight, p.h);
      int lines = 0;
      for (const TextPiece& p : cached.pieces) lines = std::max(lines, p.line + 1);
      // Centred in its rectangle, line by line.
      const int top = r.y + (r.h - lines * lineHeight) / 2;
      for (const TextPiece& p : cached.pieces) {
        // A line is as wide as the right end of its furthest piece, so runs of different colours
        // are centred as one.
        int lineWidth = 0;
        for (const TextPiece& q : cached.pieces)
          if (q.line == p.line) lineWidth = std::max(lineWidth, q.x + q.w);
        const SDL_Rect to{r.x + (r.w - lineWidth) / 2 + p.x, top + p.line * lineHeight, p.w, p.h};
        // Pieces are rendered with full alpha and faded here, so a change of alpha needs no new
        // rendering.
        SDL_SetTextureAlphaMod(p.texture, byte(c.a));
        SDL_RenderCopy(renderer_, p.texture, nullptr, &to);
      }
    };
    if (const auto* text = o.getComponent<TextWidget>())
      drawText(text, text->revision(), text->text(), false, text->fontSize(), text->color());
    if (const auto* rich = o.getComponent<RichTextWidget>())
      drawText(rich, rich->revision(), rich->text(), true, rich->fontSize(), rich->color());
  });
  // What no frame draws any more (a destroyed label) gives its textures back.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    release(it->second);
    // erase returns the next entry; the old iterator is no longer valid.
    it = texts_.erase(it);
  }
  if (fade && fade->coverage() > 0) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, byte(fade->coverage()));
    // A null rectangle fills the whole target.
    SDL_RenderFillRect(renderer_, nullptr);
  }
}

void SdlWidgets::handleEvent(const SDL_Event& e, Scene& scene) {
  // The router is kept between events so that the press, the moves and the release of one gesture
  // reach the same one; another scene gets a new router.
  if (!router_ || routerScene_ != &scene) {
    router_ = std::make_unique<PointerRouter>(scene);
    routerScene_ = &scene;
  }
  handleEvent(e, *router_);
}

void SdlWidgets::handleEvent(const SDL_Event& e, PointerRouter& router) {
  // SDL turns a finger into mouse events of its own id (already in the window's logical
  // units), so one pointer serves both; the fingers' own events would count each touch twice.
  const auto kindOf = [](Uint32 which) {
    return which == SDL_TOUCH_MOUSEID ? PointerKind::TOUCH : PointerKind::MOUSE;
  };
  // Other mouse buttons are ignored, while motion is passed on whether or not a button is held.
  if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
    router.down(static_cast<float>(e.button.x), static_cast<float>(e.button.y), kindOf(e.button.which));
  } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
    router.up(static_cast<float>(e.button.x), static_cast<float>(e.button.y), kindOf(e.button.which));
  } else if (e.type == SDL_MOUSEMOTION) {
    router.move(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), kindOf(e.motion.which));
  }
}

void SdlWidgets::handleTextEvent(const SDL_Event& e, Scene& scene) {
  // Filtered first, so other events do not cost a search for the focused field.
  if (e.type != SDL_TEXTINPUT && e.type != SDL_TEXTEDITING && e.type != SDL_KEYDOWN) return;
  TextField* field = TextField::focusedIn(scene);
  if (!field) return;
  if (e.type == SDL_TEXTINPUT) {
    field->insert(e.text.text);
  } else if (e.type == SDL_TEXTEDITING) {
    // The input method's unfinished text, sent again as it changes; the finished text arrives as
    // SDL_TEXTINPUT.
    field->compose(e.edit.text);
  } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
    // Characters come through SDL_TEXTINPUT, so backspace is the only key press handled here. SDL
    // repeats SDL_KEYDOWN while a key is held, so holding it calls this again and again.
    field->backspace();
  }
}

}  // namespace plat::sdl
