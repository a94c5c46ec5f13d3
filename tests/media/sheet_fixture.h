#pragma once
// A loaded sprite sheet without the file system: a texture of a given size (no pixels) cut
// into the given sections, the first one the main section, with the default animation.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "media/scr.h"
#include "media/section_prop.h"
#include "media/zorq_image_fp.h"
#include "platform/texture.h"

namespace rendertest {

struct TestSheet {
  explicit TestSheet(std::vector<std::pair<std::string, render::SectionProp>> sections, int width = 128,
                     int height = 64, std::string address = "assets/graphic/test.png")
      : image(nullptr, "graphic/test.png", false), scr("graphic/test.png", false, 1.0) {
    image.texture =
        std::make_shared<plat::Texture>(plat::Texture{width, height, std::move(address), nullptr});
    render::Scr::SectionMap map;
    std::vector<render::ScrAnimationUnit> units;
    for (auto& [key, section] : sections) {
      map.set(key, section);
      units.push_back(render::ScrAnimationUnit::unit(key, 4));
    }
    image.mainSecKey = sections.empty() ? std::string() : sections.front().first;
    image.resetSection(std::move(map));
    image.sequence = render::ScrAnimationSequence(std::move(units));
    scr.image = &image;
    scr.width = width;
    scr.height = height;
  }
  TestSheet(const TestSheet&) = delete;
  TestSheet& operator=(const TestSheet&) = delete;

  sys::ZorqImageFP image;
  render::Scr scr;
};

}  // namespace rendertest
