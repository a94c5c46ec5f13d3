#pragma once
// What every fuzz target shares: the input as text and as lines, a silent
// diagnostic log (the parsers log every bad line, and the fuzzer feeds nothing
// else), and the skeleton tables the body formats are read against.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "body/joint_library.h"
#include "body/parts_library.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Lines as the asset file system hands them to a parser: cut at line feeds.
inline std::vector<std::string> lines(const std::uint8_t* data, std::size_t size) {
  return core::split(text(data, size), "\n");
}

// Lines written with no engine running go to the unbound log's subscribers, else to standard
// error: one subscriber that drops them keeps the run quiet.
inline void silenceLog() {
  core::Log::unbound().subscribe([](std::string_view) {});
}

struct Tables {
  body::JointLibrary joints;
  body::PartsLibrary parts{&joints};
  Tables() {
    joints.loadNow();
    parts.loadNow();
  }
};

inline const body::PartsLibrary& tables() {
  static const Tables t;
  return t.parts;
}

}  // namespace fuzz
