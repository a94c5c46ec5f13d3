// The game server's text replies and the settings file: the remote settings' "KEY==>value"
// lines, the maintenance reply, a date, the settings file, and the save text's base64. None may
// crash; the parallel limits never fall below 1.
#include "fuzz_support.h"
#include "net/login_day.h"
#include "net/net_settings.h"
#include "net/remote_properties.h"
#include "net/server_dialogs.h"
#include "platform/aes_text_encryptor.h"
#include "player/catalog/remote_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::silenceLog();
  const std::string_view text = fuzz::text(data, size);
  player::RemoteProperty remote;
  net::applyRemoteProperties(text, remote);
  if (remote.parallelMaxIos < 1 || remote.parallelMaxAndroid < 1) __builtin_trap();
  (void)net::readMaintenance(std::string(text), 2);
  (void)net::gameDayOf(text);
  net::NetSettings settings;
  settings.apply(text, "fuzz");
  if (const auto bytes = plat::AesTextEncryptor::unbase64(text)) {
    // What decodes encodes back to the same text.
    if (plat::AesTextEncryptor::base64(*bytes) != text) __builtin_trap();
  }
  return 0;
}
