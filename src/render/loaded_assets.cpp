/*
 * Gives the extension, without its dot, that listFiles filters by.
 */
#include "render/loaded_assets.h"

namespace render {

std::string_view ExtenTypes::name(ExtenType type) {
  switch (type) {
    case ExtenType::TXT:
      return "txt";
    case ExtenType::PNG:
      return "png";
    case ExtenType::JPG:
      return "jpg";
    case ExtenType::WAV:
      return "wav";
    case ExtenType::MP3:
      return "mp3";
  }
  // Reached only by values outside the enumerators.
  return "";
}

}  // namespace render
