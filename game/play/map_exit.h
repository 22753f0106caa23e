#pragma once
// The store's `inmap` setting: with it, the ways out of a level above kInMapAboveLevel (the
// level's end panels and the offers shown over them) go back to the map instead of on to the
// next level.
//
// Main thread only; the App must be alive.

namespace sweetfall {

class App;

// With the store's `inmap` setting, levels from the one after this go back to the map.
inline constexpr int kInMapAboveLevel = 2;

// The store's `inmap` setting sends this level's exit to the map: set, and DB_SelectLevel is
// above kInMapAboveLevel.
bool ExitsToMap(App& app);
// The interstitial advert "Lose", then the transition to the map.
void LeaveForMap(App& app);

}  // namespace sweetfall
