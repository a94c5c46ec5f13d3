#pragma once
// Reading the remote settings' reply into RemoteProperty (player/catalog/remote_property.h):
// one "KEY==>value" a line; each key of the table there sets its member when the value parses,
// and keeps the default otherwise. A reply that begins with "KX0404" means the server has no
// settings: nothing is read.
//
// - A repeated key keeps the last value and the repeat is logged.
// - A line without "==>", an unknown key and a value that does not parse are logged and
//   skipped.
// - The parallel load limits count below 1 as 1 (a limit of 0 would stop every load).
#include <cstdint>
#include <string_view>

namespace Const {
class OsType;
}
namespace player {
struct RemoteProperty;
}

namespace net {

// Reads the reply into `remote`; the number of settings it set.
int applyRemoteProperties(std::string_view reply, player::RemoteProperty& remote);

// The parallel load limit of the operating system: PARALLEL_MAX_IOS on iOS, else
// PARALLEL_MAX_ANDROID, at least 1.
std::int32_t parallelMaxFor(const player::RemoteProperty& remote, const Const::OsType* os);

}  // namespace net
