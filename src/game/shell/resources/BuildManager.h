#pragma once

#include <string>
#include <string_view>

namespace nv {

enum class PlayPlatform { Android, IOS, Editor };

// The facts that are fixed when the game is packaged. The texts are empty until InitConfig, early in
// start-up.
class BuildManager {
public:
    // Throws std::invalid_argument, having stored the texts, when `zqwver` is not an integer.
    static void InitConfig(std::string strSDKType, std::string strChannel, std::string strVersion,
                           std::string strInnerVer, std::string_view zqwver);

    static const std::string& GetSDKType() { return _strSDKType; }
    static const std::string& GetChannel() { return _strChannel; }
    static const std::string& GetVersion() { return _strVersion; }
    static const std::string& _GetInnerVersion() { return _strInnerVersion; }  // shown after the version
    static int GetInnerVersion() { return _nInnerVersion; }

    // The number by which the servers know the channel; 0 for an unknown one.
    static int GetChannelId();

    // The desktop build presents itself as the Android release.
    static PlayPlatform OnPlatform() { return PlayPlatform::Android; }
    static bool IsEditor() { return OnPlatform() == PlayPlatform::Editor; }

private:
    static inline std::string _strSDKType;
    static inline std::string _strChannel;
    static inline std::string _strVersion;
    static inline std::string _strInnerVersion;
    static inline int _nInnerVersion = 0;
};

}  // namespace nv
