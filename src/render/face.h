#pragma once
// Face: a face setting, the variant of each face part and an emotion. Settings are files below
// "faceSave/", one folder per emotion ("faceSave/Laugh/a01.txt"); only the file's place is
// read, not its text, so every part of a setting made from a file shows variant 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/map.h"
#include "render/face_parts.h"

namespace render {

class Face {
 public:
  // Every part at variant 0, NORMAL.
  Face();
  // The emotion from the name of the file's folder, the name from the file's name without
  // extension. Throws core::InvalidOperationException when the folder is no emotion's.
  explicit Face(std::string_view path);

  std::string name;
  // The variant of each part; a part without an entry reads 0.
  core::Map<const FaceParts*, std::int32_t> faceMap;
  const Emotion* emotion = &Emotion::NORMAL;

  // The emotion whose file name is exactly emotionName; throws core::InvalidOperationException
  // when there is none.
  static const Emotion* ggetEmotion(std::string_view emotionName);

  // Settings are not written back.
  void save() {}
};

}  // namespace render
