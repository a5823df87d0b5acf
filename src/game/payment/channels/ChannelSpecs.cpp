// The stores, one spec each. Only the build's channel is ever created; the others are as dormant as their
// builds left them, and the tests drive them through a scripted bridge.

#include <array>

#include "game/payment/channels/ChannelSpec.h"

namespace nv::channels {
namespace {

using enum Field;
using enum PayType_Online;

// ---- Fsk: the channel of this build. No login, no exit dialog, no code table.

constexpr std::array kFskChannels{fsk};
constexpr std::array<std::string_view, 1> kFskHooks{"pay"};
constexpr std::array<Element, 9> kFskPay{{{Setting, "fskPartnerUrl"},
                                          {Text, "Nuvifin"},
                                          {FenText},
                                          {PlayerIdText},
                                          {OrderId},
                                          {NotifyUrl},
                                          {Setting, "fskAppId"},
                                          {Setting, "fskMerchantId"},
                                          {ProductId}}};
constexpr Element kFskTestAmount{Text, "100"};
constexpr ChannelSpec kFsk{
    .className = "AndroidPaymentFskPlugin",
    .channels = kFskChannels,
    .hooks = kFskHooks,
    .pay = {.op = "pay", .elements = kFskPay, .testAmount = &kFskTestAmount, .errorLog = true},
    .payLog = {"Pay->state:", ", msg:"},
};

constexpr std::array<const ChannelSpec*, 1> kSpecs{&kFsk};

}  // namespace

std::span<const ChannelSpec* const> AllSpecs() {
    return kSpecs;
}

const ChannelSpec* SpecFor(PayType_Online channel) {
    for (const ChannelSpec* spec : kSpecs) {
        for (const PayType_Online served : spec->channels) {
            if (served == channel) return spec;
        }
    }
    return nullptr;
}

}  // namespace nv::channels
