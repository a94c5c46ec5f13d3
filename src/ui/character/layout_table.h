#pragma once
// LayoutTable: a page's widgets as scene data (platform/scene_spec.h), written one line a widget
// beside the page that uses them. The builders fold the usual pairs (a button and its label, a
// panel and its title); every name lives as long as the table. Static labels are bilingual and
// take the locale the page manager speaks when the scene is built.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_spec.h"
#include "system/lstring.h"

namespace Pages {

namespace character_colors {
inline constexpr plat::Color kWhite{1, 1, 1, 1};
inline constexpr plat::Color kPale{0.85f, 0.9f, 1, 1};
inline constexpr plat::Color kGold{1, 0.85f, 0.4f, 1};
inline constexpr plat::Color kRed{1, 0.45f, 0.4f, 1};
inline constexpr plat::Color kBackdrop{0.08f, 0.1f, 0.17f, 1};
inline constexpr plat::Color kPanel{0.13f, 0.16f, 0.26f, 0.95f};
inline constexpr plat::Color kCell{0.2f, 0.25f, 0.38f, 0.95f};
inline constexpr plat::Color kButton{0.25f, 0.35f, 0.55f, 0.95f};
inline constexpr plat::Color kDialog{0.06f, 0.07f, 0.12f, 1};
inline constexpr plat::Color kBar{0.35f, 0.75f, 1, 1};
}  // namespace character_colors

class LayoutTable {
 public:
  // The page's root: a full-screen object (900 x 506), hidden until its page shows, with a backdrop.
  void page(std::string_view name);
  // A dialog's root over the page: hidden, a dark frame of the rectangle.
  void dialog(std::string_view name, std::string_view parent, plat::Rect rect);
  void panel(std::string_view name, std::string_view parent, plat::Rect rect,
             plat::Color color = character_colors::kPanel);
  void text(std::string_view name, std::string_view parent, plat::Rect rect, sys::Lstring label = {},
            float fontSize = 18, plat::Color color = character_colors::kWhite);
  // Text with "<br>" line breaks and "<color=#RGB>" runs (a RichTextWidget).
  void richText(std::string_view name, std::string_view parent, plat::Rect rect, float fontSize = 16,
                plat::Color color = character_colors::kWhite);
  // A button and its label "<name>Text" over the whole of it; onClick names a handler of the
  // page or a route of the page manager.
  void button(std::string_view name, std::string_view parent, plat::Rect rect, sys::Lstring label,
              std::string_view onClick, float fontSize = 18, plat::Color color = character_colors::kButton);
  // The label of the button written last holds `lines` lines, on the button's middle (or, with
  // `bottom`, along its bottom edge, leaving its top to a picture).
  void labelLines(int lines, bool bottom = false);
  void slider(std::string_view name, std::string_view parent, plat::Rect rect,
              plat::Color color = character_colors::kBar);

  const std::vector<plat::ObjectSpec>& specs() const { return specs_; }

 private:
  std::string_view keep(std::string_view s);
  std::string_view keep(const sys::Lstring& label);

  std::deque<std::string> names_;
  std::vector<plat::ObjectSpec> specs_;
};

}  // namespace Pages
