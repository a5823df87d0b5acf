#include <csignal>
#include <mutex>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "OnlineGame.h"
#include "engine/io/Compression.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "game/foundation/JSONObject.h"
#include "game/net/ActivityFeed.h"
#include "game/net/CloudFile.h"
#include "game/net/DoFile.h"
#include "game/net/Regist.h"
#include "game/payment/DeliveredOrders.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/player/DataProtect.h"
#include "game/player/LocalFile.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SaveFile.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kCloudGold = 777123;

class CloudSave : public OnlineGame {
protected:
    void Start() {
        OnlineGame::Start();
        Learn({.State = CFileState::FileNotExist, .IMEI = {}, .Dic = {}});
    }

    // Has the server describe its copy like this.
    void Learn(const ResCFileInfo& copy) {
        server.Say("/cloud/info", ToJsonText(copy));
        DoFile::IsCanShowConflictUI = true;
        CloudFile::GetCFileInfo();
        Wait(0.5f);
    }

    // The same, and the server names one order of jewel_6_ol as delivered to the player; `sold` adds what the
    // server kept of its sale.
    void Learn(const ResCFileInfo& copy, const std::string& order, const std::string& sold = "") {
        std::string text = ToJsonText(copy);
        text.pop_back();
        text += fmt::format(R"(,"Orders":[{{"OrderID":"{}","ProductID":"jewel_6_ol"{}}}]}})", order, sold);
        server.Say("/cloud/info", text);
        DoFile::IsCanShowConflictUI = true;
        CloudFile::GetCFileInfo();
        Wait(0.5f);
    }

    // The local save, but richer and of a later version.
    static ResCFileInfo CloudCopy(int level) {
        const int gold = UserInfo::UserData().Gold();
        UserInfo::UserData().SetGold(kCloudGold);
        ResCFileInfo copy{
            .State = CFileState::Ok, .Lv = level, .Gold = kCloudGold, .Ver = 50, .IMEI = {}, .Dic = {}};
        copy.Dic["main"] = UserInfo::Instance().GetFileData(FileCType::Main);
        UserInfo::UserData().SetGold(gold);
        return copy;
    }

    std::vector<ReqUploadFile> Uploads() {
        std::vector<ReqUploadFile> uploads;
        for (const std::string& body : server.Heard("/cloud/upload")) {
            uploads.push_back(FromJsonText<ReqUploadFile>(Gunzip(body)).value());
        }
        return uploads;
    }

    void UploadMain() {
        DoFile::UploadMainFile(FileTransfState::Uping,
                               [this](UpState outcome) { outcomes.push_back(outcome); });
    }

    static bool IsOnDisk(int gold) {
        return LocalFile::GetSaveData("d_main.wtf").value().find(std::to_string(gold)) != std::string::npos;
    }

    // A paid order went up with the cloud copy, and this device then loaded the generation before it (as the
    // start does for a damaged main part): the conflict window asks which copy to keep. Gives the jewels
    // before the purchase; `cloudPack` holds what it granted, and `cloudCopy` the copy.
    int ConflictOverAnOrderInTheCloudOnly(const std::string& sold = "") {
        Start();
        const int jewels = UserInfo::UserData().Jewel();
        EXPECT_EQ(FaHuoXiTong::GivePayResultNow("jewel_6_ol", "NV-in-the-cloud"),
                  FaHuoXiTong::Outcome::Granted);
        cloudPack = UserInfo::UserData().Jewel() - jewels;
        EXPECT_GT(cloudPack, 0);
        Wait(1);
        ResCFileInfo copy = CloudCopy(UserInfo::UserData().Level());
        copy.Exp = UserInfo::UserData().Exp();
        copy.Ver = 3;
        SaveData_UserInfo& data = UserInfo::UserData();
        data.SetJewel(jewels);
        data.m_listDeliveredOrders.clear();
        data.m_listDeliveredProducts.clear();
        UserInfo::SaveNow();
        Wait(1);
        SaveFile::HoldUploads(SaveFile::kMain);
        if (sold.empty()) {
            Learn(copy);
        } else {
            Learn(copy, "NV-in-the-cloud", sold);
        }
        EXPECT_TRUE(Sight::Find("ViewTiny_SyncConflict"));
        cloudCopy = copy;
        return jewels;
    }

    int cloudPack = 0;
    ResCFileInfo cloudCopy;

    std::vector<UpState> outcomes;
};

TEST_F(CloudSave, UploadsOneAtATimeWithOneFollowUp) {
    Start();
    UploadMain();
    EXPECT_TRUE(outcomes.empty());
    UserInfo::SaveNow("FightingEnd");
    UserInfo::SaveNow("FightingEnd");
    UploadMain();
    Wait(1);

    EXPECT_THAT(outcomes, ElementsAre(UpState::NetBusy, UpState::OK));
    const std::vector<ReqUploadFile> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_THAT(uploads[0].Dic.Keys(), ElementsAre("main"));
    EXPECT_THAT(uploads[1].Dic.Keys(), ElementsAre("main", "sub", "aqua", "set", "achv"));
    EXPECT_EQ(uploads[1].Ver, LocalFile::Ver());
    EXPECT_EQ(DoFile::TransState(), FileTransfState::CanUp);
}

TEST_F(CloudSave, ARequestLeavesTheInputLockOfOthersAlone) {
    Start();
    ViewMask::Lock(true);  // as a changing scene holds it
    UploadMain();
    CloudFile::GetCFileInfo();
    Wait(1);
    EXPECT_THAT(outcomes, ElementsAre(UpState::OK));
    EXPECT_TRUE(ViewMask::IsLock());
    ViewMask::Lock(false);
    EXPECT_FALSE(ViewMask::IsLock());
}

TEST_F(CloudSave, EveryKindOfFailureAnswersTheCallerOnce) {
    Start();
    for (const Manner manner : {Manner::Refusing, Manner::CutOff, Manner::Garbage, Manner::Silent}) {
        Misbehave(manner);
        UploadMain();
        Wait(CloudFile::TimeOut + 0.1f);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(UpState::UpErr)) << static_cast<int>(manner);
        EXPECT_EQ(DoFile::TransState(), FileTransfState::Err);
    }

    // The answer that comes too late is ignored, and one that is merely slow counts.
    UploadMain();
    Wait(1);
    Misbehave(Manner::Answering);
    Wait(1);
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(UpState::OK));

    Regist::SetUID(0);
    UploadMain();
    EXPECT_THAT(outcomes, ElementsAre(UpState::UpErr));
    EXPECT_EQ(DoFile::TransState(), FileTransfState::Err);
}

// A server that refuses the save for its size would refuse it again as it is: the player is told so once in
// the run, the save stays on the disk, and it is not sent again on a timer; a charge's upload that is refused
// so says so again, as the player asked for it.
TEST_F(CloudSave, ASaveRefusedForItsSizeIsToldAndKeptAndNotSentAgainAndAgain) {
    Start();
    server.Refuse("/cloud/upload", 413, "error: a save part is at most 1024 KB\n");
    UserInfo::UserData().SetGold(kCloudGold);
    UserInfo::SaveNow();
    DoFile::SetTransState(FileTransfState::Uping);
    Wait(1);
    EXPECT_EQ(DoFile::TransState(), FileTransfState::Err);
    EXPECT_EQ(Sight::TextOf("ViewTiny_Common/**/content"), LocalizationFish::Get("_Cloud_SaveTooLarge"));
    const size_t sent = server.Heard("/cloud/upload").size();
    pilot->Tap("ViewTiny_Common/**/ok");
    Wait(15);
    EXPECT_EQ(server.Heard("/cloud/upload").size(), sent) << "sent again on a timer";
    EXPECT_TRUE(IsOnDisk(kCloudGold));

    DoFile::SetTransState(FileTransfState::Uping);
    Wait(1);
    EXPECT_EQ(server.Heard("/cloud/upload").size(), sent + 1) << "the next save's upload goes";
    EXPECT_FALSE(Sight::Find("ViewTiny_Common")) << "told once in the run";

    UploadMain();
    Wait(1);
    EXPECT_THAT(outcomes, ElementsAre(UpState::UpErr));
    EXPECT_EQ(Sight::TextOf("ViewTiny_Common/**/content"), LocalizationFish::Get("_Cloud_SaveTooLarge"));
    EXPECT_TRUE(IsOnDisk(kCloudGold));
}

// A game ends while an upload that came to nothing waits to go again, and the process goes on to another game
// (as a phone may keep it): that game's own upload that comes to nothing goes again, after the first wait.
TEST_F(CloudSave, AGameAfterOneThatEndedWithAnUploadWaitingStillTriesItsOwnAgain) {
    Start();
    Misbehave(Manner::CutOff);
    UploadMain();
    Wait(1);
    ASSERT_EQ(DoFile::TransState(), FileTransfState::Err);
    pilot.reset();

    Misbehave(Manner::Answering);
    Start();
    Misbehave(Manner::CutOff);
    UploadMain();
    Wait(1);
    ASSERT_EQ(DoFile::TransState(), FileTransfState::Err);
    const std::size_t before = Uploads().size();
    Misbehave(Manner::Answering);
    Wait(12);
    EXPECT_EQ(Uploads().size(), before + 1);
    EXPECT_EQ(DoFile::TransState(), FileTransfState::CanUp);
}

TEST_F(CloudSave, ComparesExperienceAndThenVersions) {
    Start();
    LocalFile::SetVer(10);
    const int exp = UserInfo::UserData().Exp();
    const struct {
        int exp;
        int64_t version;
        FileTransfState state;
        size_t uploadsSoFar;
    } cases[] = {
        {exp + 1, 3, FileTransfState::GetInfoDone, 0},
        {exp, 10, FileTransfState::CanUp, 0},
        {0, 11, FileTransfState::GetInfoDone, 0},
        {exp, 9, FileTransfState::CanUp, 1},
    };
    for (const auto& each : cases) {
        Learn({.State = CFileState::Ok, .Exp = each.exp, .Ver = each.version, .IMEI = {}, .Dic = {}});
        EXPECT_EQ(DoFile::TransState(), each.state) << each.version;
        EXPECT_EQ(Uploads().size(), each.uploadsSoFar) << each.version;
        EXPECT_FALSE(Sight::Find("ViewTiny_SyncConflict")) << "the account is not bound";
    }
}

TEST_F(CloudSave, KeepingALowerCloudCopyAsksAgainAndPutsItOnDiskAtOnce) {
    Start();
    LocalFile::SetBindState(1);
    Learn(CloudCopy(0));
    pilot->Run("back\ntap keepCloud\ntap ViewTiny_SyncConfirm/**/cancel\ntap keepCloud");
    EXPECT_FALSE(IsOnDisk(kCloudGold));
    pilot->Tap("ViewTiny_SyncConfirm/**/ok");
    Wait(3);

    EXPECT_EQ(UserInfo::UserData().Gold(), kCloudGold);
    EXPECT_TRUE(IsOnDisk(kCloudGold));
    EXPECT_EQ(LocalFile::Ver(), 50);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_FALSE(Sight::Find("ViewTiny_SyncConflict"));
}

TEST_F(CloudSave, AnEmptyCloudCopyIsNotAdoptedAndTheLocalSaveCanReplaceIt) {
    Start();
    LocalFile::SetBindState(1);
    ResCFileInfo copy = CloudCopy(UserInfo::UserData().Level());
    copy.Dic.Clear();
    Learn(copy);
    pilot->Run("tap keepCloud\nawait ViewTiny_Common\nwait 1\nback\nwait 1");
    EXPECT_EQ(LocalFile::Ver(), 0);

    Learn(copy);
    pilot->Tap("keepLocal");
    Wait(1);
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(Uploads()[0].Style, 4);
}

// As after a start that set a damaged part aside: the cloud copy that holds more is offered, bound account or
// not, and nothing goes up before the player has chosen; one that holds no more lets uploads go on.
TEST_F(CloudSave, AfterADamagedPartNothingGoesUpUntilTheCloudCopyHasBeenCompared) {
    Start();
    SaveFile::HoldUploads(SaveFile::kMain);
    LocalFile::SetVer(10);
    UserInfo::SaveNow("FightingEnd");
    UploadMain();
    Wait(1);
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(UpState::NotGetInfo));

    ResCFileInfo copy = CloudCopy(30);
    copy.Exp = UserInfo::UserData().Exp() + 1000;
    copy.Ver = 3;
    Learn(copy);
    EXPECT_TRUE(Sight::Find("ViewTiny_SyncConflict"));
    UserInfo::SaveNow("FightingEnd");
    Wait(1);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_TRUE(SaveFile::AreUploadsHeld());

    pilot->Run("tap keepCloud\nwait 3");
    EXPECT_EQ(UserInfo::UserData().Gold(), kCloudGold);
    EXPECT_TRUE(IsOnDisk(kCloudGold));
    EXPECT_FALSE(SaveFile::AreUploadsHeld());
    EXPECT_TRUE(Uploads().empty());

    // A copy with no more in it is no reason to ask.
    SaveFile::HoldUploads();
    copy.Exp = 0;
    copy.Ver = LocalFile::Ver() - 1;
    Learn(copy);
    EXPECT_FALSE(Sight::Find("ViewTiny_SyncConflict"));
    EXPECT_FALSE(SaveFile::AreUploadsHeld());
    EXPECT_EQ(Uploads().size(), 1u);
}

// Whatever moment a kill comes after the player chose the cloud copy over a damaged save, the disk holds the
// hold or that copy: never the old save alone, which the next start would compare and upload over the
// cloud's.
TEST_F(CloudSave, TheCloudCopyChosenOverADamagedSaveEndsTheHoldOnlyOnceItIsOnTheDisk) {
    Start();
    SaveFile::HoldUploads(SaveFile::kMain);
    ResCFileInfo copy = CloudCopy(30);
    copy.Exp = UserInfo::UserData().Exp() + 1000;
    copy.Ver = 3;
    Learn(copy);
    ASSERT_TRUE(Sight::Find("ViewTiny_SyncConflict"));

    // What a kill would leave at each change to the folder, and in the frames between.
    std::mutex mutex;
    std::vector<std::pair<bool, bool>> left;  // the hold there, the cloud copy's main part there
    const auto look = [&] {
        const std::optional<std::string> main = Files::Read(SaveFile::PathOf(SaveFile::kMain));
        const std::optional<std::string> plain = main ? DataProtect::DecryptTextStr(*main) : std::nullopt;
        const std::lock_guard lock(mutex);
        left.emplace_back(Files::Exists(SaveFile::PathOf(SaveFile::kCompareFirst)),
                          plain && plain->find(std::to_string(kCloudGold)) != std::string::npos);
    };
    SaveFile::SetBeforeEachChange(look);
    pilot->Tap("keepCloud");
    for (int frame = 0; frame < 120; ++frame) {
        look();
        Step();
    }
    SaveFile::SetBeforeEachChange({});
    look();

    for (std::size_t moment = 0; moment < left.size(); ++moment) {
        EXPECT_TRUE(left[moment].first || left[moment].second) << "killed at moment " << moment;
    }
    EXPECT_THAT(left.back(), testing::Pair(false, true));
    EXPECT_FALSE(SaveFile::AreUploadsHeld());
    EXPECT_TRUE(Uploads().empty());
}

// A purchase went up with the cloud copy, and then the main part was damaged: the generation loaded in its
// place is older than the cloud copy, though the device's counter has gone on with the purchase.
TEST_F(CloudSave, AnOlderGenerationLoadedForADamagedPartIsComparedByItsOwnCounter) {
    Start();
    LocalFile::SetVer(10);
    UserInfo::SaveNow();
    UserInfo::UserData().SetJewel(UserInfo::UserData().Jewel() + 60);
    UserInfo::SaveNow("FaHuo");
    Wait(1);
    ASSERT_EQ(LocalFile::Ver(), 11);
    ResCFileInfo copy = CloudCopy(UserInfo::UserData().Level());
    copy.Exp = UserInfo::UserData().Exp();
    copy.Ver = LocalFile::Ver();
    const std::size_t uploads = Uploads().size();

    ASSERT_TRUE(Files::WriteAtomic(SaveFile::PathOf(SaveFile::kMain), "damaged"));
    UserInfo::Instance().LoadX();
    EXPECT_EQ(SaveFile::HeldGeneration(), 10);
    Learn(copy);
    EXPECT_TRUE(Sight::Find("ViewTiny_SyncConflict")) << "the cloud copy holds the purchase";
    EXPECT_TRUE(SaveFile::AreUploadsHeld());
    UserInfo::SaveNow("FightingEnd");
    Wait(1);
    EXPECT_EQ(Uploads().size(), uploads);
}

TEST_F(CloudSave, ADemandToUpdateAtStartUpIsTranslatedAndOutlastsTheLoadingScreen) {
    KeyValueStore::SetInt("reguid", 42);
    server.Say("/cloud/info", R"({"State":-12})");
    OnlineGame::Start();
    EXPECT_TRUE(server.Heard("regv2").empty());
    EXPECT_THAT(Sight::TextOf("ViewTiny_SyncForce/**/message"), HasSubstr("update"));
    pilot->Tap("ViewTiny_SyncForce/**/ok");
    pilot->Step(2);
    EXPECT_TRUE(pilot->HasQuit());
}

TEST_F(CloudSave, AnotherDevicesCopyBlocksPlayUntilItHasMovedHere) {
    Start();
    ResCFileInfo copy = CloudCopy(9);
    copy.IMEI = "unknow";
    Learn(copy);
    EXPECT_EQ(server.Heard("/cloud/chdevice").size(), 1u);
    EXPECT_FALSE(Sight::Find("ViewTiny_Common") || Sight::Find("ViewTiny_SyncForce") || ViewMask::IsLock());

    copy.IMEI = "elsewhere";
    Learn(copy);
    UploadMain();
    EXPECT_THAT(outcomes, ElementsAre(UpState::NotSameIMEI));

    // A failure is explained, and then the warning is back.
    pilot->Tap("ViewTiny_SyncForce/**/ok");
    Wait(1);
    EXPECT_FALSE(ViewMask::IsLock());
    pilot->Run("await ViewTiny_Common 1\nback\nawait ViewTiny_SyncForce 2");

    server.Say("/cloud/chdevice", ToJsonText(copy));
    pilot->Tap("ViewTiny_SyncForce/**/ok");
    Wait(1);
    EXPECT_TRUE(IsOnDisk(kCloudGold));
    EXPECT_THAT(Sight::TextOf("ViewTiny_SyncForce/**/message"), HasSubstr("restart"));
    pilot->Run("tap ViewTiny_SyncForce/**/ok");
    pilot->Step(2);
    EXPECT_TRUE(pilot->HasQuit());
}

// A device whose account has moved to another was paid for an order, which the copy of the device change
// lacks: its goods go into that copy, once, in the save that adopts it, which goes up at the next start. Its
// other play that never went up (the gold here) is the copy's, as the change gives it.
TEST_F(CloudSave, TheDeviceChangeKeepsTheOrdersPaidForHereThatTheCopyLacks) {
    Start();
    ResCFileInfo copy = CloudCopy(9);
    copy.IMEI = "elsewhere";
    const int jewels = UserInfo::UserData().Jewel();
    ASSERT_EQ(FaHuoXiTong::GivePayResultNow("jewel_6_ol", "NV-paid-here"), FaHuoXiTong::Outcome::Granted);
    const int pack = UserInfo::UserData().Jewel() - jewels;
    ASSERT_GT(pack, 0);
    Wait(1);
    Learn(copy);
    ASSERT_TRUE(Sight::Find("ViewTiny_SyncForce"));

    server.Say("/cloud/chdevice", ToJsonText(copy));
    pilot->Tap("ViewTiny_SyncForce/**/ok");
    Wait(1);
    EXPECT_EQ(UserInfo::UserData().Gold(), kCloudGold);
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + pack);
    EXPECT_THAT(UserInfo::UserData().m_listDeliveredOrders, ElementsAre("NV-paid-here"));
    EXPECT_TRUE(IsOnDisk(kCloudGold));
    EXPECT_EQ(LocalFile::Ver(), copy.Ver + 1) << "so that it goes up at the next start";

    // A copy that holds the order gets nothing more.
    copy.Dic["main"] = UserInfo::Instance().GetFileData(FileCType::Main);
    copy.Ver += 1;
    copy.IMEI = "elsewhere again";
    Learn(copy);
    server.Say("/cloud/chdevice", ToJsonText(copy));
    pilot->Run("await ViewTiny_SyncForce/**/ok 2\ntap ViewTiny_SyncForce/**/ok\nwait 1");
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + pack);
    EXPECT_EQ(LocalFile::Ver(), copy.Ver);
}

// The device change comes in the run that bought an order here, after the start had read the server's list of
// the player's delivered orders (an upload refused because another device took the account back): the copy
// is given the order as the server recorded its sale, an offer's jewels and the recharge gift it counts
// toward, and not as this game's tables of now sell its product. A second look that gets no answer still
// moves the copy here, with the order as the list that the run read gives it.
TEST_F(CloudSave, TheDeviceChangeGivesAnOrderPaidForHereAsTheServerRecordedItsSale) {
    constexpr int kOfferJewels = 75;
    constexpr int kTablePack = 60;
    const struct {
        const char* what;
        const char* listedSince;  // the orders of the server's list by the device change; null: no answer
        int jewels;
        int recharged;
    } cases[] = {
        {"the server lists it by then",
         R"(,"Orders":[{"OrderID":"NV-paid-here","ProductID":"jewel_6_ol","Fen":1200,"FullGift":1,)"
         R"("Goods":[{"m_iRewardType":2,"m_iCount":75,"m_strItemId":"Ie_jewel_01"}]}]})",
         kOfferJewels, 12},
        {"the server holds it paid, its delivery not told yet",
         R"(,"Paid":[{"OrderID":"NV-paid-here","ProductID":"jewel_6_ol","Fen":1200,"FullGift":1,)"
         R"("Goods":[{"m_iRewardType":2,"m_iCount":75,"m_strItemId":"Ie_jewel_01"}]}]})",
         kOfferJewels, 12},
        {"no answer", nullptr, kTablePack, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.Say("/cloud/info", R"({"State":-1})");
        Start();
        UserInfo& user = UserInfo::Instance();
        user.IsFullGiftHeard = true;
        user.m_FullGift = std::make_shared<FullGift>(
            FullGift{.startTime = "2027-01-01 00:00:00", .endTime = "2027-12-31 23:59:59", .tag = 1});
        user.OpenFullGift(true);
        user.ClearFullGiftData();
        ResCFileInfo copy = CloudCopy(9);
        copy.IMEI = "elsewhere";
        const int jewels = UserInfo::UserData().Jewel();
        const SoldOrder sold{.yuan = 12,
                             .goods = std::vector<RewardItem>{{.m_eRewardType = RewardType::jewel,
                                                               .m_iCount = kOfferJewels,
                                                               .m_strItemId = "Ie_jewel_01"}},
                             .gift = 1};
        ASSERT_EQ(FaHuoXiTong::GivePayResultNow("jewel_6_ol", "NV-paid-here", sold),
                  FaHuoXiTong::Outcome::Granted);
        ASSERT_EQ(UserInfo::UserData().Jewel(), jewels + kOfferJewels);
        Wait(1);
        Learn(copy);
        ASSERT_TRUE(Sight::Find("ViewTiny_SyncForce"));

        std::string listed;
        if (c.listedSince) {
            listed = ToJsonText(copy);
            listed.pop_back();
            listed += c.listedSince;
        }
        server.Say("/cloud/info", listed);
        server.Say("/cloud/chdevice", ToJsonText(copy));
        pilot->Tap("ViewTiny_SyncForce/**/ok");
        Wait(1);
        EXPECT_EQ(UserInfo::UserData().Gold(), kCloudGold);
        EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + c.jewels);
        EXPECT_EQ(user.RechargeAmount(), c.recharged);
        EXPECT_THAT(UserInfo::UserData().m_listDeliveredOrders, ElementsAre("NV-paid-here"));
        EXPECT_FALSE(ViewMask::IsLock());
    }
}

// What the main part on the disk holds of one order: its jewels and whether it records the order.
struct OrderOnDisk {
    int jewels = -1;
    bool recorded = false;
    bool held = false;  // the uploads' hold, beside it

    static OrderOnDisk Now(const std::string& order) {
        OrderOnDisk seen;
        seen.held = Files::Exists(SaveFile::PathOf(SaveFile::kCompareFirst));
        const std::optional<std::string> main = Files::Read(SaveFile::PathOf(SaveFile::kMain));
        const std::optional<std::string> plain = main ? DataProtect::DecryptTextStr(*main) : std::nullopt;
        if (!plain) return seen;
        SaveData_UserInfo record;
        record.DataSetFromJson(JSONObject(*plain));
        seen.jewels = record.Jewel();
        seen.recorded = std::ranges::count(record.m_listDeliveredOrders, order) > 0;
        return seen;
    }
};

// A paid order went up with the cloud copy, and then the main part was damaged and an older generation, which
// lacks it, loaded: whichever copy the player keeps holds the order, once. Keeping this device's copy grants
// it in a save of its own, which the upload then carries; and a kill at any moment leaves on the disk either
// the old save beside the hold (the next start asks again) or the order with its jewels, never one without
// the other.
TEST_F(CloudSave, KeepingThisDevicesCopyKeepsTheOrderThatTheCloudCopyDelivered) {
    const int jewels = ConflictOverAnOrderInTheCloudOnly();
    ASSERT_FALSE(HasFailure());
    const int pack = cloudPack;
    ResCFileInfo copy = cloudCopy;

    std::mutex mutex;
    std::vector<OrderOnDisk> left;
    const auto look = [&] {
        const OrderOnDisk seen = OrderOnDisk::Now("NV-in-the-cloud");
        const std::lock_guard lock(mutex);
        left.push_back(seen);
    };
    SaveFile::SetBeforeEachChange(look);
    pilot->Tap("keepLocal");
    for (int frame = 0; frame < 120; ++frame) {
        look();
        Step();
    }
    SaveFile::SetBeforeEachChange({});
    look();

    for (std::size_t moment = 0; moment < left.size(); ++moment) {
        const OrderOnDisk& seen = left[moment];
        EXPECT_EQ(seen.recorded, seen.jewels == jewels + pack) << "killed at moment " << moment;
        EXPECT_TRUE(seen.recorded || seen.held) << "killed at moment " << moment;
    }
    EXPECT_TRUE(left.back().recorded);
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + pack);
    EXPECT_THAT(UserInfo::UserData().m_listDeliveredOrders, ElementsAre("NV-in-the-cloud"));
    const std::vector<ReqUploadFile> uploads = Uploads();
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.back().Style, 4);
    EXPECT_THAT(*uploads.back().Dic.Find("main"), HasSubstr("NV-in-the-cloud"));

    // Asked again, the copy that holds the order gives nothing more.
    SaveFile::HoldUploads(SaveFile::kMain);
    copy.Exp += 1000;
    Learn(copy);
    pilot->Run("tap keepLocal\nwait 2");
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + pack);
    EXPECT_EQ(UserInfo::UserData().m_listDeliveredOrders.size(), 1u);
}

// The order that the cloud copy delivered was sold under an offer that has changed since: the server kept its
// sale, and this device's copy, kept, is given that, and counts what was paid toward the recharge gift.
TEST_F(CloudSave, KeepingThisDevicesCopyGivesTheOrderAsTheServerKeptItsSale) {
    const int jewels = ConflictOverAnOrderInTheCloudOnly(
        R"(,"Fen":1200,"FullGift":1,"Goods":[{"m_iRewardType":2,"m_iCount":75,"m_strItemId":"Ie_jewel_01"}])");
    ASSERT_FALSE(HasFailure());
    UserInfo& user = UserInfo::Instance();
    user.IsFullGiftHeard = true;
    user.m_FullGift = std::make_shared<FullGift>(
        FullGift{.startTime = "2027-01-01 00:00:00", .endTime = "2027-12-31 23:59:59", .tag = 1});
    user.OpenFullGift(true);
    user.ClearFullGiftData();
    pilot->Run("tap keepLocal\nwait 2");
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + 75) << "not the pack's " << cloudPack << " of now";
    EXPECT_EQ(user.RechargeAmount(), 12);
    EXPECT_THAT(UserInfo::UserData().m_listDeliveredOrders, ElementsAre("NV-in-the-cloud"));
}

// The copy counts a restored order toward the run of the recharge gift that the server recorded its sale in,
// as the buyer did, or toward none: bought before the gift began, or under its earlier tag, it counts nothing
// in the run that holds now.
TEST_F(CloudSave, ARestoredOrderCountsTowardTheGiftItWasSoldInOrNone) {
    const struct {
        const char* sold;
        int total;
    } cases[] = {
        {R"(,"Fen":6000,"FullGift":1)", 60},
        {R"(,"Fen":6000)", 0},
        {R"(,"Fen":6000,"FullGift":0)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sold);
        server.Say("/cloud/info", R"({"State":-1})");  // a player of its own, whose cloud holds nothing yet
        ConflictOverAnOrderInTheCloudOnly(c.sold);
        ASSERT_FALSE(HasFailure());
        UserInfo& user = UserInfo::Instance();
        user.IsFullGiftHeard = true;
        user.m_FullGift = std::make_shared<FullGift>(
            FullGift{.startTime = "2027-01-01 00:00:00", .endTime = "2027-12-31 23:59:59", .tag = 1});
        user.OpenFullGift(true);
        user.ClearFullGiftData();
        pilot->Run("tap keepLocal\nwait 2");
        EXPECT_THAT(UserInfo::UserData().m_listDeliveredOrders, ElementsAre("NV-in-the-cloud"));
        EXPECT_EQ(user.RechargeAmount(), c.total);
    }
}

// The same order, kept with this device's copy, when the upload reads the files (as at a start, before any
// save went up from memory) and when the disk refuses the save that grants it: what goes up over the cloud
// copy, which holds the order, is read only once that save is on the disk, and a save that did not reach it
// leaves the hold beside the old save, so that nothing without the order replaces the copy.
TEST_F(CloudSave, KeepingThisDevicesCopySendsNothingUpBeforeTheRestoredOrderIsOnTheDisk) {
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "a full disk" : "the upload reads the files");
        ConflictOverAnOrderInTheCloudOnly();
        ASSERT_FALSE(HasFailure());
        const std::size_t before = Uploads().size();
        CloudFile::UpFrom = UploadFrom::Storage;

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        if (fullDisk) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit full{2, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
        }
        pilot->Tap("keepLocal");
        Wait(2);
        setrlimit(RLIMIT_FSIZE, &usual);

        const std::vector<ReqUploadFile> uploads = Uploads();
        for (std::size_t upload = before; upload < uploads.size(); ++upload) {
            EXPECT_THAT(*uploads[upload].Dic.Find("main"), HasSubstr("NV-in-the-cloud"))
                << "upload " << upload;
        }
        const OrderOnDisk left = OrderOnDisk::Now("NV-in-the-cloud");
        if (fullDisk) {
            EXPECT_FALSE(left.recorded);
            EXPECT_TRUE(left.held) << "the next start asks again";
            EXPECT_TRUE(SaveFile::AreUploadsHeld());
        } else {
            EXPECT_TRUE(left.recorded);
            EXPECT_GT(uploads.size(), before) << "the copy kept goes up";
        }
        pilot.reset();
    }
}

// The mirror: an order delivered here after the cloud copy went up, and the player keeps the cloud copy. Its
// goods go into the copy in the save that adopts it, which stands one version past the copy so that it goes
// up.
TEST_F(CloudSave, KeepingTheCloudCopyKeepsTheOrderDeliveredHere) {
    Start();
    LocalFile::SetBindState(1);
    ResCFileInfo copy = CloudCopy(UserInfo::UserData().Level());
    copy.Exp = UserInfo::UserData().Exp() + 1000;
    const int jewels = UserInfo::UserData().Jewel();
    ASSERT_EQ(FaHuoXiTong::GivePayResultNow("jewel_6_ol", "NV-paid-here"), FaHuoXiTong::Outcome::Granted);
    const int pack = UserInfo::UserData().Jewel() - jewels;
    Wait(1);
    Learn(copy);
    ASSERT_TRUE(Sight::Find("ViewTiny_SyncConflict"));
    pilot->Run("tap keepCloud\nwait 3");
    EXPECT_EQ(UserInfo::UserData().Gold(), kCloudGold);
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + pack);
    EXPECT_THAT(UserInfo::UserData().m_listDeliveredOrders, ElementsAre("NV-paid-here"));
    EXPECT_TRUE(IsOnDisk(kCloudGold));
    EXPECT_TRUE(OrderOnDisk::Now("NV-paid-here").recorded);
    EXPECT_EQ(LocalFile::Ver(), copy.Ver + 1) << "so that it goes up";
}

// A game was killed once it had delivered an order, before it told the server: at the next start the
// server holds the order as paid and not yet delivered. Keeping the cloud copy, which lacks it, gives it
// into the copy as the server recorded its sale, not as the tables of now sell its product.
TEST_F(CloudSave, KeepingTheCloudCopyGivesAnOrderDeliveredHereAsTheServerRecordedItsSale) {
    Start();
    LocalFile::SetBindState(1);
    ResCFileInfo copy = CloudCopy(UserInfo::UserData().Level());
    copy.Exp = UserInfo::UserData().Exp() + 1000;
    const int jewels = UserInfo::UserData().Jewel();
    constexpr int kOfferJewels = 75;
    const SoldOrder sold{.yuan = 12,
                         .goods = std::vector<RewardItem>{{.m_eRewardType = RewardType::jewel,
                                                           .m_iCount = kOfferJewels,
                                                           .m_strItemId = "Ie_jewel_01"}},
                         .gift = 1};
    ASSERT_EQ(FaHuoXiTong::GivePayResultNow("jewel_6_ol", "NV-paid-here", sold),
              FaHuoXiTong::Outcome::Granted);
    Wait(1);
    std::string told = ToJsonText(copy);
    told.pop_back();
    told += R"(,"Paid":[{"OrderID":"NV-paid-here","ProductID":"jewel_6_ol","Fen":1200,"FullGift":1,)"
            R"("Goods":[{"m_iRewardType":2,"m_iCount":75,"m_strItemId":"Ie_jewel_01"}]}]})";
    server.Say("/cloud/info", told);
    DoFile::IsCanShowConflictUI = true;
    CloudFile::GetCFileInfo();
    Wait(0.5f);
    ASSERT_TRUE(Sight::Find("ViewTiny_SyncConflict"));
    pilot->Run("tap keepCloud\nwait 3");
    EXPECT_EQ(UserInfo::UserData().Gold(), kCloudGold);
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kOfferJewels) << "not the table's pack of now";
    EXPECT_THAT(UserInfo::UserData().m_listDeliveredOrders, ElementsAre("NV-paid-here"));
    EXPECT_TRUE(OrderOnDisk::Now("NV-paid-here").recorded);
}

// What a kill would leave of one order at each change to the folder, and in the frames between, while
// `frames` run: the main part's jewels and whether it records the order.
std::vector<OrderOnDisk> WatchTheDisk(const std::string& order, const std::function<void()>& run) {
    std::mutex mutex;
    std::vector<OrderOnDisk> left;
    SaveFile::SetBeforeEachChange([&] {
        const OrderOnDisk seen = OrderOnDisk::Now(order);
        const std::lock_guard lock(mutex);
        left.push_back(seen);
    });
    run();
    SaveFile::SetBeforeEachChange({});
    left.push_back(OrderOnDisk::Now(order));
    return left;
}

constexpr int kPack = 60;  // the jewels of jewel_6_ol

// A second copy of the player (a folder copied to another device, a backup put back) that never had an order,
// which the server holds as delivered to the player: the start grants it, once, whatever the comparison
// finds, in a save that records it with its jewels; the upload that follows carries it, unless the comparison
// left a conflict, whose copy may hold more. A kill at any moment leaves the order with its jewels or
// neither.
TEST_F(CloudSave, AnOrderThatTheServerDeliveredAndTheSaveLacksIsGrantedOnceAtTheStart) {
    const struct {
        const char* what;
        int64_t cloudVersion;  // the device's is 10
        FileTransfState state;
        bool goesUp;
    } cases[] = {
        {"the same version", 10, FileTransfState::CanUp, true},
        {"an older cloud copy", 9, FileTransfState::CanUp, true},
        {"a newer cloud copy, unbound", 11, FileTransfState::GetInfoDone, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const std::string order = fmt::format("NV-elsewhere-{}", each.cloudVersion);  // the folder stays
        Start();
        LocalFile::SetVer(10);
        const int jewels = UserInfo::UserData().Jewel();
        const std::size_t before = Uploads().size();
        ResCFileInfo copy{.State = CFileState::Ok, .Ver = each.cloudVersion, .IMEI = {}, .Dic = {}};
        const std::vector<OrderOnDisk> left = WatchTheDisk(order, [&] { Learn(copy, order); });

        for (std::size_t moment = 0; moment < left.size(); ++moment) {
            EXPECT_EQ(left[moment].recorded, left[moment].jewels == jewels + kPack) << "killed at " << moment;
        }
        EXPECT_TRUE(left.back().recorded);
        EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kPack);
        EXPECT_EQ(std::ranges::count(UserInfo::UserData().m_listDeliveredOrders, order), 1);
        EXPECT_EQ(DoFile::TransState(), each.state);
        const std::vector<ReqUploadFile> uploads = Uploads();
        const bool wentUp =
            uploads.size() > before && uploads.back().Dic.Find("main")->find(order) != std::string::npos;
        EXPECT_EQ(wentUp, each.goesUp);

        // Told again, the save that holds it gets nothing more.
        Learn(copy, order);
        EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kPack);
        EXPECT_EQ(std::ranges::count(UserInfo::UserData().m_listDeliveredOrders, order), 1);
        pilot.reset();
    }
}

// The other copy bought while this one played: the answer to this copy's upload, which went up without the
// order, lists it, and the order is granted and goes up again, once; a kill at any moment leaves the order
// with its jewels or neither.
TEST_F(CloudSave, AnUploadThatLacksAnOrderThatTheServerDeliveredGrantsItAndGoesUpAgain) {
    Start();
    LocalFile::SetVer(10);
    Learn({.State = CFileState::Ok, .Ver = 10, .IMEI = {}, .Dic = {}});
    const int jewels = UserInfo::UserData().Jewel();
    server.Say("/cloud/upload",
               R"({"State":1,"Orders":[{"OrderID":"NV-elsewhere","ProductID":"jewel_6_ol"}]})");
    const std::vector<OrderOnDisk> left = WatchTheDisk("NV-elsewhere", [&] {
        UserInfo::SaveNow("FightingEnd");
        Wait(2);
    });
    for (std::size_t moment = 0; moment < left.size(); ++moment) {
        EXPECT_EQ(left[moment].recorded, left[moment].jewels == jewels + kPack) << "killed at " << moment;
    }
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kPack);
    const std::vector<ReqUploadFile> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_THAT(*uploads[0].Dic.Find("main"), testing::Not(HasSubstr("NV-elsewhere")));
    EXPECT_THAT(*uploads[1].Dic.Find("main"), HasSubstr("NV-elsewhere"));
    EXPECT_TRUE(OrderOnDisk::Now("NV-elsewhere").recorded);

    UserInfo::SaveNow("FightingEnd");
    Wait(2);
    EXPECT_EQ(Uploads().size(), 3u);
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kPack);
}

// The copy that bought lost its main part and has only the cloud copy, which a copy without the order went
// up over: only the server still knows of the order. Whichever copy the player keeps holds it, once, and a
// kill at any moment leaves it with its jewels or the old save beside the hold, whose next start asks again.
TEST_F(CloudSave, AnOrderThatOnlyTheServerHoldsIsInTheCopyKeptEitherWay) {
    for (const char* choice : {"keepCloud", "keepLocal"}) {
        SCOPED_TRACE(choice);
        const std::string order = fmt::format("NV-elsewhere-{}", choice);  // the folder stays
        Start();
        const int jewels = UserInfo::UserData().Jewel();
        ResCFileInfo copy = CloudCopy(UserInfo::UserData().Level());
        copy.Exp = UserInfo::UserData().Exp() + 1000;
        copy.Ver = 3;
        SaveFile::HoldUploads(SaveFile::kMain);
        Learn(copy, order);
        ASSERT_TRUE(Sight::Find("ViewTiny_SyncConflict"));
        EXPECT_EQ(UserInfo::UserData().Jewel(), jewels) << "the choice grants it";

        const std::vector<OrderOnDisk> left = WatchTheDisk(order, [&] {
            pilot->Tap(choice);
            for (int frame = 0; frame < 180; ++frame) Step();
        });
        for (std::size_t moment = 0; moment < left.size(); ++moment) {
            EXPECT_EQ(left[moment].recorded, left[moment].jewels == jewels + kPack) << "killed at " << moment;
            EXPECT_TRUE(left[moment].recorded || left[moment].held) << "killed at " << moment;
        }
        EXPECT_TRUE(left.back().recorded);
        EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kPack);
        EXPECT_EQ(std::ranges::count(UserInfo::UserData().m_listDeliveredOrders, order), 1);
        EXPECT_FALSE(SaveFile::AreUploadsHeld());
        pilot.reset();
    }
}

// A player who has bought for years: once the server lists the orders as delivered (in the order that it was
// told of each), the save keeps the ids of the newest alone, and marks the one of the list up to which it
// holds them all. None that it forgot is granted again: not when the server lists them again, nor when one
// comes again to be delivered, nor when the account's copy that forgot them takes the place of a save that
// still names them; and an order of the list that the save lacks is granted, once.
TEST_F(CloudSave, AHeavyBuyersSaveKeepsItsNewestOrdersAloneAndGrantsNoneTwice) {
    Start();
    LocalFile::SetVer(10);
    constexpr int kOrders = 300;
    SaveData_UserInfo& data = UserInfo::UserData();
    ResCFileInfo copy{.State = CFileState::Ok, .Ver = 10, .IMEI = {}, .Dic = {}};
    for (int i = 0; i < kOrders; ++i) {
        const std::string id = fmt::format("NV-{:04}", i);
        data.m_listDeliveredOrders.push_back(id);
        data.m_listDeliveredProducts.emplace_back(id, "jewel_6_ol");
        copy.Orders.push_back({.OrderID = id, .ProductID = "jewel_6_ol"});
    }
    copy.Orders.push_back({.OrderID = "NV-elsewhere", .ProductID = "jewel_6_ol"});
    UserInfo::SaveNow();
    Wait(1);
    const int jewels = data.Jewel();
    // The server's answer to an upload lists them too.
    ResUploadFile taken{};
    taken.State = CFileState::Ok;
    taken.Orders = copy.Orders;
    server.Say("/cloud/upload", ToJsonText(taken));

    Learn(copy);
    EXPECT_EQ(data.Jewel(), jewels + kPack) << "the one that it lacked";
    EXPECT_EQ(data.m_listDeliveredOrders.size(), DeliveredOrders::kKeptAfterTrim);
    EXPECT_EQ(data.m_listDeliveredOrders.front(), "NV-0201");
    EXPECT_EQ(data.m_listDeliveredOrders.back(), "NV-elsewhere");
    EXPECT_EQ(data.m_listDeliveredProducts.size(), DeliveredOrders::kKeptAfterTrim);
    EXPECT_EQ(data.m_strDeliveredThrough, "NV-0200");
    Wait(1);
    const std::string onTheDisk = LocalFile::GetSaveData("d_main.wtf").value();
    EXPECT_THAT(onTheDisk, HasSubstr("NV-0200"));
    EXPECT_THAT(onTheDisk, testing::Not(HasSubstr("NV-0005")));

    Learn(copy);
    EXPECT_EQ(FaHuoXiTong::GivePayResultNow("jewel_6_ol", "NV-0005"), FaHuoXiTong::Outcome::AlreadyGranted);
    EXPECT_EQ(data.Jewel(), jewels + kPack);

    // A list older than the mark, of a database put back from before it (or asked before another copy of the
    // player moved it): each order that it names came before the mark, and none is granted again.
    ResCFileInfo putBack = copy;
    putBack.Orders.resize(150);
    Learn(putBack);
    EXPECT_EQ(data.Jewel(), jewels + kPack) << "the orders forgotten are granted again";
    EXPECT_EQ(FaHuoXiTong::GivePayResultNow("jewel_6_ol", "NV-0005"), FaHuoXiTong::Outcome::AlreadyGranted);
    Learn(copy);

    // The account's copy is this trimmed one; the save of this device names every order still, as a copy of
    // before would. The device change keeps the copy's, and grants none of them again.
    ResCFileInfo account = copy;
    account.IMEI = "elsewhere";
    account.Dic["main"] = UserInfo::Instance().GetFileData(FileCType::Main);
    data.m_listDeliveredOrders.clear();
    data.m_listDeliveredProducts.clear();
    for (const DeliveredOrder& order : copy.Orders) {
        data.m_listDeliveredOrders.push_back(order.OrderID);
        data.m_listDeliveredProducts.emplace_back(order.OrderID, order.ProductID);
    }
    data.m_strDeliveredThrough.clear();
    UserInfo::SaveNow();
    Wait(1);
    Learn(account);
    ASSERT_TRUE(Sight::Find("ViewTiny_SyncForce"));
    server.Say("/cloud/chdevice", ToJsonText(account));
    pilot->Tap("ViewTiny_SyncForce/**/ok");
    Wait(1);
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kPack);
    EXPECT_EQ(UserInfo::UserData().m_strDeliveredThrough, "NV-0200");
    EXPECT_EQ(UserInfo::UserData().m_listDeliveredOrders.size(), DeliveredOrders::kKeptAfterTrim);
}

// The device change takes the account's copy, which lacks an order that the server delivered to another copy
// that was lost since: the order goes into the copy adopted, once, in its save.
TEST_F(CloudSave, TheDeviceChangeKeepsAnOrderThatOnlyTheServerHolds) {
    Start();
    const int jewels = UserInfo::UserData().Jewel();
    ResCFileInfo copy = CloudCopy(9);
    copy.IMEI = "elsewhere";
    Learn(copy, "NV-elsewhere");
    ASSERT_TRUE(Sight::Find("ViewTiny_SyncForce"));
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels) << "a device whose copy is elsewhere grants nothing yet";

    server.Say("/cloud/chdevice", ToJsonText(copy));
    pilot->Tap("ViewTiny_SyncForce/**/ok");
    Wait(1);
    EXPECT_EQ(UserInfo::UserData().Gold(), kCloudGold);
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels + kPack);
    EXPECT_THAT(UserInfo::UserData().m_listDeliveredOrders, ElementsAre("NV-elsewhere"));
    EXPECT_TRUE(OrderOnDisk::Now("NV-elsewhere").recorded);
    EXPECT_EQ(LocalFile::Ver(), copy.Ver + 1) << "so that it goes up at the next start";
}

// A damaged main part was set aside, so its file is missing until a save writes it, and the cloud copy holds
// more; the player keeps this device's copy, which has no order to restore. The choice reaches the cloud
// (an upload that replaces the copy, read from the files), and an upload that came to nothing goes again.
TEST_F(CloudSave, KeepingThisDevicesCopyOverADamagedPartReachesTheCloudAndIsTriedAgain) {
    for (const bool failsFirst : {false, true}) {
        SCOPED_TRACE(failsFirst ? "the first upload cut off" : "the server answering");
        Start();
        const int gold = UserInfo::UserData().Gold();
        ResCFileInfo copy = CloudCopy(UserInfo::UserData().Level());
        copy.Exp = UserInfo::UserData().Exp() + 1000;
        copy.Ver = 3;
        SaveFile::HoldUploads(SaveFile::kMain);
        std::filesystem::remove(SaveFile::PathOf(SaveFile::kMain));
        CloudFile::UpFrom = UploadFrom::Storage;
        Learn(copy);
        ASSERT_TRUE(Sight::Find("ViewTiny_SyncConflict"));
        const std::size_t before = Uploads().size();

        if (failsFirst) Misbehave(Manner::CutOff);
        pilot->Tap("keepLocal");
        Wait(2);
        if (failsFirst) {
            EXPECT_EQ(DoFile::TransState(), FileTransfState::Err);
            Misbehave(Manner::Answering);
            Wait(12);
        }
        const std::vector<ReqUploadFile> uploads = Uploads();
        ASSERT_EQ(uploads.size(), before + (failsFirst ? 2 : 1));
        EXPECT_EQ(uploads.back().Style, static_cast<int>(FileTransfState::UpingStrongly));
        EXPECT_THAT(*uploads.back().Dic.Find("main"), testing::Not(HasSubstr(std::to_string(kCloudGold))));
        EXPECT_EQ(uploads.back().Gold, gold);
        EXPECT_EQ(DoFile::TransState(), FileTransfState::CanUp);
        EXPECT_FALSE(SaveFile::AreUploadsHeld());
        pilot.reset();
    }
}

// The player keeps this device's copy over a damaged part while no server answers. At every moment of the
// disk, the hold on uploads is there (a start after a kill asks again) or the choice is noted in the
// preferences (it takes this device's copy to the cloud); and once an upload has taken it there, the note
// goes.
TEST_F(CloudSave, AChoiceOfThisDevicesCopyIsNotedBeforeTheHoldEndsUntilItReachesTheCloud) {
    Start();
    ResCFileInfo copy = CloudCopy(UserInfo::UserData().Level());
    copy.Exp = UserInfo::UserData().Exp() + 1000;
    copy.Ver = 3;
    SaveFile::HoldUploads(SaveFile::kMain);
    Learn(copy);
    ASSERT_TRUE(Sight::Find("ViewTiny_SyncConflict"));
    const auto noted = [] {
        const std::optional<std::string> preferences =
            Files::Read(Files::DataDirectory() / "preferences.json");
        return preferences && preferences->find("keptOverCloud") != std::string::npos;
    };
    std::mutex mutex;
    std::vector<std::pair<bool, bool>> left;  // held, noted
    SaveFile::SetBeforeEachChange([&] {
        const std::pair seen{Files::Exists(SaveFile::PathOf(SaveFile::kCompareFirst)), noted()};
        const std::lock_guard lock(mutex);
        left.push_back(seen);
    });
    Misbehave(Manner::CutOff);
    pilot->Tap("keepLocal");
    Wait(2);
    SaveFile::SetBeforeEachChange({});
    left.emplace_back(Files::Exists(SaveFile::PathOf(SaveFile::kCompareFirst)), noted());
    // A change of the disk is seen before it is made: the one that ends the hold sees the note there.
    ASSERT_GE(left.size(), 2u);
    for (std::size_t moment = 0; moment + 1 < left.size(); ++moment) {
        EXPECT_TRUE(left[moment].first || left[moment].second) << "killed at " << moment;
        if (left[moment].first && !left[moment + 1].first)
            EXPECT_TRUE(left[moment].second)
                << "the hold ends at " << moment << " before the choice is noted";
    }
    EXPECT_EQ(left.back(), std::pair(false, true));
    EXPECT_EQ(DoFile::TransState(), FileTransfState::Err);

    Misbehave(Manner::Answering);
    Wait(12);
    EXPECT_EQ(Uploads().back().Style, static_cast<int>(FileTransfState::UpingStrongly));
    EXPECT_EQ(DoFile::TransState(), FileTransfState::CanUp);
    DiskWriter::WaitForAll();
    EXPECT_FALSE(noted());
}

// Until the choice of this device's copy has reached the cloud, every upload carries it.
TEST_F(CloudSave, AnUploadAfterAFailedChoiceOfThisDevicesCopyStillReplacesTheCloudCopy) {
    Start();
    LocalFile::SetBindState(1);
    ResCFileInfo copy = CloudCopy(UserInfo::UserData().Level());
    copy.Exp = UserInfo::UserData().Exp() + 1000;
    Learn(copy);
    ASSERT_TRUE(Sight::Find("ViewTiny_SyncConflict"));
    Misbehave(Manner::CutOff);
    pilot->Tap("keepLocal");
    Wait(2);
    Misbehave(Manner::Answering);
    UserInfo::SaveNow("FightingEnd");
    Wait(2);
    std::vector<ReqUploadFile> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads.back().Style, static_cast<int>(FileTransfState::UpingStrongly));

    UserInfo::SaveNow("FightingEnd");
    Wait(2);
    uploads = Uploads();
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads.back().Style, static_cast<int>(FileTransfState::Uping)) << "once it has gone up";
}

// The player took over another account's copy (the sync from a phone number) while an answer about the
// account left behind was on its way: the orders that it names are that account's, and none goes into the
// save of the one played now, whether it came with an upload or with the copy's information.
TEST_F(CloudSave, TheOrdersOfAnAccountLeftBehindAreNotGrantedToTheOneTakenOver) {
    for (const bool upload : {true, false}) {
        SCOPED_TRACE(upload ? "an upload's answer" : "the copy's information");
        const std::string order = fmt::format("NV-left-behind-{}", upload);  // the folder stays
        Start();
        LocalFile::SetVer(10);
        Learn({.State = CFileState::Ok, .Ver = 10, .IMEI = {}, .Dic = {}});
        const int jewels = UserInfo::UserData().Jewel();
        const std::string orders =
            fmt::format(R"("Orders":[{{"OrderID":"{}","ProductID":"jewel_6_ol"}}])", order);
        server.Say("/cloud/upload", fmt::format(R"({{"State":1,{}}})", orders));
        server.Say("/cloud/info", fmt::format(R"({{"State":1,"Ver":10,{}}})", orders));
        Misbehave(Manner::Silent);
        if (upload) {
            UserInfo::SaveNow("FightingEnd");
        } else {
            CloudFile::GetCFileInfo();
        }
        Wait(0.2f);
        Regist::SetUID(43);
        UserInfo::SetData().SetIPlayerID(43);
        Misbehave(Manner::Answering);
        Wait(2);
        EXPECT_EQ(UserInfo::UserData().Jewel(), jewels);
        EXPECT_EQ(std::ranges::count(UserInfo::UserData().m_listDeliveredOrders, order), 0);
        EXPECT_FALSE(OrderOnDisk::Now(order).recorded);
        server.Say("/cloud/upload", R"({"State":1})");
        Regist::SetUID(42);
        pilot.reset();
    }
}

}  // namespace
}  // namespace nv
