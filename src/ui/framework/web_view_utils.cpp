/*
 * Turns two corner points into edge margins: left and bottom are the cut coordinates themselves,
 * top and right are subtracted from the screen's size.
 */
#include "ui/framework/web_view_utils.h"

#include "core/truncate.h"

namespace ui {

WebViewUtils::Margins WebViewUtils::ToMargins(ScreenPoint topLeft, ScreenPoint bottomRight, int screenWidth,
                                              int screenHeight) {
  Margins m;
  m.Left = core::truncToInt(topLeft.x);
  m.Top = screenHeight - core::truncToInt(topLeft.y);
  m.Right = screenWidth - core::truncToInt(bottomRight.x);
  m.Bottom = core::truncToInt(bottomRight.y);
  return m;
}

}  // namespace ui
