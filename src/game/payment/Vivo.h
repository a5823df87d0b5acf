#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/io/Http.h"
#include "engine/io/JsonRecord.h"
#include "engine/scene/Component.h"

namespace nv {

// One order of the vivo store, as the purchase flow fills it.
struct VivoOrder {
    std::string version = "2.2.41";
    std::string signMethod = "MD5";
    std::string signature;  // not used: the signature goes straight into the form
    std::string storeId;
    std::string appId;
    std::string storeOrder;  // the game's order id, "*", the product id
    std::string notifyUrl;
    std::string orderTime;  // not used: the request takes the time of its sending
    std::string orderAmount;
    std::string orderTitle;
    std::string orderDesc;
};

// The vivo service's answer.
struct ResVivo {
    int respCode = 0;  // 200 for success
    std::string respMsg;
    std::string vivoOrder;
    std::string vivoSignature;
    JSON_FIELDS(respCode, respMsg, vivoOrder, vivoSignature)
};

// What the Anzhi store answers a payment with, and the request that no flow builds.
struct AnzhiOrderRes {
    std::string orderId;
    std::string cpOrderId;
    std::string cpCustomInfo;
    int payStatus = 0;
    JSON_FIELDS(orderId, cpOrderId, cpCustomInfo, payStatus)
};

struct AnZhiOrderReq {
    std::string cpOrderId;
    int64_t cpOrderTime = 0;
    int cpCustomInfo = 0;
    std::string productName;
    std::string productCode;
};

// Gets the vivo store's order number and signature for a payment, by one signed form. Start-up places it on
// the boot object for the vivo channel only.
class Vivo : public Component {
public:
    static constexpr float kPatience = 5;  // seconds of game time

    static Ref<Vivo> Instance() { return s_instance; }

    // Answers only a reply of code 200; a refusal shows a message, and no reply nothing.
    void GetOrder(VivoOrder order, Callback<const ResVivo&> callback);
    // The raw reply, or nothing.
    void _GetOrder(VivoOrder order, Callback<const std::optional<HttpRequest>&> callback);
    // The form, signed with the app key, whose values stand in it as they are.
    static std::string WriteReqCommon(const VivoOrder& req, DateTime orderTime);
    Routine PostRequest(std::string text, Callback<const std::optional<HttpRequest>&> callback);

private:
    void OnCreate() override;

    static inline Ref<Vivo> s_instance;
    std::string _url;
    HttpHeaders _hashPostHeader;
};

}  // namespace nv
