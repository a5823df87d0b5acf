/*
 * Fetches a vivo store order. GetOrder hands the order to _GetOrder, which has WriteReqCommon sign
 * the form and starts PostRequest as a routine; the reply returns through the callbacks, is read
 * as JSON and reaches the caller only with code 200. OnCreate has to run first, as it sets the
 * address that the requests go to.
 */
#include "game/payment/Vivo.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/foundation/MD5Hashing.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/URL.h"
#include "game/platform/PluginsManager.h"
#include "game/shell/dialogs/ViewTiny_Common.h"

namespace nv {

NV_COMPONENT(Vivo);

namespace {

constexpr int kGood = 200;

}  // namespace

void Vivo::OnCreate() {
    s_instance = this;
    _url = URL::Resolve(PluginsManager::Current().vivoOrderUrl);
    _hashPostHeader.clear();
}

std::string Vivo::WriteReqCommon(const VivoOrder& req, DateTime orderTime) {
    const std::string time = WexoUtil::SafeDateFull2(orderTime);
    Log::Info("orderTime : {}", time);
    const std::string keyDigest = MD5Hashing::HashString(PluginsManager::Current().vivoAppKey);
    // The fields stand in alphabetical order and the digest of the key, not the key itself, ends
    // the text. The form sent below adds signature and signMethod, which are not signed, so a new
    // field has to go into both strings.
    const std::string toSign = Format(
        "appId={0}&notifyUrl={1}&orderAmount={2}&orderDesc={3}&orderTime={4}&orderTitle={5}&storeId={6}&"
        "storeOrder={7}&version={8}&{9}",
        req.appId, req.notifyUrl, req.orderAmount, req.orderDesc, time, req.orderTitle, req.storeId,
        req.storeOrder, req.version, keyDigest);
    const std::string sign = MD5Hashing::HashString(toSign);
    Log::Info("sign : {}", sign);
    return Format(
        "appId={0}&notifyUrl={1}&orderAmount={2}&orderDesc={3}&orderTime={4}&orderTitle={5}&signature={6}&"
        "signMethod=MD5&storeId={7}&storeOrder={8}&version={9}",
        req.appId, req.notifyUrl, req.orderAmount, req.orderDesc, time, req.orderTitle, sign, req.storeId,
        req.storeOrder, req.version);
}

Routine Vivo::PostRequest(std::string text, Callback<const std::optional<HttpRequest>&> callback) {
    const HttpRequest request = Http::Post(_url, std::move(text), _hashPostHeader);
    float waited = 0;
    // Looks once a frame, so the wait ends on the first frame after more than kPatience seconds.
    while (!request.IsDone()) {
        if (waited > kPatience) co_return callback(std::nullopt);
        co_await NextFrame();
        waited += Time::Delta();
    }
    if (request.Failed()) {
        Log::Warning("ResError:{}", request.Error());
        co_return callback(std::nullopt);
    }
    Log::Info("{} {}", request.Error(), request.Text());
    callback(request);
}

void Vivo::_GetOrder(VivoOrder order, Callback<const std::optional<HttpRequest>&> callback) {
    StartRoutine(PostRequest(WriteReqCommon(order, DateTime::Now()), std::move(callback)));
}

void Vivo::GetOrder(VivoOrder order, Callback<const ResVivo&> callback) {
    _GetOrder(std::move(order), [callback](const std::optional<HttpRequest>& reply) {
        // Nothing arrives here after a time-out or a failed request.
        if (!reply) return;
        Log::Info("vivo getorder done");
        std::optional<ResVivo> answer;
        try {
            answer = FromJsonText<ResVivo>(reply->Text());
        } catch (const JsonRecordError& error) {
            // An unreadable reply ends here: the caller's callback does not run.
            return Log::Warning("the vivo order cannot be read: {}", error.what());
        }
        if (answer && answer->respCode == kGood) {
            Log::Info("获取vivo订单正常");
            return callback(*answer);
        }
        Log::Warning("获取vivo订单异常");
        ViewTiny_Common::InstantiateSimple("获取vivo订单异常");
    });
}

}  // namespace nv
