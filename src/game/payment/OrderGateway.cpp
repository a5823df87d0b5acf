/*
 * Sends numbered operations to the payment-order server and brings each answer back to the caller
 * that asked. Cloud::M packs an operation into a task, and CloudCtrl posts it in a routine that
 * polls once a frame until the reply or the time limit. SetResponseData then unpacks the reply,
 * DataStream puts its accepted results on the event bus, and the task hands the first one of its
 * own type to Reply. Without a CloudCtrl instance a request is dropped silently, so that component
 * has to exist first.
 */
#include "game/payment/OrderGateway.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Time.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/Compress.h"
#include "game/foundation/EventManager.h"
#include "game/net/URL.h"
#include "game/shell/framework/ViewMask.h"

namespace nv::gate {

NV_COMPONENT(CloudCtrl);

namespace {

// The request's "code" header carries the protocol name; _Connect reads it again to decide how the
// reply is treated.
constexpr const char* kCodeHeader = "code";
constexpr const char* kProtocolM = "m";
constexpr const char* kTestZip = "testzip";

// Replaces the value where the name is already there, so a header set twice is still sent once.
// Names are compared exactly, case included.
void SetHeader(HttpHeaders& headers, const std::string& name, std::string value) {
    for (auto& [key, existing] : headers) {
        if (key == name) {
            existing = std::move(value);
            return;
        }
    }
    headers.emplace_back(name, std::move(value));
}

std::string HeaderOf(const HttpHeaders& headers, const std::string& name) {
    for (const auto& [key, value] : headers) {
        if (key == name) return value;
    }
    return {};
}

// The member "Code" of a reply, or empty.
std::string CodeOf(std::string_view text) {
    // Text that is no JSON, is no object or has no string "Code" gives an empty code, which
    // SetResponseData takes as a sign that the reply may be compressed.
    try {
        const JsonValue reply = ParseJson(text);
        const auto code = reply.is_object() ? reply.find("Code") : reply.end();
        return code != reply.end() && code->is_string() ? code->get<std::string>() : "";
    } catch (const JsonRecordError&) {
        return {};
    }
}

}  // namespace

std::string ApiType::ApiUrl(Protocol protocol) {
    switch (protocol) {
        case Protocol::One: return "one";
        case Protocol::M: return "m";
        case Protocol::Zip: return kTestZip;
        case Protocol::A:
        case Protocol::U: break;
    }
    return {};
}

// 801 gives "PayResult", while 804, which no member has, gives "804". A new operation needs its
// case here, or its event goes out under the bare number.
std::string TypeName(int type) {
    switch (static_cast<DATA_TYPE>(type)) {
        case DATA_TYPE::Coming:
        case DATA_TYPE::GetOrderList:
        case DATA_TYPE::PayResult:
        case DATA_TYPE::FindOrder:
        case DATA_TYPE::NoticeDeliveryCompleted:
        case DATA_TYPE::PayResultIos:
        case DATA_TYPE::max: return std::string(EnumName(static_cast<DATA_TYPE>(type)));
    }
    return std::to_string(type);
}

// The text is tried as plain JSON first, and the raw bytes are decompressed only if that finds no
// code. A reply whose code is not "m" is left unread.
void CloudTask1::SetResponseData(const std::string& text, const std::string& bytes) {
    std::string reply = text;
    std::string code = CodeOf(reply);
    if (code.empty()) {
        reply = Compress::Decompress(bytes);
        if (reply.empty()) return Log::Warning("数据获取错误，请重新获取。");
        code = CodeOf(reply);
    }
    // ParseM notifies the event bus before it returns, so bus listeners hear a result before the
    // caller's Reply does.
    if (code == kProtocolM) OnResults(DataStream().ParseM(reply));
}

// _Connect calls the outcome actions without checking them, so every gateway task starts with ones
// that do nothing.
BaseTask::BaseTask() {
    ActSuccess = [](ResultCode) {};
    ActFailure = [](ResultCode) {};
    ActErrCode = [](int) {};
}

std::string BaseTask::GetUrl() const {
    return Url.empty() ? URL::Pay_Android() : Url;
}

// Stops at the first match: for a PayResult task and results 802, 801, 801, Reply gets the second
// entry, and the third reaches only the bus. With no match Reply is not called.
void M::OnResults(const std::vector<DataType>& results) {
    for (const DataType& result : results) {
        if (result.T != static_cast<int>(type)) continue;
        return Reply(result.Arg1);
    }
}

void Cloud::MGate(DATA_TYPE type, ResultHandler act, JsonValue dicSub, JsonValue oMain) {
    M(type, std::move(dicSub), std::move(oMain), std::move(act));
}

void Cloud::M(DATA_TYPE type, JsonValue dicSub, JsonValue o, ResultHandler reply) {
    const Ref<CloudCtrl> ctrl = CloudCtrl::Instance();
    if (!ctrl) return;
    // The operation travels as decimal text, so PayResult is sent as Code "801".
    const RequestM request{
        .Code = std::to_string(static_cast<int>(type)), .MainArg = std::move(o), .SubArg = std::move(dicSub)};
    // The namespace is spelled out because inside Cloud a plain M means this method, not the task
    // class.
    auto task = std::make_shared<gate::M>();
    task->SetType(type);
    SetHeader(task->Header, kCodeHeader, kProtocolM);
    task->Body = ToJsonText(request);
    task->ActFailure = [](ResultCode) {};
    task->Reply = std::move(reply);
    ctrl->Connect(std::move(task));
}

std::vector<DataType> DataStream::ParseM(const std::string& text) {
    // An absent record becomes an empty one, whose missing Msg fails the state check below.
    const ResponseM response = FromJsonText<ResponseM>(text).value_or(ResponseM{});
    if (!_parseResState(response.Msg)) return {};
    ViewMask::LockCircle(false);
    std::vector<DataType> raised;
    for (const DataType& result : response.Result) {
        const auto raise = [&] {
            const std::string name = TypeName(result.T);
            if (Log::GO) Log::Info("MsgOut msg : {}   arg.len : 1", name);
            raised.push_back(result);
            MsgOut(name, result.Arg1);
        };
        // Add (1) and Update (3) raise the result alike. Results with Remove, Minus or an unknown
        // operator reach neither the bus nor the returned list.
        _judge(result.Op, raise, raise, {}, {});
    }
    return raised;
}

void DataStream::_judge(int op, const Action& onAdd, const Action& onUpdate, const Action& onRemove,
                        const Action& onMinus) {
    switch (static_cast<DATA_OPERATOR>(op)) {
        case DATA_OPERATOR::Add: return onAdd();
        case DATA_OPERATOR::Update: return onUpdate();
        case DATA_OPERATOR::Remove: return onRemove();
        case DATA_OPERATOR::Minus: return onMinus();
    }
}

void DataStream::MsgOut(const std::string& name, const std::string& arg) {
    EventManager::Notify(name, EventArgs(arg));
}

void CloudCtrl::Connect(std::shared_ptr<CloudTask1> task) {
    // The task is copied here before it is moved into the routine. Requests can overlap, and this
    // keeps only the newest.
    _lastRequestTask = task;
    StartRoutine(_Connect(std::move(task)));
}

// The request handle is dropped, never waited on: the engine finishes or abandons it away from the frame.
Routine CloudCtrl::_Connect(std::shared_ptr<CloudTask1> task) {
    const double start = Time::RealExact();
    const double end = start + TimeOut;
    SetHeader(task->Header, "Connection", "close");
    const std::string url = task->GetUrl();
    const auto name = [&] {
        const auto* based = dynamic_cast<const BaseTask*>(task.get());
        return based ? TypeName(static_cast<int>(based->Type())) : std::string("task");
    };
    if (Log::GO) {
        Log::Info("task.Url : {} {}", url, HeaderOf(task->Header, kCodeHeader));
        Log::Info("cloud task. start connnect , type : {0} , bytes len : {1}", name(), task->Body.size());
    }
    if (url.empty()) {  // played without a server: the task fails as a lost connection would, unsaid
        IsError = true;
        task->ActFailure(ResultCode::Err);
        if (_lastRequestTask == task) _lastRequestTask.reset();
        co_return;
    }
    IsConnect = true;
    const HttpRequest request = Http::Post(url, task->Body, task->Header);
    while (!request.IsDone() && !Time::HasReachedReal(end)) co_await NextFrame();

    const double escaped = Time::RealExact() - start;
    // Asked again because the wait ends for either of two reasons; a reply that is there when the
    // limit passes still counts as an answer.
    if (!request.IsDone()) {
        IsTimeOut = true;
        request.Abort();
        if (Log::GO) Log::Info("cloud task : {}  www TimeOut , time escape : {}", name(), escaped);
        task->ActFailure(ResultCode::TimeOut);
    } else if (request.Failed()) {
        Log::Warning("{}", request.Error());
        IsError = true;
        if (Log::GO) Log::Info("cloud task : {}  www ERROR , time escape : {}", name(), escaped);
        task->ActFailure(ResultCode::Err);
    } else {
        if (Log::GO) Log::Info("cloud task : {}  www Suc , time escape : {}", name(), escaped);
        if (HeaderOf(task->Header, kCodeHeader) == kTestZip) {
            Log::Info("{}", Compress::Decompress(request.Bytes()));
            // The archive is stored as received; it is decompressed above only for the log.
            if (!Files::WriteAtomic(Files::DataDirectory() / "datatable.zip", request.Bytes()))
                Log::Warning("datatable.zip could not be written");
        } else {
            if (Log::GO) Log::Info("www text :  {}", request.Text());
            try {
                task->SetResponseData(request.Text(), request.Bytes());
                task->ActSuccess(ResultCode::Success);
            } catch (const JsonRecordError& error) {
                Log::Warning("the order gateway's reply cannot be read: {}", error.what());
            }
        }
    }
    IsConnect = false;
    // Another Connect may have put a newer task here during the wait, and that one must stay.
    if (_lastRequestTask == task) _lastRequestTask.reset();
}

}  // namespace nv::gate
