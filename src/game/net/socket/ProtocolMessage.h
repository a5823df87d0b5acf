#pragma once

#include <optional>
#include <string>

namespace nv {

// One message of the socket channel as text: transcode, "&", token, "&", content (a JSON text). The
// separator has no escape, so a content holding "&" does not read back.
class ProtocolMessage {
public:
    ProtocolMessage(const std::string& transcode, const std::string& content, const std::string& token);
    // Takes the three parts of a received text; with another count of parts all three stay absent.
    explicit ProtocolMessage(const std::string& message);

    const std::string& Message() const { return message; }
    std::string toString();

    std::optional<std::string> transcode;
    std::optional<std::string> token;
    std::optional<std::string> content;
    std::string message;
};

}  // namespace nv
