#pragma once
// Where the player goes when an offer panel closes during a level's end (the game scene): with
// the store's `inmap` setting and DB_SelectLevel above 2, to the map after the interstitial
// advert "Lose"; otherwise to the level-start panel for DB_SelectLevel. On the map nothing
// follows.
//
// Main thread only; the App must be alive.

namespace sweetfall {

class App;

void LeaveOfferPanel(App& app);

}  // namespace sweetfall
