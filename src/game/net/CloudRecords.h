// What the cloud-save client and its server say to each other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/io/JsonRecord.h"
#include "game/rewards/RewardItemConfig.h"

namespace nv {

// The parts of a save as plain JSON texts, under "main", "sub", "aqua", "set" and "achv".
using SaveParts = OrderedMap<std::string, std::string>;

// The State of a reply. An upload's caller also gets the two transport failures in this form.
enum class CFileState {
    Ok = 1,
    FileNotExist = -1,
    Empty = -2,
    HadBinded = -3,
    UnMarsh = -4,
    InsertErr = -5,
    NotExistUser = -6,
    AnotherUser = -7,
    FileJsErr = -8,
    NotNeedSync = -9,
    NeedUpload = -10,
    Conflict = -11,
    NeedForceUpdate = -12,
    OldVersion = -14,
    NotSameImei = -16,
};

struct ReqCommon {
    int UID = 0;
    JSON_FIELDS(UID)
};

struct ReqCFileInfo : ReqCommon {
    int Exp = 0;
    int64_t Ver = 0;
    int Apk = 0;
    JSON_FIELDS_AND_BASE(ReqCommon, Exp, Ver, Apk)
};

struct ReqUser {
    int UID = 0;
    std::string Plat = "tbid";
    std::string Acct;  // a phone number
    std::optional<std::string> Phone;
    int Apk = 0;
    JSON_FIELDS(UID, Plat, Acct, Phone, Apk)
};

struct ReqBind : ReqUser {
    std::string IMEI;
    JSON_FIELDS_AND_BASE(ReqUser, IMEI)
};

struct ReqSync : ReqUser {
    int64_t Ver = 0;
    JSON_FIELDS_AND_BASE(ReqUser, Ver)
};

struct ReqChDevice {
    int64_t UID = 0;
    std::string IMEI;
    JSON_FIELDS(UID, IMEI)
};

struct ReqUploadFile {
    int UID = 0;
    int64_t Ver = 0;
    int Style = 0;  // the FileTransfState that started it
    int Exp = 0;
    int Lv = 0;
    int Gold = 0;
    int Jewel = 0;
    int Chan = 0;
    int Apk = 0;
    std::string IMEI;
    SaveParts Dic;
    JSON_FIELDS(UID, Ver, Style, Exp, Lv, Gold, Jewel, Chan, Apk, IMEI, Dic)
};

struct ResCommon {
    CFileState State{};
    JSON_FIELDS(State)
};

// An order that the server holds as paid for by this player and delivered, with its product, the price paid
// in fen, and the goods that it sold where the server kept them (a jewel pack's jewels under the offer of the
// moment, a pack of the gift store's items). A server of an earlier version, or an order paid before, tells
// neither, and the product's rules give the goods.
struct DeliveredOrder {
    std::string OrderID;
    std::string ProductID;
    int Fen = 0;
    std::optional<std::vector<RewardItemConfig>> Goods;
    std::optional<int> FullGift;  // the tag of the recharge gift's run that its approval fell in
    JSON_FIELDS(OrderID, ProductID, Fen, Goods, FullGift)
};

// An accepted upload also lists the orders delivered to the player.
struct ResUploadFile : ResCommon {
    std::vector<DeliveredOrder> Orders;
    JSON_FIELDS_AND_BASE(ResCommon, Orders)
};

// The cloud copy. IMEI is the device it is bound to, if any.
struct ResCFileInfo {
    CFileState State{};
    int Exp = 0;
    int Lv = 0;
    int Gold = 0;
    int Jewel = 0;
    int64_t Ver = 0;
    std::string IMEI;
    SaveParts Dic;
    std::vector<DeliveredOrder> Orders;  // delivered to the player, in whichever copy
    std::vector<DeliveredOrder> Paid;    // paid for, and not yet told as delivered by any copy
    JSON_FIELDS(State, Exp, Lv, Gold, Jewel, Ver, IMEI, Dic, Orders, Paid)
};

struct ResSync : ResCFileInfo {
    int UID = 0;  // of the account that owns the phone number
    JSON_FIELDS_AND_BASE(ResCFileInfo, UID)
};

struct ResChDevice {
    CFileState State{};
    std::string IMEI;
    SaveParts Dic;
    JSON_FIELDS(State, IMEI, Dic)
};

// The player's feedback, and the contact they left ("" for none).
struct ReqFeedBack {
    int UID = 0;
    std::string FeedBack;
    std::string Email;
    JSON_FIELDS(UID, FeedBack, Email)
};

// State 1: the server has stored it.
struct ResFeedback {
    int State = 0;
    JSON_FIELDS(State)
};

}  // namespace nv
