#pragma once
// PartsLibrary: the part table, one Parts row per part key. Filled once by
// load() at boot, after the joint table, and read-only afterwards.
//
// Key: the 25 drawable parts plus the placeholder NAN ("no part"), in fixed
// declaration order. In C++ the placeholder is spelled NAN_ because <cmath>
// owns the macro NAN; its name text is "NAN" all the same, so pose files,
// saves and valueOf("NAN") see no difference.
#include <memory>
#include <string_view>

#include "core/kelvane_enum.h"
#include "core/map.h"

namespace body {

class Parts;
class JointLibrary;

class PartsLibrary {
 public:
  class Key;

  // The part rows refer to joint rows, so the table is built over a joint table
  // that outlives it.
  explicit PartsLibrary(const JointLibrary* jointLibrary);
  ~PartsLibrary();
  PartsLibrary(const PartsLibrary&) = delete;
  PartsLibrary& operator=(const PartsLibrary&) = delete;

  // Registers the 26 rows in key order, then completes them with the
  // derivation passes (Parts::partsInit). The joint table must be loaded
  // (IllegalStateException otherwise). A loaded library loads nothing more.
  void load();
  bool iisLoaded() const { return loaded_; }
  void ssetLoaded(bool loaded) { loaded_ = loaded; }

  const Parts* get(const Key* key) const;
  const Parts* get(const Key& key) const { return get(&key); }
  const Parts* operator[](const Key* key) const { return get(key); }
  const Parts* operator[](const Key& key) const { return get(&key); }
  bool contains(const Key* key) const { return map_.ContainsKey(key); }
  int count() const { return map_.Count(); }

  const JointLibrary* jointLibrary() const { return jointLibrary_; }

 private:
  friend class Parts;  // the derivation passes complete the rows in place
  Parts* row(const Key* key);
  void set(const Key* key, std::unique_ptr<Parts> parts);

  const JointLibrary* jointLibrary_;
  core::Map<const Key*, std::unique_ptr<Parts>> map_;
  bool loaded_ = false;
};

#define VOP_PARTS_KEY_MEMBERS(X) \
  X(NAN_)                        \
  X(HEAD)                        \
  X(UPPER)                       \
  X(LOWER)                       \
  X(SHOULDER_L)                  \
  X(SHOULDER_R)                  \
  X(ARM1_L)                      \
  X(ARM1_R)                      \
  X(ARM2_L)                      \
  X(ARM2_R)                      \
  X(HAND_L)                      \
  X(HAND_R)                      \
  X(LEG1_L)                      \
  X(LEG1_R)                      \
  X(LEG2_L)                      \
  X(LEG2_R)                      \
  X(BOOTSLEG_L)                  \
  X(BOOTSLEG_R)                  \
  X(FOOT_L)                      \
  X(FOOT_R)                      \
  X(SKIRT)                       \
  X(LONGSKIRT)                   \
  X(WING_L)                      \
  X(WING_R)                      \
  X(WEAPON_L)                    \
  X(WEAPON_R)

class PartsLibrary::Key final : public core::KelvaneEnum<PartsLibrary::Key> {
  KELVANE_ENUM(Key, VOP_PARTS_KEY_MEMBERS)
 public:
  // The name text of an identifier: a trailing '_' (added only where the plain
  // name is taken by a macro) is not part of the name.
  static constexpr std::string_view nameText(std::string_view identifier) {
    return identifier.ends_with('_') ? identifier.substr(0, identifier.size() - 1) : identifier;
  }

 private:
  constexpr explicit Key(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_PARTS_KEY_DEFINE(NAME)                            \
  inline constexpr PartsLibrary::Key PartsLibrary::Key::NAME{ \
      ::core::EnumSeed{PartsLibrary::Key::NAME##_ordinal_, PartsLibrary::Key::nameText(#NAME)}};
VOP_PARTS_KEY_MEMBERS(VOP_PARTS_KEY_DEFINE)
#undef VOP_PARTS_KEY_DEFINE

}  // namespace body
