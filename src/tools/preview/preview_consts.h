#pragma once
// The previewers' screens and the points they show their subject at.
namespace Pages {

struct AmexConst {
  static constexpr int WIDTH = 600;
  static constexpr int HEIGHT = 500;
  // The person's point in screen units; the motion states' providers turn it into world units.
  static constexpr double CTR_X = WIDTH * 0.25;
  static constexpr double CTR_Y = HEIGHT;
};

struct EmexConst {
  static constexpr int WIDTH = 2000;
  static constexpr int HEIGHT = 500;
  // A world point, used as it stands: the effect spawns at (CTR_X, 0, CTR_Y).
  static constexpr double CTR_X = 1000 + WIDTH * 0.25;
  static constexpr double CTR_Y = HEIGHT * 2;
};

}  // namespace Pages
