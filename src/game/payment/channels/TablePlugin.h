#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"
#include "game/payment/ChannelPlugin.h"
#include "game/payment/channels/ChannelSpec.h"

namespace nv::channels {

// A channel plugin that its spec describes: it registers the spec's paths, builds each call's array in the
// spec's order and money form, and hands each answer to the callback stored for it. The stored callbacks
// stay until the next call replaces them, so a second answer reaches the same callback again.
class TablePlugin : public ChannelPlugin {
public:
    TablePlugin(const ChannelSpec& spec, AndroidPluginSdk& bridge);

    void Pay(const PayAttr& attr, Answer callback) override;
    void Login(Answer callback) override;
    void Exit(Action quit) override;

    const ChannelSpec& Spec() const { return m_spec; }

    // Registers the spec's answer paths on the bridge, in order.
    virtual void RegistCallback();

    // The parameter array of a call, as text. Throws std::out_of_range for a pay point outside the codes.
    std::string BuildArray(const CallSpec& call, const PayAttr* attr, std::string_view event = {}) const;
    static std::string Path(std::string_view op);

protected:
    // The hooks that a store needs in code. Each default does what the frame says.
    virtual void OnPayAnswer(int state, const std::string& msg);
    virtual void OnLoginAnswer(int state, const std::string& msg);
    virtual void OnExitAnswer(int state, const std::string& msg);

    // Builds and sends one call under the spec's guard. False if it failed.
    bool Send(const CallSpec& call, const PayAttr* attr, std::string_view event = {});
    void LogAnswer(const AnswerLog& log, int state, const std::string& msg) const;

    AndroidPluginSdk& m_bridge;
    Answer m_actPay;
    Answer m_actLogin;
    Action m_actExit;

private:
    JsonValue Value(const Element& element, const PayAttr* attr, std::string_view event) const;

    const ChannelSpec& m_spec;
};

}  // namespace nv::channels
