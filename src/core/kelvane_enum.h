#pragma once
// Class-style enumerations.
//
// Every enumeration of the game whose members carry data (page types, launch
// modes, joints, parts, skill keys ...) is a class derived from
// KelvaneEnum<Self>. Its members are constant-initialised static instances, so
// no member depends on the order in which files are initialised, and a member
// reference is a plain `const E*` where nullptr means "no member".
//
/* How to write one (one list keeps each identifier and its name text in step):

     #define VOP_ELEMENT_MEMBERS(X) \
       X(NORMAL, 0xffffff)          \
       X(FIRE, 0xff4020)

     class Element final : public core::KelvaneEnum<Element> {
       KELVANE_ENUM(Element, VOP_ELEMENT_MEMBERS)
      public:
       uint32_t color;                      // data of each member
       static constexpr int DIR = 3;        // class data, never a member
      private:
       constexpr Element(core::EnumSeed seed, uint32_t color) : KelvaneEnum(seed), color(color) {}
     };
     #define VOP_ELEMENT_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Element, NAME, __VA_ARGS__)
     VOP_ELEMENT_MEMBERS(VOP_ELEMENT_DEFINE)
     #undef VOP_ELEMENT_DEFINE

*/
// Then: Element::values() (declaration order, the same vector every call),
// Element::valueOf("FIRE") (exact match, nullptr on a miss, never throws),
// Element::FIRE.name() == "FIRE", Element::FIRE.ordinal() == 1, and
// `const Element*` as a key of Map (identity: two members with equal data are
// different keys). A member without data needs only a constexpr constructor
// taking the seed. Where a member's data cannot be a constant (tables built from
// other tables), keep it in a table built on first use and indexed by ordinal.
//
// Saved data and data files write a member by its name (nameOf) and read it
// back with valueOf; a name that matches nothing gives nullptr and the owner of
// the field applies its own fallback. Ordinals are never written.
//
// Names and ordinals are fixed when a member is constant-initialised, so they
// can never be asked for before the member exists.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

namespace detail {
// One line to standard output (kept out of this header so that its many includers do not pull
// in the stream library).
void echoLine(std::string_view text);
}  // namespace detail

// Identity of a member as the KELVANE_ENUM_MEMBER macro hands it over.
struct EnumSeed {
  int ordinal;
  std::string_view name;
};

// A text field that copyNameTo may fill after the members exist, although the
// members themselves are constants.
class NameCopy {
 public:
  constexpr NameCopy() = default;
  std::string_view get() const { return value_; }
  void set(std::string_view v) const { value_ = v; }

 private:
  mutable std::string_view value_;
};

template <class E>
class KelvaneEnum {
 public:
  KelvaneEnum(const KelvaneEnum&) = delete;
  KelvaneEnum& operator=(const KelvaneEnum&) = delete;

  constexpr std::string_view name() const { return name_; }
  constexpr int ordinal() const { return ordinal_; }
  std::string toString() const { return std::string(name_); }

  // The members in declaration order; the same vector on every call.
  static const std::vector<const E*>& values() {
    static const std::vector<const E*> list = [] {
      auto members = E::kelvaneMembers_();
      return std::vector<const E*>(members.begin(), members.end());
    }();
    return list;
  }

  // The member whose name equals `text` exactly (case and blanks count);
  // nullptr for an empty text or a name that is not a member's.
  static const E* valueOf(std::string_view text) noexcept {
    const auto& index = byName();
    auto it = std::lower_bound(index.begin(), index.end(), text,
                               [](const auto& entry, std::string_view t) { return entry.first < t; });
    if (it == index.end() || it->first != text) return nullptr;
    return it->second;
  }
  static const E* valueOf(const std::string* text) noexcept { return text ? valueOf(*text) : nullptr; }

  // The save form of a member reference: its name, or the empty text for none.
  static std::string nameOf(const E* member) { return member ? std::string(member->name()) : std::string(); }

  // Copies each member's name into its own NameCopy field, echoing each name
  // twice to standard output (name, then the member's text form).
  static void copyNameTo(NameCopy E::*field) {
    for (const E* m : values()) {
      detail::echoLine(m->name());
      (m->*field).set(m->name());
      detail::echoLine(m->toString());
    }
  }

 protected:
  constexpr explicit KelvaneEnum(EnumSeed seed) : ordinal_(seed.ordinal), name_(seed.name) {}
  ~KelvaneEnum() = default;

 private:
  static const std::vector<std::pair<std::string_view, const E*>>& byName() {
    static const std::vector<std::pair<std::string_view, const E*>> index = [] {
      std::vector<std::pair<std::string_view, const E*>> v;
      for (const E* m : values()) v.emplace_back(m->name(), m);
      std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      return v;
    }();
    return index;
  }

  int ordinal_;
  std::string_view name_;
};

// Text form of a possibly absent member, for messages and log lines.
template <class E>
std::string str(const KelvaneEnum<E>* member) {
  return member ? member->toString() : std::string("null");
}

}  // namespace core

#define KELVANE_ENUM_ORDINAL_(NAME, ...) NAME##_ordinal_,
#define KELVANE_ENUM_DECLARE_(NAME, ...) static const KelvaneSelf_ NAME;
#define KELVANE_ENUM_ADDRESS_(NAME, ...) &KelvaneSelf_::NAME,

// Inside the class body: declares the members of LIST and the table the base
// reads. Leaves the class in `public:` access.
#define KELVANE_ENUM(E, LIST)                                                                    \
 private:                                                                                        \
  using KelvaneSelf_ = E;                                                                        \
  friend class ::core::KelvaneEnum<E>;                                                           \
  enum KelvaneOrdinal_ : int { LIST(KELVANE_ENUM_ORDINAL_) kelvaneCount_ };                      \
  static std::span<const E* const> kelvaneMembers_() {                                           \
    static constexpr std::array<const E*, kelvaneCount_> members{{LIST(KELVANE_ENUM_ADDRESS_)}}; \
    return members;                                                                              \
  }                                                                                              \
                                                                                                 \
 public:                                                                                         \
  static constexpr int memberCount() {                                                           \
    return kelvaneCount_;                                                                        \
  }                                                                                              \
  LIST(KELVANE_ENUM_DECLARE_)

// After the class: defines one member; the arguments after NAME go to the
// enumeration's constructor after the seed.
#define KELVANE_ENUM_MEMBER(E, NAME, ...) \
  inline constexpr E E::NAME{::core::EnumSeed{E::NAME##_ordinal_, #NAME} __VA_OPT__(, ) __VA_ARGS__};
