#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/io/JsonRecord.h"

namespace nv {

// Picks the address of a request, and how its reply is read.
enum class GoProtocol { nil, social, rank, reg, dc, gettime, giftInfo, gameEntry };

// The reply text, kGoTimeout after a transport error, or nothing.
using GoReply = std::optional<std::string>;
using GoCallback = Callback<bool, const GoReply&>;

inline constexpr const char* kGoTimeout = "timeout";

// A record that becomes JSON only when it is sent. Given by value it is copied; given by shared pointer
// it goes out as it then stands.
class GoPayload {
public:
    GoPayload() = default;

    template <json_detail::Record T>
    GoPayload(T record) : GoPayload(std::make_shared<T>(std::move(record))) {}

    template <class T>
    GoPayload(std::shared_ptr<T> record) : m_write([record] { return ToJsonText(*record); }) {}

    std::string Text() const { return m_write ? m_write() : "null"; }

private:
    std::function<std::string()> m_write;
};

// One request to the game server. Its body is the code, "=" and the payload.
struct GoSendArg {
    GoProtocol p = GoProtocol::nil;
    std::string code{};
    GoPayload o{};
    GoCallback actEndJudge{};  // called once, when the request ends
};

}  // namespace nv
