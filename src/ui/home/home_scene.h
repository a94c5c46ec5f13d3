#pragma once
// The home's screens in the window's scene (home_scene.cpp holds their layout), on the 900 x 506
// screen: the first run (the agreement, the name entry, the introduction with its demo button,
// the first character choice with its confirmation and the new-character notice), the main menu
// (the leader's pin-up, the party window, quest, character, free battle and challenge with their
// locked placeholders, the other menu and the item sale) with its footer ticker, the other menu
// and the unlock notice, the account transfer's setting page and its completion
// (extend_save_scene.cpp); and, over every page, the tutorial navigator.
namespace net {
class SaveManager;
}
namespace player {
class ItemLibrary;
}

namespace Pages {

class EventBattleSchedule;
class TutorialFights;
class WindowScene;

// The first run's pages and dialogs and the main menu. `saveManager` may be null (no saves).
// Where a server is set, the footer's ticker carries the lines of the event battles `schedule`
// (the window's; may be null) puts on air.
void buildHomeScreens(WindowScene& window, net::SaveManager* saveManager,
                      const player::ItemLibrary* itemLibrary, EventBattleSchedule* schedule = nullptr);
// The other menu and the unlock notice, which open over the main menu and its header: built
// after the header. The unlock notice is one of the page manager's persistent dialogs: made
// here, it is handed to the persistent view, which must exist.
void buildHomeDialogs(WindowScene& window, net::SaveManager* saveManager);
// Lies over every page: built after the pages and dialogs it guides. `fights` may be null (the
// navigator then sees no fight).
void buildTutorialNavigator(WindowScene& window, TutorialFights* fights, net::SaveManager* saveManager);

}  // namespace Pages
