#pragma once
// The result pages in the window's scene (fight_result_scene.cpp holds their layout), on the
// 900 x 506 screen:
//
//   fightResult        the quest's and the challenge's: the outcome, the course, the clear time,
//                      the exp bar, the items found, and the element, rank-up and friend-offer
//                      notices of its chain
//   fightResultForFree the free battle's placings; 次へ leads back to the slots
//
// Each is made in two steps: its objects where its room wants them in the drawing order (later
// objects are drawn over earlier ones), then its cells and page once the room's routes and the
// screens it is drawn among are made, so that both keep their place among the room's.
#include "platform/scene_spec.h"

namespace plat {
class Scene;
}

namespace Pages {

class FightResultPage;
class FightResultPageForFree;
class FightRoutes;
class FightScreenData;
class PresentSender;

// The quest's result page's objects, labelled in the window's language.
plat::BuiltScene buildFightResultTable(plat::Scene& scene);
// Its item list, the friend offer's cell and the page itself over `built`. `data`, `routes` and
// `presents` (null: a friend application is not sent) live as long as the scene.
FightResultPage& wireFightResultPage(plat::Scene& scene, const plat::BuiltScene& built, FightScreenData& data,
                                     FightRoutes& routes, PresentSender* presents);

// The free battle's result page's objects, labelled in the window's language.
plat::BuiltScene buildFreeResultTable(plat::Scene& scene);
// Its four placing rows and the page itself over `built`.
FightResultPageForFree& wireFreeResultPage(const plat::BuiltScene& built, FightScreenData& data,
                                           FightRoutes& routes);

}  // namespace Pages
