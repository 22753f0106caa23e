#pragma once
// The contract between the game and the host side of the device, where purchases, adverts,
// rating screens and analytics live. The game calls the host through Host, always by these
// method names; the host answers through HostCallbacks, also by name. Billing, ad networks and
// analytics back ends are the host's own business.
//
// Threads: none. Every Host call comes from the main loop, and a host delivers every callback on
// the main loop too, from its own per-frame update, never from inside one of the Host calls
// below (so a purchase never completes re-entrantly inside the call that started it).
//
// Lifetime: the bridge connects itself with Connect(&bridge) when it is made and Connect(nullptr)
// before it goes; a host drops callbacks while nothing is connected. The host outlives the bridge.

#include <string>
#include <string_view>

namespace sweetfall {

// What the host may call on the game's side.
class HostCallbacks {
 public:
  // A purchase of the shop row `ID` (the product key passed to AndroidPay) has gone through.
  virtual void PaySuccessCallBack(std::string_view ID) = 0;
  // The rewarded advert last shown was watched to the end.
  virtual void VideoAdCallBack() = 0;
  // As VideoAdCallBack, for the placement key `testid` (the host's test tools use it).
  virtual void VideoAdCallBackTest(std::string_view testid) = 0;
  // The store's prices: "productId#price" pieces joined by "|".
  virtual void SDK_SetPrices(std::string_view key) = 0;
  // The player's platform id; the game makes its own player id from the first one only.
  virtual void setuserid(std::string_view id) = 0;
  // The next value of the game's running id counter.
  virtual int getwyid() = 0;
  // The game's random id text, the same on every call of a run.
  virtual std::string getwyids() = 0;
  // Extra data for the host: always the empty text.
  virtual std::string getBasedatas() = 0;

 protected:
  ~HostCallbacks() = default;
};

// What the game may call on the host side.
class Host {
 public:
  virtual ~Host() = default;

  // The game's side to call back, or nullptr to stop calling back.
  virtual void Connect(HostCallbacks* callbacks) = 0;

  // Starts the purchase of shop row `productKey`, sold in the store as `storeProductId`. Success
  // is PaySuccessCallBack(productKey); a purchase that is cancelled or fails calls nothing back.
  virtual void AndroidPay(std::string_view productKey, std::string_view storeProductId) = 0;
  // Shows a rewarded advert; watched to the end, it calls VideoAdCallBack.
  virtual void ShowAdVideo() = 0;
  // Whether a rewarded advert is ready to be shown.
  virtual bool isAdVideo() = 0;
  // Shows an interstitial advert.
  virtual void ShowIns() = 0;
  // The first and the second rating request.
  virtual void Praise() = 0;
  virtual void haoping2() = 0;
  // Opens a link (the contact mail) with the device's own application for it.
  virtual void OpenURL(std::string_view url) = 0;
  // 0 removes the developer overlay; any other value keeps it.
  virtual int vqgetdebug() = 0;
  // One analytics text.
  virtual void UpLog(std::string_view text) = 0;
  // The leaderboard: uploads the player's entry (the highest unlocked level, the display name
  // and a second name, always empty) and asks for the board of city `citycode` (always empty).
  // The game reads the board only from the profile: a host answers a download by storing the
  // leaderboard text under "PhbWorldData" and setting today's "PHB_GetDownData" flag, or by
  // leaving both as they are.
  virtual void UpDB(int level, std::string_view names, std::string_view names1) = 0;
  virtual void DDB(std::string_view citycode) = 0;
};

}  // namespace sweetfall
