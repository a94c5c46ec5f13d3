#pragma once
// PersonBody: a person's body: its body type and size, its face images and the
// images of each of its parts (PpiMap). A person makes its body with body(),
// and the fight data load prepares it once, before the person's first fight
// (init): the body type is loaded for the size, then the face, then the part
// images.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "body/body_load_context.h"
#include "body/body_type_library.h"
#include "body/parts_library.h"
#include "body/person_ref.h"
#include "body/ppi.h"
#include "core/map.h"
#include "core/per_boot.h"
#include "platform/task.h"
#include "render/pfpi.h"

namespace body {

class BodySize;
class BodyType;
class Parts;

// The image set of each part; a part without one gives nullptr.
//
// Drawing asks for a set per part per frame, so beside the map each part key
// has a slot holding the set of the first part object stored under that key:
// a lookup is one array read and a pointer check (parts of another table
// with the same key fall back to the map).
class PpiMap {
 public:
  Ppi* get(const Parts* parts) const {
    if (!parts) return nullptr;
    const Slot& slot = slots_[slotOf(parts)];
    return slot.parts == parts ? slot.ppi : map_.get(parts).get();
  }
  Ppi* operator[](const Parts* parts) const { return get(parts); }
  void set(const Parts* parts, std::unique_ptr<Ppi> ppi) {
    Ppi* const stored = ppi.get();
    map_.set(parts, std::move(ppi));
    Slot& slot = slots_[slotOf(parts)];
    if (!slot.parts || slot.parts == parts) slot = Slot{parts, stored};
  }
  int Count() const { return map_.Count(); }
  const core::Map<const Parts*, std::unique_ptr<Ppi>>& map() const { return map_; }

 private:
  struct Slot {
    const Parts* parts = nullptr;
    Ppi* ppi = nullptr;
  };
  static std::size_t slotOf(const Parts* parts);

  core::Map<const Parts*, std::unique_ptr<Ppi>> map_;
  std::array<Slot, PartsLibrary::Key::memberCount()> slots_{};
};

class PersonBody {
 public:
  // The pose editor's person (its key name): in the editor launch modes only
  // this person's body is prepared. The boot's (core/per_boot.h).
  struct EditorPerson {
    std::string key = "ARIA";
  };
  static std::string& pmexPersonKey() { return core::PerBoot::current().get<EditorPerson>().key; }

  static PersonBody body(const BodyTypeLibrary::Key* key, const BodySize* size);

  const BodyTypeLibrary::Key* bodyTypeKey = nullptr;
  std::unique_ptr<render::Pfpi> pfpi;  // null until prepared
  PpiMap ppiMap;
  const BodySize* bodySize = nullptr;
  BodyType* bodyType = nullptr;  // null until prepared

  // Prepares the body for fights: body type, face images, part images, each
  // step adding 1 to the fight-data progress, and 1 more at the end (4 in all).
  // In the editor launch modes a person other than the editor's is left as it
  // is and adds nothing. The body (which must not move meanwhile) and
  // everything in ctx must outlive the task.
  plat::Task<> init(PersonRef person, BodyLoadContext ctx);
  // Loads the body type for the body size and keeps it in bodyType.
  plat::Task<> prepareBodyType(PersonRef person, BodyLoadContext ctx);
  plat::Task<> preparePfpi(PersonRef person, BodyLoadContext ctx);
  // One image set per part key (NAN included), loaded through the loading
  // throttle; a part whose load fails is logged and has no image set.
  plat::Task<> preparePpi(PersonRef person, BodyLoadContext ctx);
  plat::Task<> preparePpiUnit(PersonRef person, BodyLoadContext ctx, const PartsLibrary::Key* key);
};

}  // namespace body
