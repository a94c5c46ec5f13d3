// vop_save_stress FOLDER: opens a save folder as the game does (its lock, its password made
// once under the lock) and saves a player over and over through the real save manager and
// encryptor, each save one coin more, until it is killed. The kill test starts two at once and
// kills them at random moments; a second one on a folder that is held exits with 3.
//
// Its one line of output, "saving", says that it holds the folder and has its password.
#include <cstdio>
#include <memory>
#include <string>

#include "core/checked_number.h"
#include "net/save_counters.h"
#include "net/save_folder.h"
#include "net/save_manager.h"
#include "net/user_codec.h"
#include "platform/headless/headless_engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/record/user.h"

namespace {

// A user's coins, the one thing this program keeps of it.
class CoinsCodec final : public net::UserCodec {
 public:
  std::string encode(player::User& user) override { return "coins=" + std::to_string(user.asset.money); }
  Decoded decode(std::string_view text) override {
    Decoded d;
    const auto coins = text.starts_with("coins=") ? core::checked::parseInt32(text.substr(6))
                                                  : core::checked::parseInt32("x");
    if (!coins) {
      d.failure = "not a coins record";
      return d;
    }
    d.user = std::make_unique<player::User>();
    d.user->asset.money = *coins;
    return d;
  }
  std::unique_ptr<player::User> initialUser(std::int64_t, std::string_view) override {
    auto user = std::make_unique<player::User>();
    user->asset.money = 0;
    return user;
  }
  net::LoginDay& loginDay(player::User&) override { return day_; }

 private:
  net::LoginDay day_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vop_save_stress FOLDER\n");
    return 2;
  }
  plat::headless::HeadlessEngine engine;
  net::SaveFolder folder = net::SaveFolder::open(argv[1]);
  if (!folder.busy.empty()) {
    std::fprintf(stderr, "%s\n", folder.busy.c_str());
    return 3;
  }
  if (!folder.prefs || folder.settings.savePassword.empty()) return 4;
  CoinsCodec codec;
  std::unique_ptr<player::User> user;
  net::SaveManagerParts parts;
  parts.prefs = folder.prefs.get();
  parts.savePassword = folder.settings.savePassword;
  parts.pbkdf2Iterations = 1000;
  parts.codec = &codec;
  parts.currentUser = [&user] { return user.get(); };
  auto& saves = engine.scene().create("SaveManager").addComponent<net::SaveManager>(std::move(parts));
  saves.startTask(saves.loadOrInitUser([&user](std::unique_ptr<player::User> u) { user = std::move(u); }));
  if (!user) return 5;
  std::printf("saving\n");
  std::fflush(stdout);
  for (;;) {
    ++user->asset.money;
    if (!saves.localSave(false).empty()) return 6;
  }
}
