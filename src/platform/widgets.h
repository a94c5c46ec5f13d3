#pragma once
// Widgets: what a screen shows as text, images, bars and buttons. Game code only reads and
// writes their state; the desktop back end lays them out by their object's RectTransform and
// draws them (text from a font found at run time), and the headless one just keeps the state so
// that tests can read it back. Every change of what a widget shows raises its revision, so a
// drawer keeps what it made of the widget (a text's texture) until the revision moves and never
// lays a text out again in a frame where nothing changed.
//
// A scene object may carry a plain text widget, a rich text widget (one that understands the
// markup "<br>" and "<color=#FFA>...</color>"), or both; they are separate kinds, so
// getComponent<TextWidget>() never finds the rich one.
//
// A plain label also says how much of its text it shows once laid out in its rectangle, for
// views that keep only what fits (the on-screen log viewer). Characters there are counted as the
// game's texts count them: UTF-16 code units (core::utf16Length), a line break counting one.
//
// Layout without real glyphs (the grid model): the rectangle holds `lines` lines of `columns`
// cells, one cell per UTF-16 unit. Text fills a line from the left; a character that finds its
// line full goes to the start of the next one (no word wrapping), and a line break ends its
// line without taking a cell. The characters on the first `lines` lines are the visible ones;
// with zero lines none is. Until a grid is set, the rectangle is unbounded and everything is
// visible. Until the desktop back end measures its labels with their font, every label is laid
// out this way; tests set the grid.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace plat {

// Red, green, blue and alpha, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  bool operator==(const Color&) const = default;
};

// What text, image and bar widgets share: a colour and a revision.
class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void setColor(const Color& color) {
    if (color_ == color) return;
    color_ = color;
    ++revision_;
  }
  // Raised by every change of what the widget shows.
  std::uint64_t revision() const { return revision_; }

 protected:
  void changed() { ++revision_; }

 private:
  Color color_;
  std::uint64_t revision_ = 1;
};

// What the two text widgets share: the text and its font size.
class TextGraphic : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
  }
  // The same in the text's own storage: once it has held a text as long, no allocation (a text
  // that changes in a steady frame, such as a ticker's or a typing one's).
  void assignText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    changed();
  }
  // In logical pixels.
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    changed();
  }

 protected:
  TextGraphic() = default;
  explicit TextGraphic(std::string text) : text_(std::move(text)) {}

 private:
  std::string text_;
  float fontSize_ = 24;
};

class TextWidget : public TextGraphic {
 public:
  TextWidget() = default;
  explicit TextWidget(std::string text) : TextGraphic(std::move(text)) {}

  // Whether text that does not fit the rectangle vertically is cut off (the default) or runs on
  // past its bottom.
  bool clipsVertically() const { return clipsVertically_; }
  void setClipsVertically(bool clip) { clipsVertically_ = clip; }

  // The rectangle in grid cells (see the top of this file). Throws std::invalid_argument for
  // fewer than 0 lines or 1 column.
  void setLayoutGrid(int lines, int columns);
  void clearLayoutGrid() { grid_.reset(); }

  // How many characters of the current text are visible once it is laid out in the rectangle;
  // all of them when the label lets text run on past its bottom.
  int visibleCharacterCount() const;

 private:
  // How many characters the grid finds on the first `lines` lines of `text`, `columns` wide.
  static int visibleCharactersInGrid(std::string_view text, int lines, int columns);

  struct Grid {
    int lines;
    int columns;
  };

  bool clipsVertically_ = true;
  std::optional<Grid> grid_;
};

class RichTextWidget : public TextGraphic {
 public:
  RichTextWidget() = default;
  explicit RichTextWidget(std::string text) : TextGraphic(std::move(text)) {}

  // One piece of the text in one colour, on line `line` (from 0).
  struct Run {
    int line = 0;
    std::string text;
    std::optional<Color> color;  // none: the widget's colour
  };
  // The text cut at "<br>" (and line breaks) and "<color=#RGB>", "<color=#RRGGBB>" or
  // "<color=#RRGGBBAA>" ... "</color>" (nested colours come back at their "</color>"). A tag
  // that is none of these is shown as it is written.
  static std::vector<Run> parse(std::string_view text);
};

// A picture or, without a sprite, a plain rectangle in its colour.
class ImageWidget : public Graphic {
 public:
  ImageWidget() = default;
  explicit ImageWidget(std::string sprite) : sprite_(std::move(sprite)) {}
  // The image's address below the asset folder; "" for a plain rectangle.
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    changed();
  }

 private:
  std::string sprite_;
};

// A bar filled to value / maxValue, in its colour over a darker track.
class SliderWidget : public Graphic {
 public:
  float value() const { return value_; }
  // Kept within 0 and maxValue.
  void setValue(float v);
  float maxValue() const { return maxValue_; }
  void setMaxValue(float max);

 private:
  float value_ = 0;
  float maxValue_ = 1;
};

// Something to click: the desktop back end clicks the topmost shown button under the pointer
// at the release of the left button; tests call click(). `touched` is held from the press until
// the release or until the pointer leaves the button, as the on-screen pad reads it.
class ButtonWidget : public Component {
 public:
  // The name of the page's handler the scene binds to the click; "" for none.
  std::string clickHandlerName;
  bool touched = false;

  // Listeners run in the order added; one that throws is logged and the others still run.
  void addClickListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void click();

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace plat
