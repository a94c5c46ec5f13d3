#pragma once
// RewardServices: what the lottery, login bonus, ranking and friend screens use of the game
// around them; each may be null, and a screen then does without (no server: the server's answers
// are missing; no adverts: an advert is only counted).
namespace net {
class SaveManager;
}
namespace plat {
class Adverts;
}
namespace player {
class ItemLibrary;
class LocalClock;
class RuleRandom;
}  // namespace player

namespace Pages {

class AdsenseActions;
class ItemLotManager;

struct RewardServices {
  net::SaveManager* saveManager = nullptr;
  player::ItemLibrary* items = nullptr;
  ItemLotManager* lots = nullptr;
  AdsenseActions* adsense = nullptr;
  plat::Adverts* adverts = nullptr;
  // The device's clock: the lottery's weekday when the server gives none.
  const player::LocalClock* clock = nullptr;
  // The draws; none: the player's services' source.
  player::RuleRandom* random = nullptr;
};

}  // namespace Pages
