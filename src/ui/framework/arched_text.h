#pragma once
// ArchedText: bends a text's characters along a curve. It works on the text's mesh as the text
// widget builds it: one quad of four vertices per character of the layout, straight and
// unbent, the first and third vertices at opposite corners.
//
// Only the curve's slope turns the path: the i-th of n characters (spaces and other invisible
// ones count in n and in i but are not moved) sits at x = (i + 1) / (n + 1) of the curve, is
// turned to the curve's tangent there about the middle of its baseline, and is laid off from
// the previous visible character by their unbent distance (between baseline middles) along the
// direction halfway between the two tangents. The first visible character keeps its place;
// then the alignments move everything: horizontally so that the last character comes back to
// its unbent x (right) or halfway (centre), vertically so that the path's highest (Top) or
// lowest (Bottom) point lies on the first character's baseline.
//
// The text widget runs UpdateCurveMesh on a freshly built mesh whenever its text or settings
// change, so bending never accumulates.
#include <array>
#include <vector>

#include "platform/animation_curve.h"

namespace ui {

// A text's laid-out characters.
struct TextMesh {
  struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
  };
  struct Character {
    std::array<Vertex, 4> vertices;
    float baseline = 0.0f;  // the height of the character's baseline
    bool visible = true;
  };
  std::vector<Character> characters;
};

class ArchedText {
 public:
  enum class TextVAlignment { Base = 0, Top = 1, Bottom = 2 };
  enum class HAlignment { Left = 0, Center = 1, Right = 2 };

  // (0, 0), (0.5, 0.25), (1, 0), all tangents flat: an arch level at both ends and at its top.
  static plat::AnimationCurve defaultCurve();

  TextVAlignment vAlignment = TextVAlignment::Base;
  HAlignment hAlignment = HAlignment::Left;
  plat::AnimationCurve vertexCurve = defaultCurve();

  // Bends the freshly built mesh in place; an empty one is left alone.
  void UpdateCurveMesh(TextMesh& mesh) const;
};

}  // namespace ui
