// Not built yet: the course's event manager (course::EventManager with the fight settlement) replaces this
// stand-in.
#pragma once
// The fight page's event manager until the course's own joins it: it runs the registered
// requests, and settles a fight end in two steps, the outcome kept on the page at the manager's
// next step and the facilitator's end one step later. Nothing is granted or saved.
#include <memory>

namespace fight {
class Facilitator;
class FightEventManager;
}  // namespace fight

namespace Pages {

class FightPage;

std::unique_ptr<fight::FightEventManager> createStandInEventManager(FightPage& page,
                                                                    fight::Facilitator& facilitator);

}  // namespace Pages
