#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"
#include "game/payment/ChannelPlugin.h"
#include "game/payment/channels/ChannelSpec.h"

namespace nv::channels {

// A channel plugin that its description sets out: it registers the description's answer paths, builds each
// call's list in the description's order and money form, and hands each answer to the callback stored for it,
// mapped as the description says. A stored callback stays until the next call replaces it, so a second answer
// to a path reaches the same callback again.
class TablePlugin : public ChannelPlugin {
public:
    TablePlugin(const ChannelSpec& spec, AndroidPluginSdk& bridge);

    // Registers the description's answer paths on the bridge, in order, and logs in if the store wants it at
    // once.
    virtual void RegistCallback();

    void Pay(const PayAttr& attr, Answer callback) override;
    void Login(Answer callback) override;
    // For the stores whose exit answer is the player's choice: the action runs once the player confirms.
    void Exit(Action quit) override;
    // For the stores that tell the choice as a state (Confirm or Cancel).
    void ExitAnswered(Answer callback);
    void UploadInfo(std::string_view type) override;

    // Any call of the description, by its name. False if it has none, or if building or sending it failed.
    bool Call(std::string_view name, Answer callback = {}, const PayAttr* attr = nullptr,
              std::string_view argument = {});

    const ChannelSpec& Spec() const { return m_spec; }
    // The list that a call sends, as text. Throws std::out_of_range for a pay point outside the codes.
    std::string BuildList(const CallSpec& call, const PayAttr* attr, std::string_view argument = {}) const;
    std::string Path(std::string_view op) const;

protected:
    // Every answer of a registered path comes here.
    virtual void OnAnswer(const Hook& hook, int state, const std::string& msg);
    void Forward(Slot slot, int state, const std::string& msg) const;
    const CallSpec* Find(std::string_view name) const;

    AndroidPluginSdk& m_bridge;

private:
    JsonValue Value(const Element& element, const PayAttr* attr, std::string_view argument) const;
    Answer& Stored(Slot slot);

    const ChannelSpec& m_spec;
    Answer m_actPay;
    Answer m_actLogin;
    Answer m_actExit;
    Answer m_actKind;
    Answer m_actOther;
};

}  // namespace nv::channels
