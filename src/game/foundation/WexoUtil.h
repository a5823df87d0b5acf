// The helpers that every feature shares: dates and count-downs, ids, money texts, floating messages,
// labels, layers and marks. The date forms are part of the save files and of what the servers read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

namespace nv {

class Camera;
class Label;
class Node;
class Widget;
struct GiftData;
struct RenwuMarkDetail;

}  // namespace nv

namespace nv::WexoUtil {

// ---- Dates (WexoUtil_Dates.cpp)

// What a date that was never set, or does not parse, reads as.
inline constexpr std::string_view DefaultDateStr = "2003-01-01";
DateTime DefaultDate();

DateTime StringToDate(std::string_view strDate);
DateTime SafeDateParse(std::string_view str);
bool IsDateFormatError(std::string_view str);

std::string SafeDateFull(DateTime d);                        // 2018-02-16 20:05:09
std::string SafeDateStr(DateTime d);                         // the same
std::string DateToStr(DateTime d);                           // the same
std::string SafeDateFull2(DateTime d);                       // 20180216200509
std::string SafeDate8(DateTime d);                           // 20180216
std::string SafeDate8Seprate(DateTime d = DateTime::Now());  // 2018/02/16
std::string SafeTimeFull(DateTime d);                        // 02-16-20:05
std::string ConvertDateTimeToSpecil(DateTime time);          // 02月16日 20:05
std::string ConvertDateTimeToSpecilPlusYear(DateTime time);  // 2018年02月16日 20:05
std::string ConvertDateTimeToGame(DateTime date);            // 02月16日
std::string ConvertIntToDateTimeAsString(DateTime time);     // 2018-02-16  20:05
std::string RareActiveEndTime(DateTime d);                   // 2018-02-16 21:00:00
std::string GoldActiveEndTime(DateTime d);                   // 2018-02-16 14:00:00
std::string ConvertDateTimeToSpecil(int64_t unixSeconds);
std::string ConvertIntToDateTimeAsString(int64_t unixSeconds);
int GetH(DateTime d);

// The device's clock, as SafeDateFull and SafeTimeFull write it.
std::string GetDate8Now();
std::string GetTime8Now();
std::string GetLeftTimeDateStr(double secondsAgo);
// The device's clock in Unix seconds.
std::string GetTimeStamp();

DateTime ConvertIntToDateTime(int64_t unixSeconds);
DateTime ConvertUtcTime(int64_t unixMilliseconds);
int64_t CovertToUtcTime(DateTime dt);  // Unix milliseconds, in whole seconds
DateTime RevertTodayTime(DateTime date);
// The day of `now` at a clock time such as "20:30".
DateTime GameTimeToDate(DateTime now, std::string_view hour);
// Whether both are of the same day.
bool bModifyTime(DateTime NetTime, DateTime LocalTime);

// The moment of the server's last answer. The clock does not advance it.
void UpdateServerTime(std::string_view str);
DateTime ServerDateTime();
std::string strServerDateTime();

// ---- Count-downs (WexoUtil_Countdowns.cpp)

// Against the game clock, which reads as the default date until it is set.
bool IsTimeOverDue(std::string_view strTime);
bool IsTimeComingDue(std::string_view strTime);  // at most 24 hours ahead, or past
// "05:07:09", or days, hours and minutes in words; empty once the moment has come.
std::string ConvertCouponTimer(std::string_view timeReward);

// What is left from `clock` until `target`. Hours leave out whole days.
std::string TimeLock(DateTime target, DateTime clock, bool bIngame = false);  // "125:03", in game "02:05:03"
std::string TimeLockPayATY(DateTime target, DateTime clock);                  // "02:05:03"; empty when past
// The time left of an offer, as a shop shows it: "02:05:03" within a day, else days, hours and minutes in
// words ("2d 3h 4m"); empty when past, as TimeLockPayATY. With `daysApart` the days stand on a line of their
// own, for a plate too narrow for the whole.
std::string OfferTimeLeft(DateTime target, DateTime clock, bool daysApart = false);
// Minutes and seconds as four digits. Sets bCanGoFish unless all are "0".
std::array<std::string, 4> TimeLockInChose(DateTime target, DateTime clock);
inline bool bCanGoFish = true;

// For calling once a frame. While the counter is not below zero it runs down, with SustainAct; in the frame
// after that OnceAct runs and the counter is reloaded.
void TimerUtil(float& timer, float origianlTimer, const Action& SustainAct, const Action& OnceTimerAct);
void FrameUtil(int& frame, int origianlframe, const Action& SustainAct, const Action& OnceframeAct);

void getFishingTime(float time, int& minutes, int& second);

// ---- Texts and labels (WexoUtil_Labels.cpp)

inline constexpr const char* FONT_BOLD_PREFIX = "[b]";
inline constexpr const char* FONT_BOLD_SUFFIX = "[/b]";
inline constexpr const char* FONT_ITALIC_PREFIX = "[i]";
inline constexpr const char* FONT_ITALIC_SUFFIX = "[/i]";
inline constexpr const char* FONT_UNDERLINE_PREFIX = "[u]";
inline constexpr const char* FONT_UNDERLINE_SUFFIX = "[/u]";

// Large amounts in whole ten thousands ("12W") or hundred millions ("2Y").
std::string GetMoney(uint64_t money);
std::string GetJewel(uint64_t jewel);
std::string GetMoneyI32(int money);
std::string GetJewelI32(int jewel);

std::string SafeSubstring(std::string_view s, int start, int len);

// Shows a floating message, over the popups unless a parent is given. `actJudge` runs when it has gone.
void Msg(std::string strMsg, Color c, Ref<Node> parent = nullptr, Action actJudge = {}, int fontSize = 35);

// With `fromLocal`, `str` is a text key and `args` are its arguments.
void SetTextWith(Ref<Label> lbl, std::string_view str, bool fromLocal, FormatArgs args);
template <class... Args>
void SetText(Ref<Label> lbl, std::string_view str, bool fromLocal = true, const Args&... args) {
    SetTextWith(lbl, str, fromLocal, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}
// The time left, as ConvertCouponTimer writes it.
void SetLblTime(Ref<Label> lbl, std::string_view strTime);

// These dress the text that the label has now.
void SetTextEffect(Ref<Label> lbl, bool isBold, bool isItalic, bool isShadow);
void SetTextBold(Ref<Label> lbl);
void SetTextItalic(Ref<Label> lbl);
void SetTextShadow(Ref<Label> lbl);

void Hide(Ref<Widget> w, bool isHide);

// ---- Nodes, layers and marks (WexoUtil_Nodes.cpp)

Layer Layer_Light();
Layer Layer_UI();
Layer Layer_Default();
Layer Layer_Fish();

// These three and RenderUpTo reach active nodes only. An inactive root ends up on the interface layer.
void LayerToFish(Ref<Node> tm);
void LayerToLight(Ref<Node> tm);
void LayerToUI(Ref<Node> tm);
void RenderUpTo(Ref<Node> tm, int renderQueue);
void SetLayerRecursively(Ref<Node> o, Layer nLayer);

// At the parent's origin and at scale one.
void SetParent(Ref<Node> tm, Ref<Node> parent);
void SetCameraRect(Ref<Camera> m_camera);

// Searches the node itself, then its descendants depth first.
bool GetChild(Ref<Node> tmObj, std::string_view strObjName, Ref<Node>& tmOut);

// Each gives the new mark; NewCouponMark gives nothing when the parent has one already.
Ref<Node> LoadQuestMark(Ref<Node> tmParent, Vec3 vPos);
Ref<Node> NewCouponMark(Ref<Node> tmParent, Vec3 vPos, int iWidth = 98);
Ref<Node> LoadGuideQuestMark(Ref<Node> tmParent, Vec3 vPos, int nPanel);
Ref<Node> LoadGuideHand(Ref<Node> tmParent, Vec3 vPos, int nPanel,
                        float timer);  // gone after `timer` seconds
RenwuMarkDetail& LoadMarkOfQuest(RenwuMarkDetail& mark);

// ---- The player's items, places and avatars (WexoUtil_Player.cpp)

std::string CreateOrderID();
// An id that none of the player's items has.
int64_t RandomTestUID();

// In jewels; 0 for an unknown chest.
int GetCouponPrice(std::string_view couponBoxID);
// Whether a gift pack is worth offering to this player. At present every pack is.
bool GiftCompareToUser(const GiftData& data);
// The catalogue damage of the best rod and reel owned, without upgrades; 0 when there is none.
void GetBestRodReel(float& rodDmg, float& reelDmg);

// Enters the fishing place with this index, counted from 0 through all pages of the map.
void GoPlaceByIdx(int placeIndex);
// The number, from 1, of the place that suits the player's level.
int GetSceneIndexByLevel();

// Between the server's icon text ("f43") and the avatar's sprite name ("Fish_02_01_01").
std::string AvatarToUse(std::string_view strServerIcon);
std::string AvatarToSave(std::string_view strFishNameParseToId);

}  // namespace nv::WexoUtil

namespace nv::X {

inline void Msg(std::string strMsg, Color c) {
    WexoUtil::Msg(std::move(strMsg), c);
}

}  // namespace nv::X
