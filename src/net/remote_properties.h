#pragma once
// Reading the remote settings' reply into RemoteProperty (player/catalog/remote_property.h):
// one "KEY==>value" a line; each key of the table there sets its member when the value parses,
// and keeps the default otherwise. A reply that begins with "KX0404" means the server has no
// settings: nothing is read.
//
// - A repeated key keeps the last value and the repeat is logged.
// - A line without "==>", an unknown key and a value that does not parse are logged and
//   skipped.
// - A few values are held within bounds that keep the game running whatever the server sends,
//   and a value outside them is logged with the bound that is used instead:
//     PARALLEL_MAX_IOS, PARALLEL_MAX_ANDROID   at least kMinParallel (1): 0 would stop every load
//     THREAD_SLEEP_MIN                          0 to kMaxThreadSleepMilliseconds (33, one frame at
//                                               30 a second): a longer sleep of every late frame
//                                               would freeze the window and hold up a quit
//     TARGET_FRAME_RATE_INF                     at least kMinFrameRate (15): the cap of the frame
//                                               rate never makes the game a slide show
#include <cstdint>
#include <string_view>

namespace Const {
class OsType;
}
namespace player {
struct RemoteProperty;
}

namespace net {

inline constexpr std::int32_t kMinParallel = 1;
inline constexpr std::int32_t kMaxThreadSleepMilliseconds = 33;
inline constexpr std::int32_t kMinFrameRate = 15;

// Reads the reply into `remote`; the number of settings it set.
int applyRemoteProperties(std::string_view reply, player::RemoteProperty& remote);

// The parallel load limit of the operating system: PARALLEL_MAX_IOS on iOS, else
// PARALLEL_MAX_ANDROID.
std::int32_t parallelMaxFor(const player::RemoteProperty& remote, const Const::OsType* os);

}  // namespace net
