// The window's sprite textures: an image file is decoded only when its header is an image of a
// size the game accepts; anything else is refused with a log line naming it, and not drawn.
#include "platform/sdl/sdl_sprite_renderers.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/headless/log_capture.h"
#include "platform/texture.h"

namespace plat::sdl {
namespace {

namespace fs = std::filesystem;

std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

class SdlSpriteRenderersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void SetUp() override {
    folder = fs::temp_directory_path() / ("vop_sdl_sprites_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
    fs::remove_all(folder);
  }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }

  // Draws one sprite of the whole texture at that address; true when it was drawn.
  bool drawn(SdlSpriteRenderers& sprites, const std::string& address) {
    auto texture = std::make_shared<Texture>();
    texture->address = address;
    texture->width = texture->height = 4;
    SpriteRenderer& r = sprites.create(address);
    r.setSprite(Sprite{texture, 0, 0, 4, 4, 0.0f, 0.0f});
    const int count = sprites.draw();
    sprites.destroy(r);
    return count == 1;
  }

  fs::path folder;
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(SdlSpriteRenderersTest, DecodesOnlyAnImageOfAnAcceptedSize) {
  // A real 4 x 4 PNG, written by SDL_image itself.
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(small, nullptr);
  SDL_FillRect(small, nullptr, 0xffff0000u);
  ASSERT_EQ(IMG_SavePNG(small, (folder / "small.png").string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(small);
  // A PNG header claiming 100000 x 100000 (40 GB of pixels), then junk.
  write("huge.png", std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(100000) + be32(100000) +
                        std::string("\x08\x06\x00\x00\x00", 5) + std::string(64, 'x'));
  write("text.png", "This is a text file, not a PNG.\n");
  write("empty.png", "");

  headless::LogCapture logs;
  SdlSpriteRenderers sprites(renderer, folder);
  EXPECT_TRUE(drawn(sprites, "assets/small.png"));
  EXPECT_FALSE(drawn(sprites, "assets/huge.png"));
  EXPECT_FALSE(drawn(sprites, "assets/text.png"));
  EXPECT_FALSE(drawn(sprites, "assets/empty.png"));
  EXPECT_FALSE(drawn(sprites, "assets/huge.png"));  // reported once

  const std::vector<std::string> expected = {
      "sprite texture refused: assets/huge.png (the image claims 100000 x 100000 pixels, more than " +
          std::to_string(Texture::kMaxSide) + " on a side)",
      "sprite texture could not be decoded: assets/text.png (not a PNG or JPEG image)",
      "sprite texture could not be decoded: assets/empty.png (not a PNG or JPEG image)",
  };
  EXPECT_EQ(logs.lines(), expected);
}

}  // namespace
}  // namespace plat::sdl
