#pragma once
// The widgets drawn over the game in the desktop window: every shown object's image, bar and
// text in the layout tree's order (platform/draw_order.h: a parent before its children, a
// list's cell under the dialogs over its page), then the fade overlay over it all;
// and the mouse (or a finger) on the widgets under it, through the pointer router
// (platform/pointer_router.h): buttons are touched from the press and clicked at a release over
// the same button, and the touch widgets get their pointer events.
//
// Text goes through SDL2_ttf in a font found at run time: VOP_FONT when it names a readable
// file, else the first of the Debian CJK fonts below that is installed (fonts-ipafont-gothic,
// which scripts/install-deps.sh installs, or fonts-noto-cjk), so Japanese and English both
// read. A text is rendered once into a texture and kept while its widget's revision stays, so a
// frame in which nothing changed lays no text out and allocates nothing.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {
class ButtonWidget;
class PointerRouter;
class Scene;
}  // namespace plat

namespace plat::sdl {

class SdlWidgets {
 public:
  // The font it found, or "" when none: texts are then not drawn, and the constructor says so
  // on standard error once.
  static std::string findFont();

  SdlWidgets(SDL_Renderer* renderer, std::filesystem::path assetFolder);
  ~SdlWidgets();
  SdlWidgets(const SdlWidgets&) = delete;
  SdlWidgets& operator=(const SdlWidgets&) = delete;

  void draw(const Scene& scene);
  // The mouse's (and a finger's) presses, moves and releases over the widgets of the scene.
  void handleEvent(const SDL_Event& e, Scene& scene);
  // The same through a router the caller keeps (the window's, which the tap effect reads).
  static void handleEvent(const SDL_Event& e, PointerRouter& router);
  // What the keyboard and the input method type, into the field of the scene that has the
  // keyboard (platform/text_field.h): committed text, the composition being converted, the
  // backspace. Nothing happens while no field has it.
  static void handleTextEvent(const SDL_Event& e, Scene& scene);
  // Null until the first pointer event.
  PointerRouter* pointerRouter() const { return router_.get(); }
  const std::string& fontPath() const { return fontPath_; }

 private:
  struct TextPiece {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    int line = 0;
    int x = 0;
  };
  struct CachedText {
    std::uint64_t revision = 0;
    std::string text;
    std::vector<TextPiece> pieces;
    bool seen = false;
  };

  TTF_Font* font(int size);
  SDL_Texture* sprite(const std::string& address);
  CachedText& textOf(const void* widget, std::uint64_t revision, const std::string& text, bool rich,
                     float fontSize, float r, float g, float b);
  void release(CachedText& c);

  SDL_Renderer* renderer_;
  std::filesystem::path assetFolder_;
  std::string fontPath_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::string, SDL_Texture*, std::less<>> sprites_;
  std::unordered_map<const void*, CachedText> texts_;
  std::unique_ptr<PointerRouter> router_;
  const Scene* routerScene_ = nullptr;
};

}  // namespace plat::sdl
