#include "game/net/CloudFile.h"

#include <array>
#include <span>

#include "engine/core/Enum.h"
#include "engine/scene/Scene.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/Compress.h"
#include "game/foundation/JSONObject.h"
#include "game/net/DoFile.h"
#include "game/net/GoUtil.h"
#include "game/net/JsonPost.h"
#include "game/net/windows/ViewTiny_SyncConflict.h"
#include "game/payment/DeliveredOrders.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/player/LocalFile.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SaveFile.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/CheckVersion.h"
#include "game/shell/settings/ViewTiny_Setting.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_ReLoading.h"
#include "game/shop/StoreGiftInfo.h"

namespace nv {
namespace {

struct SavePart {
    const char* key;
    const char* file;
    FileCType kind;
};

// In the order of an upload.
constexpr std::array<SavePart, 5> kSaveParts{{
    {"main", "d_main.wtf", FileCType::Main},
    {"sub", "d_sub.wtf", FileCType::Sub},
    {"aqua", "d_aqua.wtf", FileCType::Aqua},
    {"set", "d_set.wtf", FileCType::Set},
    {"achv", "d_achv.wtf", FileCType::Achv},
}};

constexpr int kTooLargeStatus = 413;

Routine _Connect(CloudTask task) {
    if (Log::CloudFile) Log::Info("task Url : {}   task type:   {}", task.Url(), EnumName(task.TaskType));
    const HttpRequest request = Http::Post(task.Url(), std::move(task.Byte));
    // No input lock is released here: a request takes none, and would free one that another holds, such as
    // that of start-up or of a changing scene.
    co_await AwaitWithin(request, CloudFile::TimeOut);

    if (!request.IsDone()) {
        Log::Warning("www not Done timeOut ");
        task.ActFailed(FileErrorCode::TimeOut);
    } else if (request.Failed()) {
        Log::Warning("www error :  {}", request.Error());
        task.ActFailed(request.Status() == kTooLargeStatus ? FileErrorCode::TooLarge
                                                           : FileErrorCode::WwwError);
    } else {
        try {
            task.ActSuccess(request.Text());
        } catch (const JsonRecordError& error) {
            Log::Warning("www error :  {}", error.what());
            task.ActFailed(FileErrorCode::WwwError);
        }
    }
}

std::optional<std::string> ReadPart(const SavePart& part) {
    if (CloudFile::UpFrom == UploadFrom::Memory) return UserInfo::Instance().GetFileData(part.kind);
    return LocalFile::GetSaveData(part.file);
}

bool IsImeiEmptyForUp() {
    return LocalFile::BindState() == 1 && CloudFile::IsImeiEmpty();
}

// Nothing when there is no player id, a bound account's device has no id, or a part cannot be read.
std::optional<ReqUploadFile> BuildUpload(int transtate, std::span<const SavePart> parts) {
    if (!GoUtil::REGOK() || IsImeiEmptyForUp()) return std::nullopt;

    const SaveSummary local = SaveSummary::Local();
    ReqUploadFile request{.UID = GoUtil::UID(),
                          .Ver = LocalFile::Ver(),
                          .Style = transtate,
                          .Exp = local.Exp,
                          .Lv = local.Lv,
                          .Gold = local.Gold,
                          .Jewel = local.Jewel,
                          .Chan = BuildManager::GetChannelId(),
                          .Apk = CheckVersion::ApkVersion(),
                          .IMEI = UserInfo::REALIMEI(),
                          .Dic = {}};
    if (Log::CloudFile) Log::Info("Req Upload : {0}", U::convert(request));
    for (const SavePart& part : parts) {
        std::optional<std::string> text = ReadPart(part);
        if (!text) return std::nullopt;
        request.Dic.Add(part.key, std::move(*text));
    }
    return request;
}

void _UploadFile(const std::optional<ReqUploadFile>& request, Callback<CFileState> callback) {
    const auto fail = [callback](FileErrorCode code) {
        Log::Warning("UploadFile Failed :{}", static_cast<int>(code));
        callback(static_cast<CFileState>(code));
    };
    if (!request) return fail(FileErrorCode::WwwError);
    const auto send = [callback, fail, player = request->UID,
                       bytes = Compress::CompressStrToByte(U::convert(*request))] {
        CloudFile::Connect({FileTType::Upload, bytes,
                            [callback, player](const std::string& reply) {
                                ResUploadFile answer = ReadReply<ResUploadFile>(reply);
                                callback(answer.State);
                                if (answer.State == CFileState::Ok)
                                    CloudFile::KeepDeliveredOrders(player, std::move(answer.Orders), true);
                            },
                            fail});
    };
    if (CloudFile::UpFrom != UploadFrom::Memory) return send();  // read from the disk
    // What memory holds now is what the save just handed to the disk holds. It goes up once it is on the
    // disk, so that the cloud never holds what a kill may still take from the disk; one that the disk refused
    // does not go.
    UserInfo::WhenMainSaved([send, fail](bool onTheDisk) {
        if (onTheDisk) return send();
        Log::Warning("the save that an upload carries is not on the disk, and does not go up");
        fail(FileErrorCode::WwwError);
    });
}

void CloseSettings() {
    if (SingleView<ViewTiny_Setting>::IsLifeOn(true)) SingleView<ViewTiny_Setting>::Instance()->Out();
}

}  // namespace

NV_COMPONENT(CloudFile);

SaveSummary SaveSummary::Local() {
    if (!UserInfo::LoadEnd) return {LocalFile::Exp, LocalFile::Lv, LocalFile::Gold, LocalFile::Jewel};
    const SaveData_UserInfo& player = UserInfo::UserData();
    return {player.Exp(), player.Level(), player.Gold(), player.Jewel()};
}

void CloudFile::TellSaveTooLarge(bool everyTime) {
    Log::Warning("the cloud server refused the save as too large: it stays as it is on this device");
    if ((s_bToldTooLarge && !everyTime) || !UISceneManager::Instance()) return;
    s_bToldTooLarge = true;
    ViewTiny_Common::InstantiateSimple("_Cloud_SaveTooLarge");
}

void CloudFile::Connect(CloudTask task) {
    PreStart::GoCoroutine(_Connect(std::move(task)));
}

void CloudFile::UploadAllFile(int transtate, Callback<CFileState> callback) {
    _UploadFile(BuildUpload(transtate, kSaveParts), std::move(callback));
}

void CloudFile::UploadMainFile(int transtate, Callback<CFileState> callback) {
    _UploadFile(BuildUpload(transtate, std::span(kSaveParts).first(1)), std::move(callback));
}

namespace {

// The orders that a save delivered, with their products.
struct Delivered {
    std::vector<std::string> orders;
    std::vector<GeneralKV> products;

    static Delivered Of(const SaveData_UserInfo& record) {
        return {record.m_listDeliveredOrders, record.m_listDeliveredProducts};
    }
};

// What the server kept of an order's sale, where its last lists of the player's orders hold it (delivered, or
// paid and not yet told as delivered, as a save that a kill left before its game told the server holds it): a
// copy's save knows only the product, whose offer or pack may have changed since.
SoldOrder SoldIn(const std::string& order) {
    constexpr int kFenPerYuan = 100;
    const auto find = [&](const std::vector<DeliveredOrder>& listed) -> const DeliveredOrder* {
        const auto told = std::ranges::find(listed, order, &DeliveredOrder::OrderID);
        return told == listed.end() ? nullptr : &*told;
    };
    const DeliveredOrder* told = find(CloudFile::DeliveredToThisPlayer());
    if (!told) told = find(CloudFile::PaidByThisPlayer());
    if (!told) return {};
    SoldOrder sold{.yuan = told->Fen / kFenPerYuan, .gift = told->FullGift};
    if (told->Goods) sold.goods = StoreGiftInfo::ParseReward(*told->Goods);
    return sold;
}

// Grants again into the live record each order that `other` delivered and the record lacks, as it was sold
// (Restore saves nothing: the caller's save keeps it). True when any was granted.
bool RestoreOrdersOf(const Delivered& other) {
    bool restored = false;
    for (const std::string& order : other.orders) {
        if (DeliveredOrders::Holds(order)) continue;
        const auto product = std::ranges::find_if(
            other.products, [&](const GeneralKV& entry) { return entry.Key() == order; });
        if (product == other.products.end()) {
            Log::Warning("order {} was delivered in the other copy, and its product is not known", order);
        } else if (FaHuoXiTong::Restore(product->m_strValue, order, SoldIn(order))) {
            restored = true;
        }
    }
    return restored;
}

// The orders that the server listed as delivered to this player.
Delivered DeliveredBy(const std::vector<DeliveredOrder>& orders) {
    Delivered delivered;
    for (const DeliveredOrder& order : orders) {
        delivered.orders.push_back(order.OrderID);
        delivered.products.emplace_back(order.OrderID, order.ProductID);
    }
    return delivered;
}

// The player has still to choose between two copies, and the choice keeps the orders of both.
bool IsChoosing() {
    return SingleView<ViewTiny_SyncConflict>::IsLifeOn(true) || SaveFile::AreUploadsHeld();
}

// The orders of a cloud copy's main part; none when it has none, or cannot be read.
Delivered DeliveredIn(const SaveParts& dic) {
    const std::string* main = dic.Find("main");
    if (!main) return {};
    try {
        const JSONObject json(*main);
        if (json.type() != JSONObject::Type::OBJECT) return {};
        SaveData_UserInfo copy;
        copy.DataSetFromJson(json);
        return Delivered::Of(copy);
    } catch (const std::exception& error) {
        Log::Warning("the cloud copy's orders cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace

// The files are written before the version is taken over, or after a crash the old save would pass for the
// cloud's. The event is none that uploads. With `keepsOrdersPaidHere`, an order delivered here, or one that
// the server holds as delivered to the player, that the copy lacks is granted into the copy in that save,
// which then stands one version past the copy so that it goes up.
bool CloudFile::AdoptCloudCopy(const SaveParts& dic, int64_t version, bool keepsOrdersPaidHere) {
    const Delivered here = Delivered::Of(UserInfo::UserData());
    bool restored = false;
    bool handed = false;
    LocalFile::Lock(version, [&] {
        UserInfo::Instance().ReadSaveData(dic);
        if (keepsOrdersPaidHere) {
            const UserInfo::SavesHeld oneSave;
            restored = RestoreOrdersOf(here);
            restored = RestoreOrdersOf(DeliveredBy(DeliveredToThisPlayer())) || restored;
        }
        handed = UserInfo::SaveNow("CloudCopy");
    });
    if (restored && handed) LocalFile::SetVer(version + 1);
    return handed;
}

// The account's copy takes this device's save's place, as the device change gives it; but an order that was
// paid for and delivered here, and that the copy lacks, was money taken for the account, and its goods go
// into the copy, in the save that adopts it. That save is then one version past the copy, so that it goes up
// at the next start. Whatever else this device did that never went up is the copy's now.
void CloudFile::AdoptOnThisDevice(const SaveParts& dic) {
    AdoptCloudCopy(dic, s_info.value().Ver, true);
}

// This device's save goes over the cloud copy; an order that the copy delivered, or that the server holds as
// delivered to the player, and that this save lacks (a save set aside as damaged, and an older generation
// loaded in its place) is money taken for the account, and is granted here first. The choice is written in a
// save of its own, which the upload then reads: a part set aside as damaged has no file until a save writes
// it, and an upload from the files would find nothing to send. The hold on uploads ends, and the save goes up
// over the copy, only once that save is on the disk: until then the copy is the one place that has the order,
// and a save that the disk refused leaves the hold beside the old save, so that the next start asks again.
void CloudFile::KeepLocalCopy() {
    if (s_info) {
        const Delivered cloud = DeliveredIn(s_info->Dic);
        const UserInfo::SavesHeld oneSave;
        RestoreOrdersOf(cloud);
        RestoreOrdersOf(DeliveredBy(DeliveredToThisPlayer()));
    }
    if (!UserInfo::SaveNow("CloudCopy")) {
        Log::Warning("this device's copy, kept over the cloud's, could not be saved; uploads wait");
        return;
    }
    UserInfo::WhenSaved([](bool onTheDisk) {
        if (!onTheDisk)
            return Log::Warning(
                "this device's copy, kept over the cloud's, is not on the disk; uploads wait");
        DoFile::NoteKeptChoice();  // on the disk before the hold's end
        SaveFile::ReleaseUploads();
        DoFile::UseLocalStrongly();
    });
}

// An order that the server holds as delivered to this player is in a save that some copy of the player kept,
// which need not be the one that the account keeps: a copy that never had it (a folder copied to a second
// device, a backup put back) may have gone up over it, and the copy that had it may then be lost. Each that
// the live save lacks is granted, once, as a device change grants the orders that its copy lacks, in a save
// of its own. Where the player is still to choose between two copies, the choice grants them into the one
// kept; while a copy is being taken over, that copy's save does. `uploads` sends that save up: not after a
// comparison that left a conflict, whose copy may hold more than this one.
void CloudFile::KeepDeliveredOrders(int player, std::vector<DeliveredOrder> orders, bool uploads) {
    if (player != GoUtil::UID()) {
        return Log::Warning("the orders delivered to player {} are not those of player {}, played now",
                            player, GoUtil::UID());
    }
    if (player != s_deliveredTo) s_paid.clear();  // told of another player
    s_delivered = std::move(orders);
    s_deliveredTo = player;
    if (!UserInfo::LoadEnd || LocalFile::IsLock || IsChoosing()) return;
    bool restored = false;
    bool trimmed = false;
    {
        const UserInfo::SavesHeld oneSave;
        restored = RestoreOrdersOf(DeliveredBy(s_delivered));
        // With every order of the list now in the save, the ids of the oldest need be kept no more.
        trimmed = DeliveredOrders::Trim(UserInfo::UserData(), s_delivered);
    }
    if (restored || trimmed) UserInfo::SaveNow(uploads && restored ? "FaHuo" : "CloudCopy");
    UserInfo::Instance().CountRecordedRecharges(s_delivered);
}

const std::vector<DeliveredOrder>& CloudFile::DeliveredToThisPlayer() {
    static const std::vector<DeliveredOrder> none;
    return s_deliveredTo == GoUtil::UID() ? s_delivered : none;
}

const std::vector<DeliveredOrder>& CloudFile::PaidByThisPlayer() {
    static const std::vector<DeliveredOrder> none;
    return s_deliveredTo == GoUtil::UID() ? s_paid : none;
}

void CloudFile::ReStart_Conflict() {
    DoFile::ForgetKeptChoice();
    if (!s_info || s_info->Dic.empty()) {
        if (Log::CloudFile) Log::Info("DownAllFile Nothing");
        ViewTiny_Common::InstantiateSimple("同步失败，请检查您的网络环境");
        return;
    }
    PreStart::GoCoroutine(KeepCloudCopy(s_info->Dic, s_info->Ver, true, true));
}

// The conflict can be settled while start-up is still loading, and the load must not come second. A copy
// chosen over a damaged save ends the hold on uploads only once its own save is on the disk: a kill before
// that leaves the hold beside the old save, and the next start compares again.
Routine CloudFile::KeepCloudCopy(SaveParts dic, int64_t version, bool endsTheHold, bool keepsOrdersPaidHere) {
    co_await Until([] { return UserInfo::LoadEnd; });
    CloseSettings();
    if (AdoptCloudCopy(dic, version, keepsOrdersPaidHere) && endsTheHold) {
        UserInfo::WhenSaved([](bool onTheDisk) {
            if (onTheDisk) SaveFile::ReleaseUploads();
        });
    }
    PreStart::ReLoad();
    View_ReLoading::Instance()->ReLoad();
    if (const auto topBar = Scene::FindComponent<ViewInner_CommonTop>()) topBar->RefreshRoleInfo();
}

void CloudFile::_ReStart() {
    CloseSettings();
    View_ReLoading::Instance()->ReLoad();
}

}  // namespace nv
