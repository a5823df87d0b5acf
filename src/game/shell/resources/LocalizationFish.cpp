/*
 * Loads the text table with all its languages, and hands the current language's column to
 * LocalizationInEditorMode, which answers the lookups. Labels come in through TranslateLabel, and
 * other callers through Get. CurrentWording gathers whatever else depends on the language, so
 * units and loading words work without the table. LoadFont must run before texts are looked up;
 * until then keys come back raw.
 */
#include "game/shell/resources/LocalizationFish.h"

#include <chrono>

#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/JSONObject.h"
#include "game/foundation/tables/MapData.h"
#include "game/shell/resources/Lang.h"
#include "game/shell/resources/LocalizationInEditorMode.h"

namespace nv {
namespace {

// One row of the text table.
struct StringData {
    // Traditional Chinese takes the simplified column, t2, and t4 is not read.
    explicit StringData(const Json::Value& row)
        : m_strKey(row["t1"].str()),
          m_strZhHans(row["t2"].str()),
          m_strEnglish(row["t3"].str()),
          m_strTrandition(m_strZhHans),
          m_strIndonesia(row["t5"].str()) {}

    std::string m_strKey;
    std::string m_strZhHans;
    std::string m_strEnglish;
    // Copied from m_strZhHans during construction, so it must stay declared after that member.
    std::string m_strTrandition;
    std::string m_strIndonesia;
};

// Holds every language's column, which lets ChangeLocalization build a dictionary again without
// reading the JSON.
OrderedMap<std::string, StringData> ListFontString;

struct Unit {
    // Multiplies an amount in kilograms or metres: 0.5 m times 100 is 50 cm.
    float perMetricUnit = 1;
    std::string_view suffix;

    std::string Text(float amount, std::string_view picture, bool withSuffix) const {
        return ToText(amount * perMetricUnit, picture).append(withSuffix ? suffix : "");
    }
};

// What a language has besides its column of the table.
struct Wording {
    // Null means that no language is set; HasLanguage rests on this.
    std::string StringData::* column = nullptr;
    Unit weight;
    Unit distance;
    std::string_view loading;
    std::string_view loaded;
    std::string_view version;
};

constexpr Unit kCentimetres{100, " cm"};
constexpr Unit kFeet{3.28084f, "ft"};

// The texts are views of string literals, so they stay valid after the returned value is gone. A
// new language needs a case here as well as a column in StringData.
Wording CurrentWording() {
    switch (LocalizationFish::ELan()) {
        case Language::Lan_Chinese:
            return {&StringData::m_strZhHans, {1, " 千克"}, {1, "米"}, "游戏加载中", "加载完成", "版本"};
        case Language::Lan_ChineseTrandition:
            return {&StringData::m_strTrandition, {1, " 千克"}, {1, "米"}, "游戏加载中", "加载完成", "版本"};
        case Language::Lan_English:
            return {&StringData::m_strEnglish, {2.204f, " pd"}, kFeet, "Loading", "Load Complete", "Version"};
        case Language::Lan_Indonesia:
            return {&StringData::m_strIndonesia, {1, " kg"},          kFeet,
                    "Memuat permainan",          "Pemuatan berhasil", "Versi sekarang"};
        // Gives a null column, empty words and units that leave the amount unchanged without a
        // suffix.
        default: return {};
    }
}

bool HasLanguage() {
    return CurrentWording().column != nullptr;
}

// A warning at the worst: a busy machine is no defect of the game.
void ReportLoadTime(std::chrono::duration<float> elapsed) {
    constexpr float kSlowSeconds = 0.5f;
    constexpr float kVerySlowSeconds = 1;
    const float seconds = elapsed.count();
    // The slower limit is tested first, or 1.2 seconds would be reported as merely slow.
    if (seconds >= kVerySlowSeconds) {
        Log::Warning("[Very.Slow] LoadFontFromJson: elapse={}", seconds);
    } else if (seconds >= kSlowSeconds) {
        Log::Warning("[Slow]  LoadFontFromJson: elapse={}", seconds);
    } else if (DebugSwitch::bOn) {
        Log::Info("[Fast] LoadFontFromJson: elapse={}", seconds);
    }
}

// What a label names as its key is one, whatever its shape.
std::string TranslateLabel(const std::string& key) {
    // Checked before Get, which reports only texts shaped like keys; here a plain word without a
    // row is reported too.
    if (LocalizationFish::IsExists(key)) return LocalizationFish::Get(key);
    LocalizationInEditorMode::ReportMissing(key);
    return key;
}

}  // namespace

Language LocalizationFish::ELan() {
    return Lang::eLan();
}

bool LocalizationFish::IsChinese() {
    return ELan() == Language::Lan_Chinese || ELan() == Language::Lan_ChineseTrandition;
}

void LocalizationFish::LoadFont(std::string_view strJson) {
    const auto start = std::chrono::steady_clock::now();
    const JSONObject table(strJson);
    // Drops the rows of an earlier table, so a reload cannot leave texts that the new one lacks.
    ListFontString.Clear();
    for (const Json::Value& row : table.GetList("StringData")) {
        StringData data(row);
        // Copied out first, because the row that owns the key is moved in the same call.
        const std::string key = data.m_strKey;
        ListFontString.Set(key, std::move(data));
    }
    ReportLoadTime(std::chrono::steady_clock::now() - start);
    ChangeLocalization();
}

bool LocalizationFish::ChangeLocalization() {
    if (DebugSwitch::LocalizeLog) Log::Info("当前选择的语言是 ： {}", EnumName(ELan()));
    LocalizationInEditorMode::Dictionary texts;
    // With no language set, an empty dictionary is still installed. IsEmpty then turns false,
    // since it tells whether a dictionary was set and not whether it has rows.
    if (const auto column = CurrentWording().column) {
        for (const auto& [key, row] : ListFontString) texts.emplace(key, row.*column);
    }
    LocalizationInEditorMode::SetDictionary(std::move(texts), ELan());
    Label::SetTranslator(TranslateLabel);
    return true;
}

std::string LocalizationFish::GetWith(std::string_view key, FormatArgs args) {
    // Only warns: the lookup below handles a dictionary that is not there by returning the key.
    if (LocalizationInEditorMode::IsEmpty()) Log::Warning("LocalizationFish get empty. key:{}", key);
    return LocalizationInEditorMode::Get(key, args);
}

bool LocalizationFish::IsExists(std::string_view key) {
    return LocalizationInEditorMode::IsExists(key);
}

std::string LocalizationFish::Shown(std::string_view text) {
    // Plain text does not go through Get, so braces in an operator's title are not filled and a
    // title shaped like a key is not logged as missing.
    return IsExists(text) ? Get(text) : std::string(text);
}

void LocalizationFish::SetLabelText(const Node& tm, std::string text) {
    // The node must carry a Label.
    tm.GetComponent<Label>()->SetText(std::move(text));
}

std::string LocalizationFish::GetMapName(const MapData& data) {
    // An id such as "Map_0001_01" gives the key "Map_0001_01_Name".
    return Get(data.m_strID + "_Name");
}

std::string LocalizationFish::GetDateNow() {
    return DateTime::Now().ToString("yyyy/MM/dd");
}

std::string LocalizationFish::GetShortDate(std::string_view date) {
    if (CharCount(date) == 8) {
        // Cut by position, without checking that the pieces form a real date.
        return Format("{0}/{1}/{2}", Substring(date, 0, 4), Substring(date, 4, 2), Substring(date, 6, 2));
    }
    const std::optional<DateTime> parsed = DateTime::Parse(date);
    if (!parsed && DebugSwitch::bOn) Log::Warning("GetShortDate: parse fail, date={}", date);
    return parsed ? parsed->ToString("yyyy/MM/dd") : "";
}

std::string LocalizationFish::GetRealCurrency(int currency) {
    return ToText(currency, "n0");
}

std::string LocalizationFish::GetRealCurrency(float currency) {
    return ToText(currency, "n0");
}

std::string LocalizationFish::GetFishWeight(float weight, bool postFix) {
    // In English, 2 kg is 2 × 2.204 = 4.408, shown as "4.41 pd" with the suffix.
    if (HasLanguage()) return CurrentWording().weight.Text(weight, "0.00", postFix);
    Log::Error("什么鬼语言");
    return {};
}

std::string LocalizationFish::GetLengthOfFish(float length, bool unit) {
    // Centimetres in every language, unlike the line distances below: 0.5 gives "50.00 cm".
    return kCentimetres.Text(length, "0.00", unit);
}

std::string LocalizationFish::GetLengthOfLineDistance(float fDist, bool unit) {
    return CurrentWording().distance.Text(fDist, "###,##0.0", unit);
}

std::string LocalizationFish::GetLengthOfLineDistanceInt(float fDist) {
    // Falls back to plain metres with "m" when no language is set. In English, 10 m is 32.8084
    // feet, shown as "33ft".
    const Unit unit = HasLanguage() ? CurrentWording().distance : Unit{1, "m"};
    return unit.Text(fDist, "###,##0", true);
}

std::string LocalizationFish::GetLoadingWord(bool bComplete) {
    // Comes from the built-in wording and not from the table, and is empty when no language is
    // set.
    return std::string(bComplete ? CurrentWording().loaded : CurrentWording().loading);
}

std::string LocalizationFish::GetVersionWord(bool /*bComplete*/) {
    return std::string(CurrentWording().version);
}

void LocalizationFish::SetLocale(Language lan, const Callback<bool>& func) {
    SetLocale(lan, false, func);
}

void LocalizationFish::SetLocale(Language lan, bool forced, const Callback<bool>& func) {
    if (!forced && lan == ELan()) func(true);
}

}  // namespace nv
