#pragma once
// Text widgets: what a screen shows as text. Game code only reads and writes their text; the
// desktop back end draws them, and the headless one just keeps the text so that tests can read
// it back.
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
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/component.h"

namespace plat {

class TextWidget : public Component {
 public:
  TextWidget() = default;
  explicit TextWidget(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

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

  std::string text_;
  bool clipsVertically_ = true;
  std::optional<Grid> grid_;
};

class RichTextWidget : public Component {
 public:
  RichTextWidget() = default;
  explicit RichTextWidget(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace plat
