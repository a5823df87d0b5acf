// The build's diagnostic switches, all off in a release. Guard a line with a plain
// `if (DebugSwitch::GameLog)`: it costs nothing while the switch is off, and still has to compile.
#pragma once

#include "engine/core/Log.h"

namespace nv::DebugSwitch {

// The competition test package: no activity list, no first-time guide, no entering places, no purchases.
inline constexpr bool bGameEntryTest = false;

inline constexpr bool bOn = false;      // general diagnostics: missing rows, timers, settings, loading
inline constexpr bool ServLog = false;  // values that the server can tune
inline constexpr bool sm_bChallengeLog = false;  // challenge mode
inline constexpr bool voicelog = false;          // sounds that fail to load
inline constexpr bool AchvLog = false;           // achievement counting
inline constexpr bool UserLog = false;           // the player's items
inline constexpr bool QuestLog = false;          // quests
inline constexpr bool HandBookLog = false;       // the handbook's pages and rewards
inline constexpr bool SphereLog = false;         // the globe's refresh time
inline constexpr bool AquaLog = false;           // entering, expanding and changing tanks
inline constexpr bool ChestLog = false;          // chest draws
inline constexpr bool MarkLog = false;           // red marks and key marks
inline constexpr bool LessonLog = false;         // the reel button during lessons
inline constexpr bool LessonLogByZ = false;      // the level gate of a place
inline constexpr bool BagLog = false;            // the bag, and buying several items
inline constexpr bool MapLog = false;            // the handbook's fish information
inline constexpr bool GameLog = false;           // general game flow
inline constexpr bool PayLog = false;            // pay points, selling, using and delivery
inline constexpr bool TutorialLog = false;       // quest refreshes held back by the tutorial
inline constexpr bool JianRongLog = false;       // conversion of older saves
inline constexpr bool PropLog = false;           // the item catalogue and refits
inline constexpr bool IosLog = false;            // the iOS paths
inline constexpr bool UrlLog = false;            // server addresses in use
inline constexpr bool sm_bAttributeLog = false;  // active discounts and bonuses
inline constexpr bool LocalizeLog = false;       // the language, and missing text keys
inline constexpr bool GameEntryLog = false;      // competition damage; also puts its markers on the globe
inline constexpr bool CALog = false;             // the Christmas activity
inline constexpr bool NewYearLog = false;        // the start of the New Year activity
inline constexpr bool CouponLog = false;         // coupon drops, counts and expiry
inline constexpr bool JewelLog = false;          // the jewel shop's data

// Areas that have no guarded lines at present.
inline constexpr bool StatistcsLog = false;
inline constexpr bool MailBoxLog = false;
inline constexpr bool FriendLog = false;
inline constexpr bool CastingLog = false;
inline constexpr bool RankListLog = false;
inline constexpr bool LimitShopSwitch = false;
inline constexpr bool DataEyeEventLog = false;
inline constexpr bool C2sEVentLog = false;
inline constexpr bool UmengEventLog = false;
inline constexpr bool TopBarLog = false;
inline constexpr bool DialogLog = false;
inline constexpr bool UIParticle = false;
inline constexpr bool UpLog = false;
inline constexpr bool CatLog = false;
inline constexpr bool MenuLog = false;
inline constexpr bool VersionLog = false;

}  // namespace nv::DebugSwitch

namespace nv::Log {

inline constexpr bool NetLog = false;          // the socket channel and the sender
inline constexpr bool HttpPayLog = false;      // the order-id pool
inline constexpr bool DataCollectV0 = false;   // fight timing
inline constexpr bool Rank = false;            // rankings
inline constexpr bool GO = false;              // game-server traffic, registration, statistics
inline constexpr bool ACTLog = false;          // the activity list and the board
inline constexpr bool Bundle = false;          // bundle loading; a missing fish model also opens a box
inline constexpr bool CloudFile = false;       // cloud and local saves; a failed icon also opens a box
inline constexpr bool SaveFix = false;         // repairs of save records
inline constexpr bool DailyQuest = false;      // daily quests
inline constexpr bool DailyVitReward = false;  // the daily energy gift's date checks

}  // namespace nv::Log
