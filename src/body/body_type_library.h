#pragma once
// BodyTypeLibrary: the body types, one row per key. A body type names the
// folder of its pose and motion files ("action/" + the key's name in lower
// case) and owns what is loaded from it, per body size.
#include <memory>

#include "body/body_type_loaders.h"
#include "core/kelvane_enum.h"
#include "core/map.h"

namespace body {

class BodyType;

class BodyTypeLibrary {
 public:
  class Key;

  // The loaders are handed to every body type of the library.
  explicit BodyTypeLibrary(BodyTypeLoaders loaders = {});
  ~BodyTypeLibrary();
  BodyTypeLibrary(const BodyTypeLibrary&) = delete;
  BodyTypeLibrary& operator=(const BodyTypeLibrary&) = delete;

  // Registers COMMON. A loaded library loads nothing more.
  void load();
  bool iisLoaded() const { return loaded_; }
  void ssetLoaded(bool loaded) { loaded_ = loaded; }

  // Body types load their sizes on demand, so the rows are handed out
  // changeable; nullptr for a key without a row.
  BodyType* get(const Key* key) const;
  BodyType* get(const Key& key) const { return get(&key); }
  BodyType* operator[](const Key* key) const { return get(key); }
  bool contains(const Key* key) const { return map_.ContainsKey(key); }

  // Where the owners of poses, motions and fighter actions plug in.
  BodyTypeLoaders& loaders() { return loaders_; }

 private:
  BodyTypeLoaders loaders_;
  core::Map<const Key*, std::unique_ptr<BodyType>> map_;
  bool loaded_ = false;
};

#define VOP_BODY_TYPE_KEY_MEMBERS(X) X(COMMON)

class BodyTypeLibrary::Key final : public core::KelvaneEnum<BodyTypeLibrary::Key> {
  KELVANE_ENUM(Key, VOP_BODY_TYPE_KEY_MEMBERS)
 private:
  constexpr explicit Key(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_BODY_TYPE_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(BodyTypeLibrary::Key, NAME)
VOP_BODY_TYPE_KEY_MEMBERS(VOP_BODY_TYPE_KEY_DEFINE)
#undef VOP_BODY_TYPE_KEY_DEFINE

}  // namespace body
