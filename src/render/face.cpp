/*
 * Builds a face setting, either neutral or from a file path whose last folder must match an
 * emotion's name exactly, case included.
 */
#include "render/face.h"

#include "core/exceptions.h"
#include "core/kelvanes_text.h"

namespace render {

Face::Face() {
  for (const FaceParts* part : FaceParts::values()) faceMap.set(part, 0);
}

// Leaves faceMap empty, unlike the default constructor, so walking it finds no parts.
Face::Face(std::string_view path)
    : name(core::fullPathToFileNameAbsentExten(path)), emotion(ggetEmotion(core::ggetLastFolderOf(path))) {}

const Emotion* Face::ggetEmotion(std::string_view emotionName) {
  for (const Emotion* e : Emotion::values())
    if (e->nname == emotionName) return e;
  throw core::InvalidOperationException("no emotion is named \"" + std::string(emotionName) + "\"");
}

}  // namespace render
