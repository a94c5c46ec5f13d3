#pragma once
// The news dialog and the inbox in the window's scene (news_scene.cpp holds their layout), on the
// 900 x 506 screen:
//
//   news_dialog  "お知らせ (n/m)" over the web view's rectangle, the notice that nothing is on
//                air, and OK (the next notice; after the last one the dialog closes)
//   inbox        under the header, a row per waiting entry (its icon, rarity, name and count,
//                reason, present date, days left and tick box), the empty notice, the receive
//                button and its confirmation
//
// The dialog lies over the page it opens on and its header: build it after them.
namespace player {
class LocalClock;
}
namespace ui {
class NewsManager;
}

namespace Pages {

class WindowScene;

// `news` and `clock` live as long as the scene.
void buildInbox(WindowScene& window, const player::LocalClock& clock);
void buildNewsDialog(WindowScene& window, const ui::NewsManager& news);

}  // namespace Pages
