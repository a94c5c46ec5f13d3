#pragma once
// The previewers' pages as scene data (platform/scene_spec.h): the roots "amex" and "emex"
// (900 x 506, the whole window) with the mode's title and a line saying what the page follows
// and which words its command file takes. The window's scene table takes these rows in the
// mode's launch; once it is built, attach() puts the page on its root.
#include <span>

#include "platform/scene_spec.h"

namespace Pages {

class AmexPage;
class EmexPage;
class PreviewServices;

struct AmexPageScene {
  static std::span<const plat::ObjectSpec> specs();
  static AmexPage* attach(const plat::BuiltScene& built, PreviewServices& services);
};

struct EmexPageScene {
  static std::span<const plat::ObjectSpec> specs();
  static EmexPage* attach(const plat::BuiltScene& built, PreviewServices& services);
};

}  // namespace Pages
