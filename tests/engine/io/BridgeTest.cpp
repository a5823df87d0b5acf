/*
 * Drives the message bridge through a fake phone that answers each call by sending the same method
 * name back as a message. What is sent waits in the bridge until Deliver hands it to the
 * receivers, so the tests look at the state between Call and Deliver. Phone, receivers and queue
 * outlive a single test, which is why the fixture resets them.
 */
#include <gmock/gmock.h>

#include "engine/io/Bridge.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

using testing::ElementsAre;

struct EchoPhone : Phone {
    // Gives back the argument count, so a call with "gift", 6 and true returns 3 while its
    // arguments travel back as a JSON array.
    JsonValue Call(std::string_view method, const JsonValue& arguments) override {
        Bridge::Send("Boot", std::string(method), PrintJson(arguments));
        return arguments.size();
    }
    std::string DeviceId() override { return "echo"; }
    Reachability InternetReachability() override { return Reachability::NotReachable; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

// The bridge is the process's own: each test leaves it as it found it, with no phone, no receiver
// that holds its locals and no message still on the way.
class BridgeTest : public testing::Test {
protected:
    void TearDown() override {
        // Receivers are replaced before the last delivery, because the old ones may refer to
        // locals of a finished test.
        for (const char* method : {"fail", "pay"}) Bridge::Listen("Boot", method, [](std::string) {});
        Bridge::Connect(nullptr);
        Bridge::Deliver();
    }
};

TEST_F(BridgeTest, MessagesWaitForTheNextDeliveryAndSurviveAFailingReceiver) {
    EXPECT_THROW(Bridge::Call("pay"), BridgeError);
    EchoPhone phone;
    Bridge::Connect(&phone);
    std::vector<std::string> received;
    Bridge::Listen("Boot", "fail", [](std::string) { throw std::runtime_error("broken"); });
    Bridge::Listen("Boot", "pay", [&](std::string message) {
        received.push_back(message);
        // Calling from inside a receiver sends another message; it must wait for a later delivery,
        // or this one would never end.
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

TEST_F(BridgeTest, OpensOnlyWebAddresses) {
    EchoPhone phone;
    Bridge::Connect(&phone);
    Device::OpenUrl("file:///etc/passwd");
    Device::OpenUrl("https://example.org/");
    EXPECT_THAT(phone.opened, ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace nv
