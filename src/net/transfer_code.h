#pragma once
// The account transfer code: twelve characters of an alphabet without look-alikes (no I, O, 0 or
// 1), shown in three groups of four ("K7QM-2XHP-9TRA"). The server makes it from a secure random
// source; the player types it on the new device, where case, spaces and hyphens do not matter.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace net {

inline constexpr std::string_view kTransferCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t kTransferCodeLength = 12;

// The code as typed, upper-cased, without spaces and hyphens.
inline std::string normalizedTransferCode(std::string_view typed) {
  std::string out;
  for (const char c : typed) {
    if (c == ' ' || c == '-') continue;
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// True for a normalised code.
inline bool isTransferCode(std::string_view code) {
  return code.size() == kTransferCodeLength && std::all_of(code.begin(), code.end(), [](char c) {
           return kTransferCodeAlphabet.find(c) != std::string_view::npos;
         });
}

// The code in its three groups, as the completion page shows it.
inline std::string shownTransferCode(std::string_view code) {
  std::string out;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (i > 0 && i % 4 == 0) out += '-';
    out += code[i];
  }
  return out;
}

}  // namespace net
