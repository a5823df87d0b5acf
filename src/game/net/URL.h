#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace nv {

// The build target, which picks the set of addresses.
enum class ProjType { Zelm_Android, Zelm_iOS, R_iOS };

// The iOS region build has one address for each language.
struct RegionAddress {
    std::string eng;
    std::string hans;
    std::string hant;

    const std::string& ForLanguage() const;
};

// Where the servers are. Every address is a setting of the boot scene (templates/Net/Clients.xml), in which
// "{server}" stands for the one that the host names. An empty address makes its requests fail.
class URL : public Component {
public:
    static inline nv::ProjType ProjType = nv::ProjType::Zelm_Android;

    // For the host, before the first request. Empty means that there is no server.
    static void SetServer(std::string server);
    // A setting with "{server}" filled in.
    static std::string Resolve(std::string_view address);

    static bool IsTestUrl() { return Current().bTestUrl; }

    // Each is the test address while the test switch is on and it has one, else the build target's.
    static std::string Activity();
    static std::string Board();
    static std::string GetNoticeRecvUrl();
    static std::string GetNoticeSendUrl();
    static std::string CloudFile();  // a base, which ends in its own slash
    static std::string CDK_USE();
    static std::string AppleTrade();
    static std::string AppleCDK_Switch();

    static std::string FeedBack_IOS_R();
    static std::string Pay_Android() { return Resolve(Current().pay.android); }
    static std::string HttpImageDL() { return Resolve(Current().imageDownload); }
    static std::string TestIcon() {
        return Resolve(Current().testIcon);
    }  // the head picture of the test mode
    static std::string SaveTagsURL() { return Resolve(Current().saveTags); }
    static std::string LoadTagsURL() { return Resolve(Current().loadTags); }

    // The versions sent with the activity and board requests.
    static const std::string& HttpATYValue() { return Current().activityVersion; }
    static const std::string& HttpBODValue() { return Current().boardVersion; }

    void Describe(Fields& fields) override;

private:
    struct Endpoint {
        std::string test;
        std::string android;
        std::string ios;
        RegionAddress region;

        std::string ForTarget(std::string_view complaint) const;
        std::string ForTestOrTarget(std::string_view complaint) const;
    };

    struct Settings {
        Endpoint activity, board, noticeRecv, noticeSend, cloudFile, pay, cdkUse, cdkSwitch;
        RegionAddress feedback;
        std::string imageDownload, saveTags, loadTags;
        std::string testIcon;
        std::string activityVersion, boardVersion;
        bool bTestUrl = false;
    };

    void OnCreate() override { s_instance = this; }

    // All empty without the component.
    static const Settings& Current();

    static inline Ref<URL> s_instance;
    static inline std::string s_server;

    Settings m_settings;
};

}  // namespace nv
