/*
 * Checks how numeric key codes and axis names are turned into SDL's scancodes, mouse buttons and
 * device axes, and what an input object reports with no joystick connected. The lookups are called
 * directly, on both sides of their range limits. The suite starts SDL once for all its tests.
 */
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace plat::sdl {
namespace {

// SDL's video layer holds the keyboard layout; the dummy driver needs no display and gives
// the default (US) layout.
class SdlInputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The hint must come before SDL_Init, which is where the video driver is chosen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }
};

TEST_F(SdlInputTest, KeyCodesToScancodes) {
  struct Case {
    std::int32_t code;
    SDL_Scancode scancode;
  };
  // The list mixes ordinary codes with gaps (297, 314) and the code just past the last key (320).
  // 33 is '!', which is typed with shift on the US layout and so has no scancode of its own.
  const Case cases[] = {
      {8, SDL_SCANCODE_BACKSPACE},
      {12, SDL_SCANCODE_CLEAR},
      {13, SDL_SCANCODE_RETURN},
      {19, SDL_SCANCODE_PAUSE},
      {32, SDL_SCANCODE_SPACE},
      {48, SDL_SCANCODE_0},
      {97, SDL_SCANCODE_A},
      {122, SDL_SCANCODE_Z},
      {127, SDL_SCANCODE_DELETE},
      {256, SDL_SCANCODE_KP_0},
      {265, SDL_SCANCODE_KP_9},
      {271, SDL_SCANCODE_KP_ENTER},
      {273, SDL_SCANCODE_UP},
      {274, SDL_SCANCODE_DOWN},
      {275, SDL_SCANCODE_RIGHT},
      {276, SDL_SCANCODE_LEFT},
      {282, SDL_SCANCODE_F1},
      {296, SDL_SCANCODE_F15},
      {297, SDL_SCANCODE_UNKNOWN},
      {300, SDL_SCANCODE_NUMLOCKCLEAR},
      {304, SDL_SCANCODE_LSHIFT},
      {308, SDL_SCANCODE_LALT},
      {309, SDL_SCANCODE_RGUI},
      {310, SDL_SCANCODE_LGUI},
      {311, SDL_SCANCODE_LGUI},
      {312, SDL_SCANCODE_RGUI},
      {313, SDL_SCANCODE_MODE},
      {314, SDL_SCANCODE_UNKNOWN},
      {316, SDL_SCANCODE_PRINTSCREEN},
      {319, SDL_SCANCODE_MENU},
      {33, SDL_SCANCODE_UNKNOWN},
      {0, SDL_SCANCODE_UNKNOWN},
      {320, SDL_SCANCODE_UNKNOWN},
  };
  for (const Case& c : cases) EXPECT_EQ(scancodeOfKeyCode(c.code), c.scancode) << "key code " << c.code;
}

TEST_F(SdlInputTest, MouseButtonsAndAxes) {
  EXPECT_EQ(mouseButtonOfKeyCode(323), SDL_BUTTON_LEFT);
  EXPECT_EQ(mouseButtonOfKeyCode(324), SDL_BUTTON_RIGHT);
  EXPECT_EQ(mouseButtonOfKeyCode(325), SDL_BUTTON_MIDDLE);
  EXPECT_EQ(mouseButtonOfKeyCode(327), SDL_BUTTON_X2);
  EXPECT_EQ(mouseButtonOfKeyCode(328), 0);
  EXPECT_EQ(mouseButtonOfKeyCode(0), 0);
  struct Axis {
    const char* name;
    int deviceAxis;
  };
  // The numbers in names count from one, so axis_3 is device axis 2. 3 and 28 are the accepted
  // ends, 2 and 29 the first refused. A bare prefix, trailing characters or the wrong case give
  // -1.
  for (const Axis a : {Axis{"Horizontal", 0}, Axis{"Vertical", 1}, Axis{"axis_3", 2}, Axis{"axis_28", 27},
                       Axis{"axis_2", -1}, Axis{"axis_29", -1}, Axis{"axis_", -1}, Axis{"axis_3x", -1},
                       Axis{"vertical", -1}}) {
    EXPECT_EQ(deviceAxisOf(a.name), a.deviceAxis) << a.name;
  }
  // The raw range is lopsided, yet both ends must give exactly 1 in size: -32768 / 32767 would
  // fall just below -1.
  EXPECT_EQ(normalizedAxis(32767), 1.0f);
  EXPECT_EQ(normalizedAxis(-32768), -1.0f);
  EXPECT_EQ(normalizedAxis(0), 0.0f);
}

TEST_F(SdlInputTest, NothingConnectedHoldsNothing) {
  SdlInput input;
  if (input.deviceCount() > 0) GTEST_SKIP() << "a joystick is connected";
  for (std::int32_t code : {330, 349, 350, 509, 510}) EXPECT_FALSE(input.keyHeld(code)) << code;
  EXPECT_EQ(input.axis("Vertical"), 0.0f);
  EXPECT_EQ(input.axis("nothing"), 0.0f);
}

}  // namespace
}  // namespace plat::sdl
