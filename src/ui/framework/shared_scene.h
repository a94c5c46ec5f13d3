#pragma once
// The objects every page shares, laid out on the 900 x 506 screen: those the page-type table's
// header and footer variants show (rpt.h),
//
//   background             the common menu background, drawn under every page
//   header                 the player's name, rank, coins, friend points and elements (filled
//                          by ViewParam::commonUpdates at every page refresh)
//   header_pageName        the page's title under it
//   footer_onlyBackButton  the back button alone (the page manager's goPreviousPage)
//
// and the persistent dialogs that page changes never touch (the loading window, the network
// failure notice: persistent_view.h), and the fade over everything.
//
// The background goes in first, under the pages; the header and the footer after the pages and
// before the dialogs, over the pages they frame; the persistent dialogs after every room, and the
// fade last.
namespace plat {
class FadeOverlay;
}

namespace Pages {

class PersistentView;
class WindowScene;
class ViewParam;

void buildMenuBackground(WindowScene& window);
// `viewParam` (may be null) is told the header's texts.
void buildHeaderAndFooter(WindowScene& window, ViewParam* viewParam);
void buildPersistentDialogs(WindowScene& window, PersistentView& persistent);
// The fade overlay, over everything built before it.
plat::FadeOverlay* buildFade(WindowScene& window);

}  // namespace Pages
