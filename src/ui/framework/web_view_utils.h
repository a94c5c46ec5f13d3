#pragma once
// WebViewUtils: the margins that make an embedded web view cover a widget's rectangle. A web
// view is placed by its distances from the screen's four edges, in whole screen pixels.
namespace ui {

struct WebViewUtils {
  struct Margins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const Margins&) const = default;
  };

  // A point on the screen in pixels, y growing upwards from the bottom edge.
  struct ScreenPoint {
    double x = 0.0;
    double y = 0.0;
  };

  // The widget's top-left and bottom-right corners as screen points (the widget layer converts
  // them through the camera of the widget's canvas; none for an overlay canvas). Each
  // coordinate is cut to an integer toward zero before it is subtracted from the screen's size.
  static Margins ToMargins(ScreenPoint topLeft, ScreenPoint bottomRight, int screenWidth, int screenHeight);
};

}  // namespace ui
