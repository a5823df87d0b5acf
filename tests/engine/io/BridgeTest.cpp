#include <gmock/gmock.h>

#include "engine/io/Bridge.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

using testing::ElementsAre;

struct EchoPhone : Phone {
    JsonValue Call(std::string_view method, const JsonValue& arguments) override {
        Bridge::Send("Boot", std::string(method), PrintJson(arguments));
        return arguments.size();
    }
    std::string DeviceId() override { return "echo"; }
    Reachability InternetReachability() override { return Reachability::NotReachable; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

TEST(Bridge, MessagesWaitForTheNextDeliveryAndSurviveAFailingReceiver) {
    EXPECT_THROW(Bridge::Call("pay"), BridgeError);
    EchoPhone phone;
    Bridge::Connect(&phone);
    std::vector<std::string> received;
    Bridge::Listen("Boot", "fail", [](std::string) { throw std::runtime_error("broken"); });
    Bridge::Listen("Boot", "pay", [&](std::string message) {
        received.push_back(message);
        Bridge::Call("pay");
    });

    Bridge::Call("fail");
    EXPECT_EQ(Bridge::Call<int>("pay", "gift", 6, true), 3);
    EXPECT_TRUE(received.empty());
    ExpectedErrors errors;
    Bridge::Deliver();
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_THAT(received, ElementsAre(R"(["gift",6,true])"));
}

TEST(Bridge, OpensOnlyWebAddresses) {
    EchoPhone phone;
    Bridge::Connect(&phone);
    Device::OpenUrl("file:///etc/passwd");
    Device::OpenUrl("https://example.org/");
    EXPECT_THAT(phone.opened, ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace nv
