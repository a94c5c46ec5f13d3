#pragma once
// A named interface graphic: a sprite sheet below the asset root (a file under "graphic/"),
// not middle-centred, at full scale, with the sections of its own side files.
#include <string>

#include "media/scr.h"
#include "platform/task.h"

namespace sys {

class InOutManagerFP;

class Graphic {
 public:
  explicit Graphic(std::string name);

  std::string name;
  render::Scr scr;

  plat::Task<> load(InOutManagerFP* io);
};

}  // namespace sys
