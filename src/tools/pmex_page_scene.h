#pragma once
// The pose editor page's widgets as scene data (platform/scene_spec.h): the page's root "pmex"
// (900 x 506, the whole window, which takes the mouse for the editor), the two weapon buttons
// and a line naming the keys, all above Aria's head (the pose stands on the view's middle). The
// window's scene table takes these rows; once it is built, attach() puts the page and its
// pointer on the root.
#include <filesystem>
#include <span>

#include "platform/scene_spec.h"

namespace Pages {

class PmexPage;
class PmexServices;

struct PmexPageScene {
  static std::span<const plat::ObjectSpec> specs();
  // The page on the built root (null when the table had none).
  static PmexPage* attach(const plat::BuiltScene& built, PmexServices& services,
                          std::filesystem::path assetFolder);
};

}  // namespace Pages
