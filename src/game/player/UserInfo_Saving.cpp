// Loading and saving. Trouble with a file never stops the game: it is filed as a line of the problem report.

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/ScopedFlag.h"
#include "engine/core/Text.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "game/aquarium/UserAquaData.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/net/CloudFile.h"
#include "game/net/DoFile.h"
#include "game/net/GoUtil.h"
#include "game/player/AutoSave.h"
#include "game/player/DataProtect.h"
#include "game/player/LocalFile.h"
#include "game/player/SaveFile.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

// After these, the main part is uploaded alone, and the caller waits for the outcome.
constexpr std::string_view kCostEvents[] = {"chestcost", "upgradecost", "refitcost", "dailyrewardA"};
// After these, every part is uploaded.
constexpr std::string_view kUploadEvents[] = {"FaHuo",
                                              "AppleFahuo",
                                              "choujiang",
                                              "Tenglong",
                                              "Video",
                                              "Videoios",
                                              "Manzen",
                                              "BookReward",
                                              "StageBookReward",
                                              "QuestFinish",
                                              "QuestDailyFinish",
                                              "EquipChange",
                                              "BuyAndEquipRodReel",
                                              "BuyAndEquipLureLine",
                                              "ResetChallage",
                                              "EvolutionRod",
                                              "EvolutionReel",
                                              "FightingEnd",
                                              "InGameFailRefresh",
                                              "Dianjin1",
                                              "Dianjin10",
                                              "Rewardachv",
                                              "Expchange",
                                              "SignIn",
                                              "chest",
                                              "upgrade",
                                              "refit",
                                              "cdkreward",
                                              "challangeDone",
                                              "giveGift",
                                              "dailyreward",
                                              "buyaqua",
                                              "expandaqua",
                                              "rewardchall",
                                              "tutcomplete",
                                              "buyplace",
                                              "BindPhone"};

// Follows the version in its file while a forced update is pending.
constexpr char kUpdatePending = ';';

// One record and the file that holds it.
struct SavePart {
    FileCType kind;
    const char* file;
    const char* cloudName;
    const char* reportName;
    void (*read)(const JSONObject&);
    void (*write)(JSONObject&);
    void (*setDefaults)();
};

constexpr SavePart kMainPart{
    FileCType::Main,
    SaveFile::kMain,
    "main",
    "UserInfo",
    [](const JSONObject& json) { UserInfo::UserData().DataSetFromJson(json); },
    [](JSONObject& json) { UserInfo::UserData().DataToJson(json); },
    [] { UserInfo::UserData().SetDefaultData(); },
};
constexpr SavePart kSubPart{
    FileCType::Sub,
    SaveFile::kSub,
    "sub",
    "PlayData",
    [](const JSONObject& json) { UserInfo::PlayData().DataSetFromJson(json); },
    [](JSONObject& json) { UserInfo::PlayData().DataToJson(json); },
    [] { UserInfo::PlayData() = {}; },
};
constexpr SavePart kAquaPart{
    FileCType::Aqua,
    SaveFile::kAqua,
    "aqua",
    "Aqua",
    [](const JSONObject& json) { UserInfo::AquaData().DataSetFromJson(json); },
    [](JSONObject& json) { UserInfo::AquaData().Write(json); },
    [] { UserInfo::AquaData().SetDefaultData(); },
};
constexpr SavePart kSetPart{
    FileCType::Set,
    SaveFile::kSet,
    "set",
    "Set",
    [](const JSONObject& json) { UserInfo::SetData().Read(json); },
    [](JSONObject& json) { UserInfo::SetData().Write(json); },
    [] { UserInfo::SetData().SetDefalutData(); },
};
constexpr SavePart kAchvPart{
    FileCType::Achv,
    SaveFile::kAchv,
    "achv",
    "Achv",
    [](const JSONObject& json) { UserInfo::AchvData().Read(json); },
    [](JSONObject& json) { UserInfo::AchvData().Write(json); },
    [] { UserInfo::AchvData().SetDefaltData(); },
};
constexpr std::array kParts{kMainPart, kSubPart, kAquaPart, kSetPart, kAchvPart};

bool IsOneOf(std::string_view event, const auto& events) {
    return std::ranges::count(events, event) > 0;
}

// False when there was no file at all. A file that cannot be opened now ends the load, and so every save of
// the run, so that nothing takes its place. A damaged file, or a missing one whose previous generation is
// still kept (a start that set it aside and was cut off before it saved), is loaded from that generation, and
// else starts from the defaults; either way uploads wait until the cloud copy has been compared.
bool LoadPart(const SavePart& part) {
    const SaveFile::Reading reading = SaveFile::Read(part.file);
    if (reading.cannotOpenNow) {
        // Not damaged: it stays as it is, and with the load unfinished nothing is saved over it.
        UserInfo::ExEvt(Format("Load:{0}>{1}", reading.reason, part.file));
        throw std::runtime_error(
            fmt::format("{} cannot be opened now: {}; it is left as it is", part.file, reading.reason));
    }
    if (reading.state == LFileState::Ok) {
        part.read(reading.json);
        return true;
    }
    const SaveFile::Reading previous = SaveFile::ReadPrevious(part.file);
    const bool damaged = reading.state != LFileState::NotExist;
    if (!damaged && previous.state == LFileState::NotExist) {
        part.setDefaults();
        return false;
    }
    if (damaged) {
        UserInfo::ExEvt(Format("Load:{0}>{1}", reading.reason, part.file));
        SaveFile::SetAside(part.file);
    }
    // What the cloud copy is compared with: the save version counter of the main part actually loaded.
    const auto generation = [&] {
        return part.kind == FileCType::Main ? std::optional(UserInfo::UserData().m_lSaveVersion)
                                            : std::nullopt;
    };
    if (!damaged) {
        Log::Warning("a missing save file {} {}", SaveFile::PathOf(part.file),
                     previous.state == LFileState::Ok
                         ? "is loaded from its previous generation"
                         : "starts from its defaults: its previous generation is damaged");
    }
    if (previous.state == LFileState::Ok) {
        UserInfo::ExEvt(Format("Load:previous>{0}", part.file));
        part.read(previous.json);
        SaveFile::HoldUploads({}, generation());
        return true;
    }
    part.setDefaults();
    SaveFile::HoldUploads(part.file, generation());
    return true;
}

// A part missing while others are there, or no save at all for a player whom the server knows, is lost
// progress, not a new player: it is compared with the cloud copy before anything goes up.
void HoldForMissingParts(const std::vector<const char*>& missing) {
    if (missing.empty()) return;
    const bool noSave = missing.size() == kParts.size();
    if (noSave && !LocalFile::PlayerKnownAtStart) return;
    for (const char* file : missing) {
        if (!noSave) Log::Warning("a missing save file {} starts from its defaults", SaveFile::PathOf(file));
        UserInfo::ExEvt(Format("Load:{0}>{1}", noSave ? "no save" : "missing", file));
        SaveFile::HoldUploads(
            file, std::string_view(file) == SaveFile::kMain ? std::optional<int64_t>(0) : std::nullopt);
    }
}

std::string PlainText(const SavePart& part) {
    JSONObject json = JSONObject::obj();
    part.write(json);
    return json.ToString();
}

// Once a run: the old files stay, but the player must know that play is no longer being kept.
void TellOfAFailedSave() {
    Log::Warning("a save could not be written; the files before it are kept");
    if (!UISceneManager::Instance() || std::exchange(UserInfo::ToldOfAFailedSave, true)) return;
    ViewTiny_Common::InstantiateSimple("_Save_Failed");
}

// Adds a file to a set, or hands it to the disk alone; what the disk says of a file alone comes later, to
// `then` as well.
void Store(const SavePart& part, std::string_view text, SaveFile::Set* set,
           std::function<void(bool onTheDisk)> then) {
    if (set) {
        (void)set->Add(part.file, text);
        return;
    }
    SaveFile::Write(part.file, text, [reportName = part.reportName, then = std::move(then)](bool written) {
        if (then) then(written);
        if (written) return;
        UserInfo::ExEvt(fmt::format("Save {}-cannot write", reportName));
        TellOfAFailedSave();
    });
}

// A record that has not been loaded is blank, and must not replace the file. A set goes on without a part
// whose text cannot be made, so that a fault in one record does not stop every save; a disk that refuses
// stops the set.
void WritePart(const SavePart& part, bool loaded, SaveFile::Set* set = nullptr,
               std::function<void(bool onTheDisk)> then = {}) {
    const auto report = [&](std::string_view problem) {
        UserInfo::ExEvt(fmt::format("Save {}-{}", part.reportName, problem));
    };
    if (!loaded) return report("nil");
    try {
        Store(part, DataProtect::EncryptTextStr(PlainText(part)), set, std::move(then));
    } catch (const std::exception& error) {
        Log::Error("cannot save {}: {}", part.file, error.what());
        report(error.what());
    }
}

void _ReadVer() {
    const std::string stored = Files::Read(SaveFile::PathOf(SaveFile::kVersion)).value_or("");
    const std::vector<std::string> pieces = Split(stored, kUpdatePending);
    if (pieces.size() < 2 || UserInfo::CompareVersion(pieces.front())) return;
    if (CloudFile::EForceUpdate != ForceUpdate::Null) return;
    Log::Info("没有网！！！！！！！！");
    CloudFile::NeedUpdateApk();
}

void WriteVersion(SaveFile::Set& set) {
    std::string version = BuildManager::GetVersion();
    if (version.empty()) return UserInfo::ExEvt("Save ver-GetNil");
    if (CloudFile::EForceUpdate == ForceUpdate::Yes) version += kUpdatePending;
    (void)set.Add(SaveFile::kVersion, version);
}

// A text that is no version counts as the oldest, so that a damaged file cannot lock the player out.
std::pair<int, int> MajorAndMinor(std::string_view version) {
    const std::vector<std::string> numbers = Split(version, '.');
    return {ToInt(numbers[0]), numbers.size() > 1 ? ToInt(numbers[1]) : 0};
}

template <class Record>
void RemoveRepeatedKeys(std::list<Record>& records, const char* type) {
    std::set<std::decay_t<decltype(records.front().Key())>> seen;
    records.remove_if([&](const Record& record) {
        const bool repeated = !seen.insert(record.Key()).second;
        if (repeated && Log::SaveFix) Log::Info("DuplicateData exists: type={}, key={}", type, record.Key());
        return repeated;
    });
}

}  // namespace

std::string UserInfo::RootPath() {
    return Format("{0}/{1}/", Files::DataDirectory().string(), PlayerUID);
}

std::string UserInfo::SaveRootPath() {
    // Whoever writes there learns of a failure.
    std::error_code ignored;
    std::filesystem::create_directories(RootPath(), ignored);
    return RootPath();
}

void UserInfo::ExEvt(std::string_view text) {
    GoUtil::ExData(std::string(text));
}

bool UserInfo::CompareVersion(std::string_view oldVersion) {
    const bool newer = MajorAndMinor(oldVersion) < MajorAndMinor(BuildManager::GetVersion());
    if (!newer && DebugSwitch::bOn)
        Log::Info("verOld : {} verNew : {}", oldVersion, BuildManager::GetVersion());
    return newer;
}

void UserInfo::LoadSettingData(const Action& callback) {
    SaveFile::FinishInterruptedSet();
    SetData() = {};
    Instance().m_settingsLoaded = false;
    const bool hadFile = LoadPart(kSetPart);
    Instance().m_settingsMissing = !hadFile;
    Instance().m_settingsLoaded = true;
    if (hadFile && BetaMode::SDKMode == eSDKMode::C_IOS) callback();
}

void UserInfo::LoadX() {
    LoadEnd = false;
    if (_bOnLoading) return ExEvt("Load Repeat");
    const ScopedFlag loading(_bOnLoading);
    SaveFile::FinishInterruptedSet();

    DefaultEnergy = InitEnergy;
    DefaultChristmasEnergy = kInitChristmasEnergy;
    m_userData = {};
    m_playData = {};
    AquaData() = UserAquaData();
    AchvData() = AchievementInfo();
    // The tanks come from the disk now: no change to them waits for a save.
    m_aquaWaiting = false;
    m_aquaCarrier = 0;
    m_aquaWaitForWhole = false;

    std::vector<const char*> missing;
    if (m_settingsMissing) missing.push_back(kSetPart.file);
    if (!_Load_Main_New()) missing.push_back(kMainPart.file);
    for (const SavePart& part : {kSubPart, kAquaPart, kAchvPart})
        if (!LoadPart(part)) missing.push_back(part.file);
    HoldForMissingParts(missing);
    _ReadVer();
    if (m_setData.Name().empty() || m_setData.Avatar().empty()) m_setData.SetDefalutData();
    _LoadDoublePay(AllJewelSign::Null);
    _Load_End();
}

// A clock set back finds the saved moment ahead of it and counts from there, so that the time between gives
// nothing a second time. A moment further ahead than kEnergyClockLead is taken for a clock that had run
// wrong, and counting starts again now: such a player waits at most that long, never years. The refresh keeps
// the same rule while the game is open.
DateTime UserInfo::LoadedEnergyClock(DateTime saved) {
    const DateTime now = DateTime::Now();
    return saved - now > kEnergyClockLead ? now : saved;
}

bool UserInfo::_Load_Main_New() {
    m_energyClock = {};
    m_christmasClock = {};
    if (!LoadPart(kMainPart)) return false;
    m_energyClock.last = LoadedEnergyClock(WexoUtil::StringToDate(m_userData.m_dateLastTime));
    m_christmasClock.last = WexoUtil::StringToDate(m_userData.m_dateChristmasLastTime);
    return true;
}

void UserInfo::_Load_End() {
    m_userData.m_nBagSlot = std::max(m_userData.m_nBagSlot, SlotSizeMin);
    InitEquipSetting();
    HandBookInfo::Instance().Init();
    RemoveDuplicateData();
    MsgManager::SetLevel(GameData::GetLevelByExp(m_userData.Exp()));
    m_chargesAwaited = 0;  // a new run: no answer is on its way
    RefundUnsettledCharges();
    LoadEnd = true;
}

// Only a charge whose answer can no longer come: one from an earlier run, or one that a download brought.
void UserInfo::RefundUnsettledCharges() {
    SaveData_UserInfo& data = m_userData;
    if (m_chargesAwaited > 0) return;
    const int gold = std::exchange(data.m_iUnsettledGold, 0);
    const int jewels = std::exchange(data.m_iUnsettledJewel, 0);
    const int freeUpgrades = std::exchange(data.m_iUnsettledFreeUpgrades, 0);
    if (gold == 0 && jewels == 0 && freeUpgrades == 0) return;
    data.SetGold(data.Gold() + gold);
    data.SetJewel(data.Jewel() + jewels);
    data.m_iUpGradeCount += freeUpgrades;
    ExEvt(fmt::format("Load:refunded an unanswered charge>{} {} {}", gold, jewels, freeUpgrades));
}

void UserInfo::HoldCharge(int gold, int jewels, int freeUpgrades) {
    ++m_chargesAwaited;
    m_userData.m_iUnsettledGold += gold;
    m_userData.m_iUnsettledJewel += jewels;
    m_userData.m_iUnsettledFreeUpgrades += freeUpgrades;
}

// A download in the meantime may have brought other figures; none goes below nothing.
void UserInfo::ReleaseCharge(int gold, int jewels, int freeUpgrades) {
    m_chargesAwaited = std::max(m_chargesAwaited - 1, 0);
    SaveData_UserInfo& data = m_userData;
    data.m_iUnsettledGold = std::max(data.m_iUnsettledGold - gold, 0);
    data.m_iUnsettledJewel = std::max(data.m_iUnsettledJewel - jewels, 0);
    data.m_iUnsettledFreeUpgrades = std::max(data.m_iUnsettledFreeUpgrades - freeUpgrades, 0);
}

void UserInfo::RemoveDuplicateData() {
    RemoveRepeatedKeys(m_userData.m_listProp, "FishingItem");
    RemoveRepeatedKeys(m_userData.m_listRecord, "FishingRecord");
}

void UserInfo::_CheckAndroidSpace() {
    if (!std::exchange(_bOnSaveCheck, true)) AutoSave::CheckSpace();
}

void UserInfo::WriteMainPart(SaveFile::Set* set) {
    RemoveDuplicateData();
    m_userData.m_dateLastTime = m_energyClock.Stamp();
    m_userData.m_dateChristmasLastTime = m_christmasClock.Stamp();
    m_userData.m_lSaveVersion = LocalFile::Ver();
    if (GoUtil::UID() >= 1) m_userData.m_iPlayerId = GoUtil::UID();
    WritePart(kMainPart, true, set, [](bool onTheDisk) { Instance().m_lastMainOnTheDisk = onTheDisk; });
}

bool UserInfo::SaveMain(std::string_view event, Callback<UpState> onUpload) {
    return _SaveMain(event, std::move(onUpload), nullptr);
}

bool UserInfo::_SaveMain(std::string_view event, Callback<UpState> onUpload, SaveFile::Set* set) {
    _CheckAndroidSpace();
    const ScopedFlag saving(_bOnSaving);
    if (!LoadEnd) {
        ExEvt("Save UserInfo-nil");
        return false;
    }
    // The counter is raised before the part is written, so that the part holds the counter it goes up with.
    const bool uploads = IsOneOf(event, kCostEvents) && GoUtil::UID() > 0;
    if (uploads) LocalFile::AddLocalSaveVer();
    WriteMainPart(set);
    if (!uploads) return false;
    CloudFile::UpFrom = UploadFrom::Memory;
    DoFile::UploadMainFile(FileTransfState::Uping, std::move(onUpload));
    return true;
}

bool UserInfo::SaveNow(std::string_view event) {
    return Instance()._SaveX(event);
}

UserInfo::SavesHeld::SavesHeld() {
    ++Instance().m_saveHolds;
}

UserInfo::SavesHeld::~SavesHeld() {
    --Instance().m_saveHolds;
}

bool UserInfo::_SaveX(std::string_view event) {
    _CheckAndroidSpace();
    if (m_saveHolds > 0) {
        Save();  // the holder writes one whole save when it lets go
        return false;
    }
    if (_bOnSaving) {
        if (event != "Expchange") ExEvt(fmt::format("Save Repeat-{}", event));
        return false;
    }
    {
        const ScopedFlag saving(_bOnSaving);
        const bool uploads = LoadEnd && IsOneOf(event, kUploadEvents);
        if (uploads) LocalFile::AddLocalSaveVer();
        SaveFile::Set set;
        _SaveMain(event, {}, &set);
        for (const SavePart& part : {kSubPart, kAquaPart, kAchvPart}) WritePart(part, LoadEnd, &set);
        WritePart(kSetPart, m_settingsLoaded, &set);
        WriteVersion(set);
        // The tanks as they are now are in the set: nothing waits to be written alone, unless the set fails.
        const uint64_t carrier = LoadEnd && m_aquaWaiting ? (m_aquaCarrier = ++m_aquaWrites) : 0;
        set.Commit([carrier](bool onTheDisk) {
            Instance().m_lastSaveOnTheDisk = onTheDisk;
            Instance().m_lastMainOnTheDisk = onTheDisk;
            Instance().AquaWritten(carrier, onTheDisk, true);
            if (onTheDisk) return;
            ExEvt("Save-kept the old files");
            TellOfAFailedSave();
        });
        if (uploads) {
            CloudFile::UpFrom = UploadFrom::Memory;
            DoFile::SetTransState(FileTransfState::Uping);
        }
    }
    GoUtil::CheckSaveExData();
    return true;
}

void UserInfo::WhenSaved(std::function<void(bool onTheDisk)> then) {
    DiskWriter::WhenWritten(DiskWriter::Last(),
                            [then = std::move(then)] { then(Instance().m_lastSaveOnTheDisk); });
}

void UserInfo::WhenMainSaved(std::function<void(bool onTheDisk)> then) {
    DiskWriter::WhenWritten(DiskWriter::Last(),
                            [then = std::move(then)] { then(Instance().m_lastMainOnTheDisk); });
}

void UserInfo::SaveX_Aqua() {
    if (m_aquaHolds > 0) {
        m_aquaWaiting = true;
        m_aquaCarrier = 0;  // no write on its way holds this change yet
        return;
    }
    // Tanks whose whole save failed go only with another, which holds what they belong to as well.
    if (m_aquaWaiting && m_aquaWaitForWhole) {
        SaveNow();
        return;
    }
    if (DebugSwitch::AquaLog) Log::Info("Save Aqua Data : ");
    const uint64_t carrier = LoadEnd && m_aquaWaiting ? (m_aquaCarrier = ++m_aquaWrites) : 0;
    WritePart(kAquaPart, LoadEnd, nullptr,
              [carrier](bool onTheDisk) { Instance().AquaWritten(carrier, onTheDisk, false); });
}

void UserInfo::AquaWritten(uint64_t carrier, bool onTheDisk, bool whole) {
    if (carrier == 0) return;
    // Until a whole save has put them on the disk, a failed one keeps the tanks from being written alone.
    if (!onTheDisk && whole) m_aquaWaitForWhole = true;
    if (carrier != m_aquaCarrier) return;  // a later write holds the change, or a later change came
    m_aquaCarrier = 0;
    if (!onTheDisk) return;  // still waiting, for the next save
    m_aquaWaiting = false;
    m_aquaWaitForWhole = false;
}

UserInfo::AquaWithNextSave::AquaWithNextSave() {
    ++Instance().m_aquaHolds;
}

UserInfo::AquaWithNextSave::~AquaWithNextSave() {
    UserInfo& user = Instance();
    if (--user.m_aquaHolds == 0 && user.m_aquaWaiting && user.m_aquaCarrier == 0) user.SaveX_Aqua();
}

std::string UserInfo::GetFileData(FileCType kind) const {
    const auto part = std::ranges::find(kParts, kind, &SavePart::kind);
    return part == kParts.end() ? "{}" : PlainText(*part);
}

void UserInfo::ReadSaveData(const OrderedMap<std::string, std::string>& parts) {
    // Everything is parsed first: a download that throws must not leave half of itself behind.
    std::vector<std::pair<const SavePart*, JSONObject>> parsed;
    for (const SavePart& part : kParts) {
        const std::string* text = parts.Find(part.cloudName);
        if (!text) {
            if (Log::CloudFile) Log::Info(" not down {} file ", part.cloudName);
            continue;
        }
        const JSONObject& json = parsed.emplace_back(&part, JSONObject(*text)).second;
        if (json.type() != JSONObject::Type::OBJECT)
            throw JsonError(fmt::format("{} is not an object", part.cloudName));
    }
    for (const auto& [part, json] : parsed) part->read(json);
    HandBookInfo::Instance().Init();
    RefundUnsettledCharges();
}

}  // namespace nv
