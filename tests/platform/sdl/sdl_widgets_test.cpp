// The widgets in the window: a Japanese and an English label drawn in the font found at run
// time, kept as textures until they change; a plain rectangle in its colour; the fade overlay
// over everything; a click on the topmost shown button.
#include "platform/sdl/sdl_widgets.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/fade_overlay.h"
#include "platform/headless/headless_engine.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/scene_spec.h"
#include "platform/sdl/sdl_text_input.h"
#include "platform/text_field.h"
#include "platform/widgets.h"

namespace plat::sdl {
namespace {

// Draws with a software renderer into a 300 x 120 surface in memory, so that a test can read back
// the pixels a draw left. Each test gets a new surface and renderer, while SDL's video layer is
// shared by the suite.
class SdlWidgetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }
  void SetUp() override {
    target = SDL_CreateRGBSurfaceWithFormat(0, 300, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  // Draws add to what is already on the surface, so a test clears before each draw whose pixels it
  // reads.
  void clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  // Reads one pixel as 0xAARRGGBB. The 300 is the surface's width and must change with it; x must
  // be within 0..299 and y within 0..119, as nothing checks them.
  std::uint32_t pixel(int x, int y) const {
    return static_cast<const std::uint32_t*>(target->pixels)[y * 300 + x];
  }
  // Pixels brighter than the black background within the rectangle.
  int litIn(int x0, int y0, int w, int h) const {
    int lit = 0;
    // The mask drops alpha: the cleared background is 0xff000000 and would otherwise count as lit.
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) lit += (pixel(x, y) & 0xffffff) != 0;
    return lit;
  }

  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// Rectangles are x, y, width, height. The shown widgets do not overlap, apart from the fade, so
// each test can probe one of them by its own area.
constexpr ObjectSpec kTable[] = {
    {.name = "ja", .kind = WidgetKind::TEXT, .rect = {0, 0, 150, 40}, .text = "ロード中", .fontSize = 28},
    {.name = "en", .kind = WidgetKind::TEXT, .rect = {150, 0, 150, 40}, .text = "Loading", .fontSize = 28},
    {.name = "box", .kind = WidgetKind::IMAGE, .rect = {0, 60, 40, 40}, .color = {1, 0, 0, 1}},
    {.name = "hidden", .kind = WidgetKind::IMAGE, .active = false, .rect = {100, 60, 40, 40}},
    {.name = "button", .kind = WidgetKind::BUTTON, .rect = {200, 60, 80, 40}, .onClick = "x"},
    {.name = "fade", .kind = WidgetKind::FADE},
};

TEST_F(SdlWidgetsTest, JapaneseAndEnglishLabelsAreDrawnInTheFoundFont) {
  if (SdlWidgets::findFont().empty())
    GTEST_SKIP() << "no CJK font installed (scripts/install-deps.sh installs one)";
  headless::HeadlessEngine engine;
  const BuiltScene built = buildScene(engine.scene(), kTable);
  SdlWidgets widgets(renderer, ".");
  clear();
  widgets.draw(engine.scene());
  // More than 50 lit pixels out of 150 x 40 = 6000 proves that glyphs were drawn without tying the
  // test to one font's shapes.
  EXPECT_GT(litIn(0, 0, 150, 40), 50);
  EXPECT_GT(litIn(150, 0, 150, 40), 50);
  // (20, 80) is the centre of the red box, which covers x 0..39 and y 60..99.
  EXPECT_EQ(pixel(20, 80) & 0xffffff, 0xff0000u);
  EXPECT_EQ(litIn(100, 60, 40, 40), 0);
  // Hidden: no text.
  built.find("ja")->setActive(false);
  // The same widgets object draws again, so a label texture kept from the first draw must not show
  // once its object is inactive.
  clear();
  widgets.draw(engine.scene());
  EXPECT_EQ(litIn(0, 0, 150, 40), 0);
}

TEST_F(SdlWidgetsTest, TheFadeOverlayDarkensEverythingByItsCoverage) {
  headless::HeadlessEngine engine;
  const BuiltScene built = buildScene(engine.scene(), kTable);
  built.find("fade")->getComponent<FadeOverlay>()->cover(0, nullptr);
  engine.tick();
  SdlWidgets widgets(renderer, ".");
  clear();
  widgets.draw(engine.scene());
  // The same point that is red in the label test is now black: the overlay covers it fully after a
  // single tick.
  EXPECT_EQ(pixel(20, 80) & 0xffffff, 0u);
}

TEST_F(SdlWidgetsTest, AReleaseOverThePressedButtonClicksIt) {
  headless::HeadlessEngine engine;
  const BuiltScene built = buildScene(engine.scene(), kTable);
  auto* button = built.find("button")->getComponent<ButtonWidget>();
  int clicks = 0;
  button->addClickListener([&] { ++clicks; });
  SdlWidgets widgets(renderer, ".");
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  // (210, 70) lies inside the button, which covers x 200..279 and y 60..99.
  e.button.x = 210;
  e.button.y = 70;
  widgets.handleEvent(e, engine.scene());
  EXPECT_TRUE(button->touched);
  e.type = SDL_MOUSEBUTTONUP;
  widgets.handleEvent(e, engine.scene());
  EXPECT_FALSE(button->touched);
  EXPECT_EQ(clicks, 1);
  // Released elsewhere: no click.
  e.type = SDL_MOUSEBUTTONDOWN;
  widgets.handleEvent(e, engine.scene());
  e.type = SDL_MOUSEBUTTONUP;
  // Only x changes, so the release lands at (5, 70), inside the red box and off the button that
  // was pressed.
  e.button.x = 5;
  widgets.handleEvent(e, engine.scene());
  EXPECT_EQ(clicks, 1);
}

// A cell a page's list makes after the dialog over the page opened is drawn under the dialog.
TEST_F(SdlWidgetsTest, ACellMadeLaterIsDrawnUnderTheDialogOverItsPage) {
  constexpr ObjectSpec kPageAndDialog[] = {
      {.name = "page", .rect = {0, 0, 300, 120}},
      {.name = "list", .parent = "page", .rect = {0, 0, 300, 120}},
      {.name = "dialog", .kind = WidgetKind::IMAGE, .rect = {100, 20, 100, 80}, .color = {1, 0, 0, 1}},
  };
  headless::HeadlessEngine engine;
  const BuiltScene built = buildScene(engine.scene(), kPageAndDialog);
  // The cell is created last, so drawing in order of creation would put it on top. Its rectangle
  // hangs from the list, and so from the page, which comes before the dialog.
  SceneObject& cell = engine.scene().create("cell");
  cell.addComponent<RectTransform>(Rect{0, 40, 300, 40}, built.find("list")->getComponent<RectTransform>());
  cell.addComponent<ImageWidget>().setColor({0, 1, 0, 1});
  SdlWidgets widgets(renderer, ".");
  clear();
  widgets.draw(engine.scene());
  // (150, 60) is in both the dialog and the cell, (20, 60) in the cell alone. The second probe
  // shows that the cell was drawn at all.
  EXPECT_EQ(pixel(150, 60) & 0xffffff, 0xff0000u) << "the dialog over the cell";
  EXPECT_EQ(pixel(20, 60) & 0xffffff, 0x00ff00u) << "the cell beside the dialog";
}

// The input method is told the field's place in the window's own units: the game's screen
// scaled (here twice) into the window.
TEST_F(SdlWidgetsTest, TheFieldsPlaceIsHandedToTheInputMethodInWindowUnits) {
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 1800, 1012, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* scaled = SDL_CreateSoftwareRenderer(big);
  ASSERT_NE(scaled, nullptr) << SDL_GetError();
  // 1800 / 900 and 1012 / 506 are both exactly 2, so no bars are added at the edges and the
  // expected rectangle is simply each number doubled.
  SDL_RenderSetLogicalSize(scaled, 900, 506);
  const SDL_Rect r = SdlTextInput::toWindow(scaled, Rect{100, 50, 200, 40});
  EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}), (std::vector<int>{200, 100, 400, 80}));
  SDL_DestroyRenderer(scaled);
  SDL_FreeSurface(big);
}

// The keyboard's and the input method's events reach the field with the keyboard, and only it.
TEST_F(SdlWidgetsTest, TypedTextGoesToTheFieldWithTheKeyboard) {
  headless::HeadlessEngine engine;
  const BuiltScene built = buildScene(engine.scene(), kTable);
  auto* shown = built.find("ja")->getComponent<TextWidget>();
  auto& field = built.find("box")->addComponent<TextField>(shown);
  field.setText("");
  // The event's text sits in a fixed array inside it, so the string is copied in, cut to fit and
  // terminated. Text being composed and text committed use different members of the event union.
  const auto text = [&](Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT) SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    if (type == SDL_TEXTEDITING) SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
    SdlWidgets::handleTextEvent(e, engine.scene());
  };
  const auto backspace = [&] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    SdlWidgets::handleTextEvent(e, engine.scene());
  };
  text(SDL_TEXTINPUT, "x");
  EXPECT_EQ(field.text(), "") << "no field has the keyboard yet";
  field.focus();
  // Text still being composed shows in the label but is not yet part of the field's value; the
  // committed text that follows takes its place.
  text(SDL_TEXTEDITING, "ゆうしゃ");
  EXPECT_EQ(shown->text(), "ゆうしゃ");
  EXPECT_EQ(field.text(), "");
  text(SDL_TEXTINPUT, "勇者");
  text(SDL_TEXTINPUT, "Ren");
  backspace();
  EXPECT_EQ(field.text(), "勇者Re");
  EXPECT_EQ(shown->text(), "勇者Re");
}

}  // namespace
}  // namespace plat::sdl
