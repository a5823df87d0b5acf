#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {

enum class compatibleType { CompaTo2, CompaToLion, CompaDone };

// The build's version as the one number that the servers are told, and how it stands to the version that
// wrote the player's saves.
class CheckVersion : public Component {
public:
    static inline Ref<CheckVersion> Instance;

    // "1.2.3" gives 1002003. Throws for a part that is no number.
    static void ParseVersion(std::string_view apkVersion);
    static int ApkVersion() { return _iApkVersion; }

    // Whether the recorded version is older than the running one.
    bool _CompareApkVersion(std::string_view recorded, std::string_view running);
    void _IsLionVerBefor(const std::vector<std::string>& arrA);

    compatibleType m_eCompaType = compatibleType::CompaToLion;
    bool m_bReadHistoryData = false;
    bool m_bNeedCompateHistoryVersion = true;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { StartRoutine(CheckSaves()); }
    Routine CheckSaves();

    static inline int _iApkVersion = 0;
};

}  // namespace nv
