#pragma once
// FooterWithNews: the main menu footer's ticker, a page component on the footer object. One
// line scrolls 30 units to the left over 42 s, linear, and starts again from its place; 28 units
// in (39.2 s into a pass) it changes to the next message, once a pass, so the new message starts
// its own pass 2.8 s later. The main menu fills the messages at every refresh (fill): the lines
// of FooterMessageType whose condition holds, in its order, in the current locale. The message on
// show is ViewParam::footerNewsIndex (modulo the list), shared, so the ticker goes on where it
// was when the footer comes back; with no message the line is empty and the index stays.
//
// A frame between two changes only reads the line's place: it allocates nothing.
#include <string>
#include <vector>

#include "ui/framework/kelvane_page.h"

namespace plat {
class TextWidget;
}

namespace Pages {

class FooterSources;

class FooterWithNews final : public KelvanePage {
 public:
  static constexpr float kScrollDistance = 30.0f;
  static constexpr float kScrollSeconds = 42.0f;
  static constexpr float kChangePoint = 28.0f;

  explicit FooterWithNews(plat::TextWidget* footerNews);

  struct Coord {
    float x = 0;
    float y = 0;
    float z = 0;
    bool isZero() const { return x == 0 && y == 0 && z == 0; }
  };

  plat::TextWidget* footerNews;
  Coord baseCoord;
  // Screen pixels per unit of the line's scene coordinates (the scene's scale).
  float pixelsPerUnit = 1.0f;
  // The line's rectangle takes the width of its message (a font size per UTF-16 unit), so a
  // message starting at the right edge enters from there whatever its length.
  bool fitLineToText = false;
  std::vector<std::string> newses;
  bool alreadyCountUped = false;

  // No page type of its own.
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  // The main menu's fill.
  void fill(const FooterSources& sources);
  void newsChange();

 protected:
  void onUpdate() override;

 private:
  float lineX() const;
  void setLineX(float x);
  bool scrolling_ = false;
  // The line's place in scene coordinates, and where its rectangle stood when it was taken.
  float x_ = 0;
  float baseRectX_ = 0;
  bool placed_ = false;
};

}  // namespace Pages
