#pragma once
// BodyTypeLibrary: the body types, one row per key. A data library
// (system/master_library.h). A body type names the folder of its pose and
// motion files ("action/" + the key's name in lower case) and owns what is
// loaded from it, per body size.
//
// The key class is declared beside the library and reached as
// BodyTypeLibrary::Key (see joint_library.h).
#include "body/body_type_loaders.h"
#include "core/kelvane_enum.h"
#include "core/map.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace body {

class BodyType;
class BodyTypeLibraryKey;

class BodyTypeLibrary : public Library::MasterLibrary<BodyTypeLibrary, const BodyTypeLibraryKey*, BodyType> {
  using Base = Library::MasterLibrary<BodyTypeLibrary, const BodyTypeLibraryKey*, BodyType>;

 public:
  using Key = BodyTypeLibraryKey;

  // The loaders are handed to every body type of the library.
  explicit BodyTypeLibrary(BodyTypeLoaders loaders = {});
  ~BodyTypeLibrary() override;

  // Body types load their sizes on demand, so the rows are handed out
  // changeable; nullptr for a key without a row.
  using Base::get;
  BodyType* get(const Key& key) { return Base::get(&key); }
  const BodyType* get(const Key& key) const { return Base::get(&key); }
  using Base::operator[];

  // Where the owners of poses, motions and fighter actions plug in.
  BodyTypeLoaders& loaders() { return loaders_; }

 private:
  // Registers COMMON.
  void registerRows() override;

  BodyTypeLoaders loaders_;
};

#define VOP_BODY_TYPE_KEY_MEMBERS(X) X(COMMON)

class BodyTypeLibraryKey final : public core::KelvaneEnum<BodyTypeLibraryKey> {
  KELVANE_ENUM(BodyTypeLibraryKey, VOP_BODY_TYPE_KEY_MEMBERS)
 private:
  constexpr explicit BodyTypeLibraryKey(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_BODY_TYPE_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(BodyTypeLibraryKey, NAME)
VOP_BODY_TYPE_KEY_MEMBERS(VOP_BODY_TYPE_KEY_DEFINE)
#undef VOP_BODY_TYPE_KEY_DEFINE

}  // namespace body
