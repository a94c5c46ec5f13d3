#pragma once
// The developer tools' own keyboard: 52 named keys (letters, arrows, the keypad's and the main
// rows' digits, Control and Shift), each of which tells whether its physical key is held now and
// which character it types. They are not the fighters' controller keys (input/): the editors
// bind their commands to these, through the command checker (command_checker.h).
//
// A key is asked of the platform every time (a level test: "is it held now", not "did it go
// down"), so two questions within one frame get the same answer. The key codes are the game's
// own numbering of physical keys (platform/input_devices.h), which the desktop maps to SDL
// scancodes: 97 to 122 the letters, 273 to 276 the arrows (up, down, right, left), 256 to 265
// the keypad digits, 48 to 57 the main rows' digits, 303/304 right/left Shift, 305/306
// right/left Control.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "core/kelvane_enum.h"

namespace plat {
class InputDevices;
}

namespace Pages {

// What a key types into a text.
enum class KeyTypes : std::uint8_t { LETTER, DIGIT, NOTHING };

// Declaration order is the order in which the command checker walks its counts: it decides which
// key of a combination is looked at first (command_checker.h).
#define VOP_EDITOR_KEY_MEMBERS(ENTRY)         \
  ENTRY(A, 97, 0, KeyTypes::LETTER, 'a')      \
  ENTRY(B, 98, 0, KeyTypes::LETTER, 'b')      \
  ENTRY(C, 99, 0, KeyTypes::LETTER, 'c')      \
  ENTRY(D, 100, 0, KeyTypes::LETTER, 'd')     \
  ENTRY(E, 101, 0, KeyTypes::LETTER, 'e')     \
  ENTRY(F, 102, 0, KeyTypes::LETTER, 'f')     \
  ENTRY(G, 103, 0, KeyTypes::LETTER, 'g')     \
  ENTRY(H, 104, 0, KeyTypes::LETTER, 'h')     \
  ENTRY(I, 105, 0, KeyTypes::LETTER, 'i')     \
  ENTRY(J, 106, 0, KeyTypes::LETTER, 'j')     \
  ENTRY(K, 107, 0, KeyTypes::LETTER, 'k')     \
  ENTRY(L, 108, 0, KeyTypes::LETTER, 'l')     \
  ENTRY(M, 109, 0, KeyTypes::LETTER, 'm')     \
  ENTRY(N, 110, 0, KeyTypes::LETTER, 'n')     \
  ENTRY(O, 111, 0, KeyTypes::LETTER, 'o')     \
  ENTRY(P, 112, 0, KeyTypes::LETTER, 'p')     \
  ENTRY(Q, 113, 0, KeyTypes::LETTER, 'q')     \
  ENTRY(R, 114, 0, KeyTypes::LETTER, 'r')     \
  ENTRY(S, 115, 0, KeyTypes::LETTER, 's')     \
  ENTRY(T, 116, 0, KeyTypes::LETTER, 't')     \
  ENTRY(U, 117, 0, KeyTypes::LETTER, 'u')     \
  ENTRY(V, 118, 0, KeyTypes::LETTER, 'v')     \
  ENTRY(W, 119, 0, KeyTypes::LETTER, 'w')     \
  ENTRY(X, 120, 0, KeyTypes::LETTER, 'x')     \
  ENTRY(Y, 121, 0, KeyTypes::LETTER, 'y')     \
  ENTRY(Z, 122, 0, KeyTypes::LETTER, 'z')     \
  ENTRY(UP, 273, 0, KeyTypes::NOTHING, 0)     \
  ENTRY(RIGHT, 275, 0, KeyTypes::NOTHING, 0)  \
  ENTRY(DOWN, 274, 0, KeyTypes::NOTHING, 0)   \
  ENTRY(LEFT, 276, 0, KeyTypes::NOTHING, 0)   \
  ENTRY(NUM0, 256, 0, KeyTypes::DIGIT, '0')   \
  ENTRY(NUM1, 257, 0, KeyTypes::DIGIT, '1')   \
  ENTRY(NUM2, 258, 0, KeyTypes::DIGIT, '2')   \
  ENTRY(NUM3, 259, 0, KeyTypes::DIGIT, '3')   \
  ENTRY(NUM4, 260, 0, KeyTypes::DIGIT, '4')   \
  ENTRY(NUM5, 261, 0, KeyTypes::DIGIT, '5')   \
  ENTRY(NUM6, 262, 0, KeyTypes::DIGIT, '6')   \
  ENTRY(NUM7, 263, 0, KeyTypes::DIGIT, '7')   \
  ENTRY(NUM8, 264, 0, KeyTypes::DIGIT, '8')   \
  ENTRY(NUM9, 265, 0, KeyTypes::DIGIT, '9')   \
  ENTRY(KEY0, 48, 0, KeyTypes::DIGIT, '0')    \
  ENTRY(KEY1, 49, 0, KeyTypes::DIGIT, '1')    \
  ENTRY(KEY2, 50, 0, KeyTypes::DIGIT, '2')    \
  ENTRY(KEY3, 51, 0, KeyTypes::DIGIT, '3')    \
  ENTRY(KEY4, 52, 0, KeyTypes::DIGIT, '4')    \
  ENTRY(KEY5, 53, 0, KeyTypes::DIGIT, '5')    \
  ENTRY(KEY6, 54, 0, KeyTypes::DIGIT, '6')    \
  ENTRY(KEY7, 55, 0, KeyTypes::DIGIT, '7')    \
  ENTRY(KEY8, 56, 0, KeyTypes::DIGIT, '8')    \
  ENTRY(KEY9, 57, 0, KeyTypes::DIGIT, '9')    \
  ENTRY(CTRL, 306, 305, KeyTypes::NOTHING, 0) \
  ENTRY(SHIFT, 304, 303, KeyTypes::NOTHING, 0)

class Key final : public core::KelvaneEnum<Key> {
  KELVANE_ENUM(Key, VOP_EDITOR_KEY_MEMBERS)
 public:
  using KeySet = std::set<const Key*>;

  // The physical key, and a second one that counts as the same (0: none); the left one is
  // asked first.
  std::int32_t keyCode;
  std::int32_t otherKeyCode;
  KeyTypes types;
  char typed;  // lower case for a letter

  // Whether the key (either of the two) is held in this frame.
  bool isPressed(const plat::InputDevices& devices) const;
  // 1 when `key` is held, else 0; the receiver plays no part (the checker calls it on any key).
  int ggetAsInt(const plat::InputDevices& devices, const Key& key) const {
    return key.isPressed(devices) ? 1 : 0;
  }
  // The text with this key's character appended: a letter in upper case when SHIFT is in the
  // set, a digit the same either way, nothing for the arrows, CTRL and SHIFT.
  std::string input(std::string text, const KeySet& held) const;

 private:
  constexpr Key(core::EnumSeed seed, std::int32_t keyCode, std::int32_t otherKeyCode, KeyTypes types,
                char typed)
      : KelvaneEnum(seed), keyCode(keyCode), otherKeyCode(otherKeyCode), types(types), typed(typed) {}
};
#define VOP_EDITOR_KEY_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Key, NAME, __VA_ARGS__)
VOP_EDITOR_KEY_MEMBERS(VOP_EDITOR_KEY_DEFINE)
#undef VOP_EDITOR_KEY_DEFINE

}  // namespace Pages
