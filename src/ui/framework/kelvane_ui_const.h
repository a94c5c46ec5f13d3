#pragma once
// KelvaneUIconst: the text colours screens share (r, g, b, a from 0 to 1).
namespace ui {

struct UiColor {
  float r, g, b, a;
  bool operator==(const UiColor&) const = default;
};

struct KelvaneUIconst {
  // The "(+{0})" plus values of the power-up screen's status list.
  static constexpr UiColor gray{0.8f, 0.8f, 0.8f, 1.0f};
  // The "+{0}" plus texts of character cells and the main menu's party window.
  static constexpr UiColor plusTextColor{1.0f, 0.6f, 0.6f, 1.0f};
  // The star rank texts of the same.
  static constexpr UiColor starRankTextColor{1.0f, 1.0f, 0.5f, 1.0f};
};

}  // namespace ui
