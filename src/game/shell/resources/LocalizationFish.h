// Every text that the player reads is looked up here by its key, in the current language:
//
//   LocalizationFish::Get("_Day_Hour_Minutes", 2, 3, 4)      "2d 3h 4m"
//
// The texts are written in content/texts. Also here: weights, lengths and dates in each language's units.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "game/shell/resources/Language.h"

namespace nv {

class Node;
struct MapData;

class LocalizationFish {
public:
    static Language ELan();
    static bool IsChinese();  // simplified or traditional

    // Reads the text table, then builds the current language's dictionary as ChangeLocalization does.
    static void LoadFont(std::string_view strJson);
    static bool ChangeLocalization();

    // Never throws. A text that is no key is formatted and returned, so literals may pass through; but one
    // that is shaped like a key ("_Confirm", "Map_0001_01_Name") and has no row is logged as an error.
    template <class... Args>
    static std::string Get(std::string_view key, const Args&... args) {
        return GetWith(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    static std::string GetWith(std::string_view key, FormatArgs args);
    static bool IsExists(std::string_view key);

    // A text that the server's configuration gives, such as a gift pack's title: the operator may write a
    // text key in its place, which then follows the player's language. Anything else is shown as it stands.
    static std::string Shown(std::string_view text);

    // Sets the label that is on this node.
    template <class... Args>
    static void SetLabel(const Node& tm, std::string_view key, const Args&... args) {
        SetLabelText(tm, Get(key, args...));
    }

    static std::string GetMapName(const MapData& data);

    // "2018/02/16". GetShortDate takes "20180216" or any date text, and gives an empty text for others.
    static std::string GetDateNow();
    static std::string GetShortDate(std::string_view date);

    static std::string GetRealCurrency(int currency);
    static std::string GetRealCurrency(float currency);

    // These take kilograms and metres, and convert to what the language's players expect.
    static std::string GetFishWeight(float weight, bool postFix);
    static std::string GetLengthOfFish(float length, bool unit);
    static std::string GetLengthOfLineDistance(float fDist, bool unit = true);
    static std::string GetLengthOfLineDistanceInt(float fDist);

    // For the first loading screen, which shows before the table is loaded.
    static std::string GetLoadingWord(bool bComplete);
    static std::string GetVersionWord(bool bComplete);

    // The language cannot be changed here: `func` is told true only if, unforced, it is `lan` already.
    static void SetLocale(Language lan, const Callback<bool>& func);
    static void SetLocale(Language lan, bool forced, const Callback<bool>& func);

private:
    static void SetLabelText(const Node& tm, std::string text);
};

}  // namespace nv
