#pragma once
// PartsLibrary: the part table, one Parts row per part key. A data library
// (system/master_library.h) filled once at boot by load(), after the joint
// table, and read-only afterwards.
//
// Key: the 25 drawable parts plus the placeholder NAN ("no part"), in fixed
// declaration order. In C++ the placeholder is spelled NAN_ because <cmath>
// owns the macro NAN; its name text is "NAN" all the same, so pose files,
// saves and valueOf("NAN") see no difference. The key class is declared beside
// the library and reached as PartsLibrary::Key (see joint_library.h).
#include <string_view>

#include "core/kelvane_enum.h"
#include "core/map.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace body {

class Parts;
class JointLibrary;
class PartsLibraryKey;

class PartsLibrary : public Library::MasterLibrary<PartsLibrary, const PartsLibraryKey*, Parts> {
 public:
  using Key = PartsLibraryKey;

  // The part rows refer to joint rows, so the table is built over a joint
  // table that outlives it. The system object, which adds the library as a
  // component, gives it the joint table with setJointLibrary().
  explicit PartsLibrary(const JointLibrary* jointLibrary = nullptr);
  ~PartsLibrary() override;

  const Parts* get(const Key* key) const { return Base::get(key); }
  const Parts* get(const Key& key) const { return get(&key); }
  const Parts* operator[](const Key* key) const { return get(key); }
  const Parts* operator[](const Key& key) const { return get(&key); }

  const JointLibrary* jointLibrary() const { return jointLibrary_; }
  void setJointLibrary(const JointLibrary* jointLibrary) { jointLibrary_ = jointLibrary; }

 private:
  using Base = Library::MasterLibrary<PartsLibrary, const PartsLibraryKey*, Parts>;
  using Base::set;     // rows are written only by the load
  friend class Parts;  // the derivation passes complete the rows in place
  Parts* row(const Key* key) { return Base::get(key); }
  // Registers the 26 rows in key order and completes them with the derivation passes
  // (Parts::partsInit). The joint table must be loaded: otherwise it fails with
  // IllegalStateException before registering anything.
  void registerRows() override;

  const JointLibrary* jointLibrary_;
};

// The parts that can be drawn: every part but NAN_, in key order.
#define VOP_DRAWABLE_PARTS(X) \
  X(HEAD)                     \
  X(UPPER)                    \
  X(LOWER)                    \
  X(SHOULDER_L)               \
  X(SHOULDER_R)               \
  X(ARM1_L)                   \
  X(ARM1_R)                   \
  X(ARM2_L)                   \
  X(ARM2_R)                   \
  X(HAND_L)                   \
  X(HAND_R)                   \
  X(LEG1_L)                   \
  X(LEG1_R)                   \
  X(LEG2_L)                   \
  X(LEG2_R)                   \
  X(BOOTSLEG_L)               \
  X(BOOTSLEG_R)               \
  X(FOOT_L)                   \
  X(FOOT_R)                   \
  X(SKIRT)                    \
  X(LONGSKIRT)                \
  X(WING_L)                   \
  X(WING_R)                   \
  X(WEAPON_L)                 \
  X(WEAPON_R)

#define VOP_PARTS_KEY_MEMBERS(X) X(NAN_) VOP_DRAWABLE_PARTS(X)
class PartsLibraryKey final : public core::KelvaneEnum<PartsLibraryKey> {
  KELVANE_ENUM(PartsLibraryKey, VOP_PARTS_KEY_MEMBERS)
 public:
  // The name text of an identifier: a trailing '_' (added only where the plain
  // name is taken by a macro) is not part of the name.
  static constexpr std::string_view nameText(std::string_view identifier) {
    return identifier.ends_with('_') ? identifier.substr(0, identifier.size() - 1) : identifier;
  }

 private:
  constexpr explicit PartsLibraryKey(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_PARTS_KEY_DEFINE(NAME)                        \
  inline constexpr PartsLibraryKey PartsLibraryKey::NAME{ \
      ::core::EnumSeed{PartsLibraryKey::NAME##_ordinal_, PartsLibraryKey::nameText(#NAME)}};
VOP_PARTS_KEY_MEMBERS(VOP_PARTS_KEY_DEFINE)
#undef VOP_PARTS_KEY_DEFINE

}  // namespace body
