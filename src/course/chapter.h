#pragma once
// Chapter: one of the seven worlds of the main quest, with the eight courses of its world number
// and the page that lists them. World n (2 to 7) opens once the last course of world n - 1 is
// cleared; the first is always open.
//
// The page is named by its page type's member name ("WORLD_01" ... "WORLD_07"), which the page
// framework resolves; the key's member name is what the user's saved selection stores.
#include <string_view>
#include <utility>
#include <vector>

#include "core/kelvane_enum.h"
#include "course/abstract_world.h"

namespace course {

#define VOP_CHAPTER_LIBRARY_KEY_MEMBERS(X) \
  X(ICEBERG)                               \
  X(FOREST)                                \
  X(LIGHTNINGROD_CASTLE)                   \
  X(VOLCANO)                               \
  X(HOLY_DESERT)                           \
  X(HELL_SWAMP)                            \
  X(SANCTUALY)

class ChapterLibraryKey final : public core::KelvaneEnum<ChapterLibraryKey> {
  KELVANE_ENUM(ChapterLibraryKey, VOP_CHAPTER_LIBRARY_KEY_MEMBERS)

 private:
  constexpr explicit ChapterLibraryKey(core::EnumSeed seed) : KelvaneEnum(seed) {}
};

#define VOP_CHAPTER_LIBRARY_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(ChapterLibraryKey, NAME)
VOP_CHAPTER_LIBRARY_KEY_MEMBERS(VOP_CHAPTER_LIBRARY_KEY_DEFINE)
#undef VOP_CHAPTER_LIBRARY_KEY_DEFINE

class Chapter final : public AbstractWorld {
 public:
  Chapter(const ChapterLibraryKey& key, sys::Lstring name, std::string_view pageKey,
          Story::StoryFlagSet requireFlags, std::vector<const Course*> courses)
      : AbstractWorld(std::move(name), std::move(requireFlags), std::move(courses)),
        key(&key),
        pageKey(pageKey) {}

  const ChapterLibraryKey* key;
  std::string_view pageKey;
};

}  // namespace course
