#pragma once
// PropertyAssets: the property files, every ".txt" below "property/" (subfolders included),
// keyed by the path below the folder without extension ("property/tips/old.txt" is
// "tips/old"), each loaded with its page ring.
//
// Two files have fixed roles: "loadingTips", the tips of the loading page, and
// "loginBonus_total", the prizes of the cumulative login bonus. Without "loadingTips" the
// loading page shows the built-in tips.
#include <memory>
#include <string>

#include "core/map.h"
#include "platform/task.h"
#include "render/loaded_assets.h"
#include "render/property.h"

namespace render {

class PropertyAssets final : public LoadedAssets<PropertyAssets, Property> {
 public:
  static constexpr const char* kLoadingTips = "loadingTips";
  static constexpr const char* kTotalBonuses = "loginBonus_total";

  explicit PropertyAssets(sys::InOutManagerFP& io);

  plat::Task<std::unique_ptr<Property>> CreateInstance(std::string fileFullPath) override;
  std::string ggetAssetPath() const override { return "property/"; }
  ExtenType ggetExtenType() const override { return ExtenType::TXT; }

  // The property "loadingTips", or nullptr.
  const Property* loadingTips() const { return get(kLoadingTips); }
  // The property "loginBonus_total", or nullptr.
  const Property* totalBonuses() const { return get(kTotalBonuses); }

  // The 34 built-in tips "Tips01" to "Tips34", with their ring; made on first use and kept.
  static const Property& DEFAULT_TIPS_PROPERTY();
  // toTipsMap() of the built-in tips, made on first use and kept.
  static const core::Map<std::string, Tips>& DEFAULT_TIPS_MAP();
};

}  // namespace render
