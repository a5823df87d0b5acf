// The client of the payment-order server. Each call is one POST of a numbered operation; the reply lists
// typed results, and the first result of the call's own operation goes to that call's caller, and to no
// other: two refills or two result queries in flight never see each other's answers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/io/Http.h"
#include "engine/io/JsonRecord.h"
#include "engine/scene/Component.h"

namespace nv::gate {

// The request names an operation by number, the event bus by member name.
enum class DATA_TYPE {
    Coming = 0,
    GetOrderList = 800,
    PayResult = 801,
    FindOrder = 802,
    NoticeDeliveryCompleted = 803,
    PayResultIos = 805,
    max = 806,
};

enum class DATA_OPERATOR { Add = 1, Minus = 2, Update = 3, Remove = 4 };

// The gateway itself produces only the first three.
enum class ResultCode { Success, Err, TimeOut, Title, ErrStartGame, ErrNet, SerMaintain, ErrParam };

namespace ApiType {
enum class Protocol { A, One, M, U, Zip };
// "one", "m", "testzip"; empty for the protocols that have no path.
std::string ApiUrl(Protocol protocol);
}  // namespace ApiType

// The member name of an operation, or its number when it has none.
std::string TypeName(int type);

struct RequestM {
    std::string Code;
    JsonValue MainArg;                       // null for every operation of the game
    JsonValue SubArg = JsonValue::object();  // in insertion order
    JSON_FIELDS(Code, MainArg, SubArg)
};

struct ResMsg {
    int State = 0;  // 1 is success
    JSON_FIELDS(State)
};

struct DataType {
    int T = 0;
    int Op = 0;
    std::string Arg1;  // the JSON text of the operation's result
    std::string Arg2;
    JSON_FIELDS(T, Op, Arg1, Arg2)
};

struct ResponseM {
    std::string Code;
    std::optional<ResMsg> Msg;
    std::vector<DataType> Result;
    JSON_FIELDS(Code, Msg, Result)
};

// The plain record of a refill, whose members travel as decimal texts.
struct ReqPayOrder {
    int UserID = 0;
    int ChannelID = 0;
    int Count = 0;
    int Level = 0;
    int Version = 0;
};

// What one request waits for: the first result of its own operation.
using ResultHandler = Callback<const std::string&>;

// One request: its address, headers, body and the actions of its outcome.
class CloudTask1 {
public:
    virtual ~CloudTask1() = default;

    virtual std::string GetUrl() const { return Url; }
    virtual void SetUrl(std::string url) { Url = std::move(url); }
    virtual int Parse() { return _resultCode; }

    // Reads a reply, plain or gzipped, and hands the results of protocol "m" on.
    void SetResponseData(const std::string& text, const std::string& bytes);
    void PrepareHeaders() {}
    void PreparePostData() {}
    bool CheckResultCode_ReturnError(int) const { return false; }

    Callback<ResultCode> ActSuccess;
    Callback<ResultCode> ActFailure;
    Callback<int> ActErrCode;

    int _resultCode = 0;
    JsonValue ResponseData;  // nothing fills it
    std::string Url;
    std::string Body;
    HttpHeaders Header;

    // The reply's results, for the task to pass on.
    virtual void OnResults(const std::vector<DataType>& /*results*/) {}
};

// A task of the order gateway, at the Android gateway's address.
class BaseTask : public CloudTask1 {
public:
    BaseTask();
    std::string GetUrl() const override;

    ApiType::Protocol Protocol = ApiType::Protocol::M;
    DATA_TYPE Type() const { return type; }
    void SetType(DATA_TYPE value) { type = value; }

protected:
    DATA_TYPE type = DATA_TYPE::Coming;
};

// The task of every operation that the game sends: it gives its caller the first result of its own
// operation.
class M : public BaseTask {
public:
    ResultHandler Reply;
    void OnResults(const std::vector<DataType>& results) override;
};

// Builds requests. Nothing is returned and no failure is told: a caller that hears nothing tries again later.
class Cloud {
public:
    static void MGate(DATA_TYPE type, ResultHandler act, JsonValue dicSub, JsonValue oMain = nullptr);
    static void M(DATA_TYPE type, JsonValue dicSub, JsonValue o = nullptr, ResultHandler reply = {});
};

// Reads replies of protocol "m". Each raised result also goes out on the event bus under its operation's
// name, for whoever listens there.
class DataStream {
public:
    // The results that were raised, in reply order: none when the reply's state is not success.
    std::vector<DataType> ParseM(const std::string& text);
    static bool _parseResState(const std::optional<ResMsg>& msg) { return msg && msg->State == 1; }
    static void _judge(int op, const Action& onAdd, const Action& onUpdate, const Action& onRemove,
                       const Action& onMinus);
    static void MsgOut(const std::string& name, const std::string& arg);
    void ParseOne(const std::string&) {}
    void nil() {}

private:
    std::vector<DataType> listDataType;
};

// Runs each request as a routine of its own, with a time limit of real time. It lives on the boot scene's
// node of network settings.
class CloudCtrl : public Component {
public:
    static Ref<CloudCtrl> Instance() { return s_instance; }

    void Connect(std::shared_ptr<CloudTask1> task);
    void ClearLastRequestTask() { _lastRequestTask.reset(); }
    void Retry() {}

    bool IsConnect = false;
    bool IsError = false;
    bool IsTimeOut = false;
    float TimeOut = 10;

private:
    void OnCreate() override { s_instance = this; }
    Routine _Connect(std::shared_ptr<CloudTask1> task);

    static inline Ref<CloudCtrl> s_instance;
    std::shared_ptr<CloudTask1> _lastRequestTask;
};

}  // namespace nv::gate
