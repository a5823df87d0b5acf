/*
 * Converts between the joined text and its three parts: the constructor for a received text splits
 * it, and toString joins whatever the parts hold at that moment and replaces message with the
 * result.
 */
#include "game/net/socket/ProtocolMessage.h"

#include "engine/core/Text.h"

namespace nv {

ProtocolMessage::ProtocolMessage(const std::string& transcode, const std::string& content,
                                 const std::string& token)
    : message(transcode + "&" + token + "&" + content) {}

ProtocolMessage::ProtocolMessage(const std::string& text) : message(text) {
    const std::vector<std::string> parts = Split(text, '&');
    if (parts.size() != 3) return;
    transcode = parts[0];
    token = parts[1];
    content = parts[2];
}

std::string ProtocolMessage::toString() {
    // An absent part is written as empty text, so both separators stay: "A", no token and "{}"
    // give "A&&{}".
    message = transcode.value_or("") + "&" + token.value_or("") + "&" + content.value_or("");
    return message;
}

}  // namespace nv
