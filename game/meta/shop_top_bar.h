#pragma once
// What the shop panels ask of the top bar: bring it up over the shop while it is shown, count
// its coins after a purchase, and put it back when the shop closes (hidden again in the game
// scene, below the other windows on the map).
//
// Main thread only; the App must be alive.

namespace sweetfall {

class App;

// The top bar above the shop panel, with the balance as it stands.
void ShowTopOverShop(App& app);
// The top bar's coin text counts from `coinsBefore` to the balance over one second.
void CountTopCoins(App& app, int coinsBefore);
// The shop has closed: in the game scene the top bar hides again, on the map it goes back below
// the other windows.
void RestoreTopAfterShop(App& app);

}  // namespace sweetfall
