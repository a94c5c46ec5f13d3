#pragma once
// The eight parts of a face and the five emotions, each with the name its files use. Loading
// and drawing walk the parts in declaration order.
#include <string_view>

#include "core/kelvane_enum.h"

namespace render {

#define VOP_FACE_PARTS_MEMBERS(X) \
  X(HEAD, "Head")                 \
  X(PUPIL_L, "Pupil_L")           \
  X(PUPIL_R, "Pupil_R")           \
  X(EYE_L, "Eye_L")               \
  X(EYE_R, "Eye_R")               \
  X(EYEBROW_L, "Eyebrow_L")       \
  X(EYEBROW_R, "Eyebrow_R")       \
  X(NOSEMOUTH, "NoseMouse")

class FaceParts final : public core::KelvaneEnum<FaceParts> {
  KELVANE_ENUM(FaceParts, VOP_FACE_PARTS_MEMBERS)
 public:
  std::string_view nname;  // the part's file name

 private:
  constexpr FaceParts(core::EnumSeed seed, std::string_view nname) : KelvaneEnum(seed), nname(nname) {}
};
#define VOP_FACE_PARTS_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FaceParts, NAME, __VA_ARGS__)
VOP_FACE_PARTS_MEMBERS(VOP_FACE_PARTS_DEFINE)
#undef VOP_FACE_PARTS_DEFINE

#define VOP_EMOTION_MEMBERS(X) \
  X(NORMAL, "Normal")          \
  X(LAUGH, "Laugh")            \
  X(SAD, "Sad")                \
  X(ANGRY, "Angry")            \
  X(SURPRIZED, "Surprized")

class Emotion final : public core::KelvaneEnum<Emotion> {
  KELVANE_ENUM(Emotion, VOP_EMOTION_MEMBERS)
 public:
  std::string_view nname;  // the name of the folder of face settings with this emotion

 private:
  constexpr Emotion(core::EnumSeed seed, std::string_view nname) : KelvaneEnum(seed), nname(nname) {}
};
#define VOP_EMOTION_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Emotion, NAME, __VA_ARGS__)
VOP_EMOTION_MEMBERS(VOP_EMOTION_DEFINE)
#undef VOP_EMOTION_DEFINE

}  // namespace render
