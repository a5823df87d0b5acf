#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "game/net/CloudRecords.h"
#include "game/net/CloudTask.h"

namespace nv {

class Texture;
struct ThirdUser;

enum class ForceUpdate { Null, Not, Yes };  // Null until the server has answered in this run
enum class UploadFrom { Storage = 1, Memory };

// The level, experience and balances of the local save.
struct SaveSummary {
    int Exp = 0;
    int Lv = 0;
    int Gold = 0;
    int Jewel = 0;

    // From the live record, or from the file as start-up read it.
    static SaveSummary Local();
};

// The client of the cloud-save server: asks what it holds, checks that this device may upload, sends
// the save, and takes the cloud copy over when the player wants that. DoFile decides when to upload.
class CloudFile : public Component {
public:
    static constexpr float TimeOut = 5;  // seconds of real time

    static inline ForceUpdate EForceUpdate = ForceUpdate::Null;
    static inline UploadFrom UpFrom = UploadFrom::Storage;
    static inline bool IsChangeQuietly = false;  // the device change under way shows nothing

    // The last usable answer about the cloud copy.
    static const std::optional<ResCFileInfo>& CFileInfo() { return s_info; }

    static void Connect(CloudTask task);

    // ---- The cloud copy and its device (CloudFile_Device.cpp)

    static void GetCFileInfo();
    // Asks again for what was refused for want of an id.
    static void OnRegistered();
    static void NeedUpdateApk();
    static void WarningMutilDevices();
    // Moves the copy of another account to this device.
    static void ChangeImei(int anotheruid, Action act);
    // Tells the player if it is.
    static bool IsImeiEmpty();

    // ---- Uploading. The callback always gets one answer; a FileErrorCode comes as its number.

    static void UploadAllFile(int transtate, Callback<CFileState> callback);
    static void UploadMainFile(int transtate, Callback<CFileState> callback);
    // The server refused an upload for its size (FileErrorCode::TooLarge): the player is told so, once a run
    // unless `everyTime` (for what the player asked for), and the save stays as it is on this device.
    static void TellSaveTooLarge(bool everyTime = false);

    // ---- Keeping the cloud copy

    static void ReStart_Conflict();
    // Keeps this device's save over the cloud copy: the conflict window's other choice.
    static void KeepLocalCopy();
    // Closes the settings and shows the reload screen.
    static void _ReStart();
    // Takes the server's list of the orders delivered to `player`, and grants each that the live save lacks,
    // in a save that goes up when `uploads` is set. A list of another player than the one played now (an
    // answer about an account that this device left meanwhile) is dropped.
    static void KeepDeliveredOrders(int player, std::vector<DeliveredOrder> orders, bool uploads);
    // Asks the server, while the game runs, which orders it holds as delivered to the player, and keeps them
    // so (KeepDeliveredOrders): a pack sold once that another copy of the player bought is then granted and
    // marked bought here. Nothing else of the answer is read; without an id or an answer nothing changes.
    // `then` runs once the answer is kept, or when there is none. Without `grants` the list is only read
    // again, and nothing is granted or saved: for a save that a copy is about to take the place of.
    static void AskDeliveredOrders(Action then = {}, bool grants = true);
    // The orders that the server's last answer listed as delivered to the player played now.
    static const std::vector<DeliveredOrder>& DeliveredToThisPlayer();
    // The orders that the server's last look at the copy listed as paid for by the player played now and
    // not yet told as delivered: a save that a kill left before its game told the server holds them.
    static const std::vector<DeliveredOrder>& PaidByThisPlayer();

    // ---- Binding to a phone number and syncing from one (CloudFile_Account.cpp). Neither reads the account.

    // Binds PhonePlugin::m_PhoneNumToServer to this player. One binding at a time.
    static void Bind(const ThirdUser& thridUser);
    static void _Bind(std::string strContent);
    // Asks for the copy bound to PhonePlugin::m_SyncServerPhoneNum.
    static void Sync(const ThirdUser& user);
    static void _Sync(std::string strContent);
    static void _PhoneBindSuccess();
    static void _DoBindSuc();
    static bool IsBinding() { return s_bBinding; }

    // ---- The head picture of a social account (CloudFile_Account.cpp)

    static std::string IconPath();
    static void LoadIcon();
    static Routine loadIcon();
    // Gives the stored picture, or nothing.
    static Routine _LoadIcon(Callback<std::shared_ptr<Texture>> act);
    static void RechargeSetData();

    // ---- Feedback (CloudFile_Feedback.cpp)

    // Sends it unless the player has no id yet. On State 1 the feedback form closes. `answered` gets the
    // State, or nothing when no reply could be read; it is always called, once.
    static void _SendFeedBack(const ReqFeedBack& reqFeedBack, Callback<std::optional<int>> answered = {});

private:
    void OnStart() override;

    static Routine AskWhenSaveIsRead();
    static void OnInfo(const std::string& reply);
    static void DoGetFile(ResCFileInfo info);
    static bool CompareIMEI();
    static void ChangeDevice();
    static void OnDeviceChanged(const ResChDevice& answer);
    static void ReStart_ChangeDevice(const SaveParts& dic);
    // The copy of a device change, which keeps the orders delivered here that the copy lacks.
    static void AdoptOnThisDevice(const SaveParts& dic);
    // False when its save was not handed to the disk.
    static bool AdoptCloudCopy(const SaveParts& dic, int64_t version, bool keepsOrdersPaidHere);
    // `keepsOrdersPaidHere`: the copy is the same account's, chosen in the conflict window.
    static Routine KeepCloudCopy(SaveParts dic, int64_t version, bool endsTheHold = false,
                                 bool keepsOrdersPaidHere = false);
    static void OnBindAnswer(CFileState state);
    static void OnSyncAnswer(const ResSync& answer);
    static void TakeOver(const ResSync& answer);

    static inline std::optional<ResCFileInfo> s_info;
    static inline std::vector<DeliveredOrder> s_delivered;
    static inline std::vector<DeliveredOrder> s_paid;  // of the same answer: paid, not yet told as delivered
    static inline int s_deliveredTo = 0;
    static inline bool s_askedWithoutId = false;
    static inline bool s_bBinding = false;
    static inline bool s_bToldTooLarge = false;  // this run
};

}  // namespace nv
