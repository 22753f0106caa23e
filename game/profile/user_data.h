#pragma once
// The profile facade: every value the player keeps, read and written in the preference store at
// the moment of the call. There is no copy in memory, so a value written by one panel is seen at
// once by every other, and by any other UserData over the same store.
//
// Accessors keep the profile's own names: a stored value `X` has `DB_X() const` to read and
// `DB_X(value)` to write; parameterised accessors take their arguments in the order given below
// (it differs from one accessor to the next) and return the stored value after any write. Flags
// read as true only when the stored integer is exactly 1. Key layouts are in stored_encoding.h.
// Once-a-day flags carry today's day tag in their key, so they read false again after midnight
// without being cleared.
//
// Side effects that belong to a value: spending coins and using pre-level boosters report to the
// analytics hook; adding to pre-level boosters and writing a hot-sale flag write a debug line;
// reading a hot-sale flag clears it once its offer has run out; a few writes are capped.
//
// Lives (GetLoveInfinite ... CalcTime) keep a stored count C ("QmbLoveCount") and a full time F
// ("QmbFullLoveTime", the time stamp at which regeneration will have filled the lives to 5); F is
// the authority and C is re-derived from it by CalcTime. Infinite lives ("qmbGetLoveInfinite")
// lie on top: while they run the player is shown 5 and spends nothing, but adding, filling and
// regeneration keep working on the stored C and F, so the count underneath is neither lost nor
// inflated. An operation that changes the lives refreshes the top bar through the refresh hook
// while one is set.
//
// Lifetime: the store, the clock and the log must outlive the facade. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs_store.h"
#include "game/profile/profile_clock.h"
#include "game/profile/props_types.h"

namespace sweetfall {

class UserData {
 public:
  // Receives analytics events as (name, value), for example ("usegb", "30"); the game passes
  // them on to the platform bridge. An empty hook drops them.
  using AnalyticsHook = std::function<void(std::string_view name, std::string_view value)>;

  // Seconds for one life to regenerate, and the count regeneration fills up to.
  static constexpr int ResLoveTime = 1800;
  static constexpr int iLoveMaxAll = 5;
  // Keys that open the key box, and stars that open the star box.
  static constexpr int openKeyCount = 10;
  static constexpr int openStarCount = 20;

  // Unlock level of in-level booster t: 8, 13, 18 for t = 0, 1, 2 and 18 for any other value.
  static int GetPropsOpenLevel(PropsSkillType t);
  // Unlock level of the pre-level boosters.
  static int GetPlayPropsOpenLevel() { return 11; }
  // The piggy bank runs, and the cat panel opens, from these levels on.
  static int JingZhuOpenLevel() { return 35; }
  static int CatOpenLevel() { return 21; }

  UserData(sf::PrefsStore& store, const sf::WallClock& clock, sf::Log& log,
           AnalyticsHook clog = {});

  // The once-per-run initialisation; call it once at the start of each run, before anything else.
  // Copies DB_PassLevel into DB_SelectLevel. On the first run of a calendar day it also counts the
  // day, ends any hot-sale offer, starts the day's offer (TryStartHot) and draws today's five
  // distinct cat tasks from 1 to 10 with `random`, clearing their progress and reward flags.
  void Init(sf::Random& random);

  const ProfileClock& clock() const { return clock_; }

  // Runs `writes` (calls of this profile's setters) as one commit of the store.
  void Batch(const std::function<void()>& writes) { store_.Batch(writes); }

  // --- Level progress, coins and boosters ---

  // Highest unlocked level number; 1 on a new profile.
  int DB_PassLevel() const;
  void DB_PassLevel(int value);
  // Level number chosen for play; 1 on a new profile.
  int DB_SelectLevel() const;
  void DB_SelectLevel(int value);
  // Coin balance; 1000 on a new profile. Lowering it first reports ("usegb", amount spent).
  int DB_Coin() const;
  void DB_Coin(int value);

  // Best star count of `level`. When isSave, stores value as given (the caller compares).
  int DB_LevelStar(int level, bool isSave = false, int value = 0);
  // In-level boosters of kind t held. When isAddSave, stores the count plus value, never below 0.
  int DB_PropsSkill(PropsSkillType t, bool isAddSave = false, int value = 0);
  // In-level booster t unlocked, and its unlock announcement shown. When isSave, stores value.
  bool DB_PropsSkill_OpenState(PropsSkillType t, bool isSave = false, bool value = false);
  bool DB_PropsSkill_OpenState_UI(PropsSkillType t, bool isSave = false, bool value = false);
  // Pre-level boosters of kind t held, added to as DB_PropsSkill. When isAddSave: a negative
  // value (a booster used) first reports ("useskill4" to "useskill6" for t = 0 to 2, value);
  // then every add writes the debug line "Save " + kind name + two spaces + value, for example
  // "Save PlayPropsSkill_0  -1"; then the count is stored.
  int DB_PlayPropsSkill(PlayPropsSkillType t, bool isAddSave = false, int value = 0);
  // The pre-level boosters have been unlocked.
  bool DB_PlayPropsSkill_OpenState() const;
  void DB_PlayPropsSkill_OpenState(bool value);

  // All in-level boosters held, of the three kinds together.
  int GetAllPropsCount() const;

  // --- Lives ---

  // The stored life count C (may exceed 5 through purchases) and full time F, as stored.
  int QmbLoveCount() const;
  void QmbLoveCount(int value);
  int QmbFullLoveTime() const;
  void QmbFullLoveTime(int value);

  // Seconds of infinite lives left; clears the stored end time once it has passed.
  int GetLoveInfinite();
  // Lives to show and to test: 5 while infinite lives run, else C. A negative C is stored as 0.
  int GetUserLoveCount();
  // Spends n lives (a level start spends 1): nothing while infinite lives run or with no life
  // left; never takes C below 0. Each life spent that leaves fewer than 5 moves F 1800 seconds on
  // from the later of F and now.
  void DelLoveCount(int n);
  // Adds n > 0 lives (a won level, a purchase, a reward); below 5 the pending regeneration
  // finishes n steps earlier. A count raised past 5 stays as stored.
  void AddLoveCount(int n);
  // Adds `seconds` of infinite lives after those still left.
  void AddLoveInfinite(int seconds);
  // Fills the lives to 5 and ends regeneration; does nothing to a count above 5.
  void AddLoveFull();
  // Regeneration: re-derives C from F (each started 1800 seconds still to go is one life
  // missing) and returns the seconds until the next life, 1 to 1800, or 0 when the lives are full
  // (5 or more, F then cleared). A clock moved back pushes F further away, so lives show as
  // missing until the clock has caught up again; C never goes below 0 for it.
  int CalcTime();

  // Called after every life operation that changes the lives while set; the top bar sets it for
  // as long as it exists. An empty function clears it.
  void SetRefreshLiveHook(std::function<void()> refreshLive);

  // --- Reward boxes and the crown streak ---

  int DB_QmbStarBoxCount() const;
  void DB_QmbStarBoxCount(int value);
  bool DB_QmbStarBoxGuide() const;
  void DB_QmbStarBoxGuide(bool value);
  int DB_QmbKeyWinCount() const;
  void DB_QmbKeyWinCount(int value);
  int DB_QmbKeyBoxCount() const;
  void DB_QmbKeyBoxCount(int value);
  // Current second count at which the key event ends.
  std::int64_t DB_QmbKeyBoxLastTime() const;
  void DB_QmbKeyBoxLastTime(std::int64_t value);
  // Level box progress; a value above DB_QmbLevelBoxPassNumber is stored as that.
  int DB_QmbLevelBoxNumber() const;
  void DB_QmbLevelBoxNumber(int value);
  // Progress that opens the level box; 10 on a new profile; a value above 200 is stored as 200.
  int DB_QmbLevelBoxPassNumber() const;
  void DB_QmbLevelBoxPassNumber(int value);
  bool DB_QmbLevelBoxGuide() const;
  void DB_QmbLevelBoxGuide(bool value);
  int DB_QmbCrownNumber() const;
  void DB_QmbCrownNumber(int value);
  int DB_QmbLastCrownNumber() const;
  void DB_QmbLastCrownNumber(int value);

  // DB_PassLevel is at least 50.
  bool QmbIsInCrownActiveIng() const;
  // DB_PassLevel is exactly 49.
  bool QmbIsCanOpenCrownState() const;
  // The key event runs: its end is still ahead of the current second and DB_PassLevel > 24.
  bool QmbIsInKeyBoxActiveIng() const;
  // The key event runs and at least openKeyCount keys are held.
  bool QmbIsCanOpenKeyState() const;
  bool QmbIsCanOpenStarState() const;
  bool QmbIsCanOpenLevelState() const;

  // --- Daily sign-in ---

  int DB_QmbSignNumber() const;
  void DB_QmbSignNumber(int value);
  // Today's sign-in has been claimed.
  bool DB_SignOk() const;
  void DB_SignOk(bool value);
  // Count claimed on a day slot with one reward, and for reward rewardIndex of a slot with
  // several. When isSave, stores value.
  int DB_QmbSignLastGetCount(int index, int value = 0, bool isSave = false);
  int DB_QmbSignLastGetCount_7(int index, int rewardIndex, int value = 0, bool isSave = false);

  // --- Offers, purchases and rating requests ---

  // Date-time text after which the next free reward may be taken; empty when it is free.
  std::string DB_QmbFreeRewardTime() const;
  void DB_QmbFreeRewardTime(std::string_view value);
  // Slot of the next free reward, 0 to 2; a value of 3 or more is stored as 0.
  int DB_QmbFreeRewardIndex() const;
  void DB_QmbFreeRewardIndex(int value);
  bool DB_QmbPayIsSuccess() const;
  void DB_QmbPayIsSuccess(bool value);
  bool DB_qmbHaoPing1Pane() const;
  void DB_qmbHaoPing1Pane(bool value);
  bool DB_qmbHaoPing1Pane2() const;
  void DB_qmbHaoPing1Pane2(bool value);

  // Hot-sale offer 1 or 2 is open: true only while its flag is set and DB_HotPackLastTime is
  // still ahead of the current second; otherwise the flag is stored as 0. Writing logs
  // "StartHot1 True" (or "StartHot2 False", ...) before storing.
  bool DB_Hot1_OpenState();
  void DB_Hot1_OpenState(bool value);
  bool DB_Hot2_OpenState();
  void DB_Hot2_OpenState(bool value);
  // Current second count at which the open hot-sale offer ends; both offers share it.
  std::int64_t DB_HotPackLastTime() const;
  void DB_HotPackLastTime(std::int64_t value);
  // A hot-sale offer has been started today.
  bool DB_Hot_TodayOpenState() const;
  void DB_Hot_TodayOpenState(bool value);
  // Starts an offer for an hour: today's started flag, the offer's flag, the shared end time.
  void StartHot1();
  void StartHot2();
  // Ends both offers.
  void ClearHot();
  // The day's start rule, run at the day's first start and after each won level: when no offer
  // has been started today and DB_PassLevel is above 11, starts offer 2 on odd game days
  // (DB_GameDayCount) and offer 1 on even ones.
  void TryStartHot();

  // Coins in the piggy bank; a value above 6000 is stored as 6000.
  int DB_JingZhuCoinCount() const;
  void DB_JingZhuCoinCount(int value);

  // --- The cat ---

  // "Kitty" until named.
  std::string DB_CatName() const;
  void DB_CatName(std::string_view value);
  int DB_CatFoodCount() const;
  void DB_CatFoodCount(int value);
  int DB_CatLevelValue() const;
  void DB_CatLevelValue(int value);
  // Item worn in wardrobe slot `type` (0 hat, 1 accessory, 2 clothes); 0 means none. When isSave,
  // stores value.
  int DB_CatSkin(int type, int value = 0, bool isSave = false);
  bool DB_CatClickTaskOne() const;
  void DB_CatClickTaskOne(bool value);
  bool DB_CatClickSkinOne() const;
  void DB_CatClickSkinOne(bool value);
  // Today's cat task ids as texts, in stored order; "1" to "5" on a new profile.
  std::vector<std::string> DB_ToDayCatTask() const;
  void DB_ToDayCatTask(const std::vector<std::string>& taskIds);
  // Today's progress on cat task `key` (an id as text): when isAddSave adds value, otherwise when
  // isSave stores value.
  int DB_CatTaskValue(std::string_view key, int value = 0, bool isAddSave = false,
                      bool isSave = false);
  // Today's reward of cat task `key` has been taken. When isSave, stores value.
  bool DB_CatTaskGet(std::string_view key, bool value = false, bool isSave = false);

  // --- The leaderboard ---

  // The player's leaderboard name. Writing upper-cases its first letter and turns every "," and
  // "|" (the separators of the leaderboard text) into a space.
  std::string DB_PhbName() const;
  void DB_PhbName(std::string_view value);
  std::string DB_PhbWorldData() const;
  void DB_PhbWorldData(std::string_view value);
  // Leaderboard data has arrived today.
  bool DB_PHB_GetDownData() const;
  void DB_PHB_GetDownData(bool value);

  // --- Days ---

  // The day rollover has run today.
  bool DB_ToDayInGame() const;
  void DB_ToDayInGame(bool value);
  // Distinct days on which the game has been started.
  int DB_GameDayCount() const;
  void DB_GameDayCount(int value);
  // The home screen's play button has been used today.
  bool DB_InitInGame() const;
  void DB_InitInGame(bool value);

 private:
  void Report(std::string_view name, std::string_view value) const;
  std::string TodayKey(std::string_view prefix) const;
  bool HotOpenState(std::string_view flagKey);
  void SetHotOpenState(std::string_view logName, std::string_view flagKey, bool value);
  void StartHot(std::string_view logName, std::string_view flagKey);
  void DrawTodayCatTasks(sf::Random& random);
  // Lives: the stored count, a negative one stored as 0; the hook call after a change.
  int StoredLoveCount();
  void RefreshLive() const;

  sf::PrefsStore& store_;
  ProfileClock clock_;
  sf::Log& log_;
  AnalyticsHook clog_;
  std::function<void()> refreshLive_;
};

}  // namespace sweetfall
