#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {

// Measures what the live fish roll hands out: it rolls the fish of one cast a number of times against the
// player's place, gear and state, and writes CSV reports under the data folder: every fish rolled, and
// three summaries that gain a row a run (by grade, by stars with the reward totals, by kind). It catches,
// grants, charges and saves nothing; the roll's own memory of recent fish moves on as on a real cast.
// A designer runs it after editing the fish tables: the pilot's `simulate N`, or its scene's "Begin".
class TestFishingData : public Component {
public:
    // One summary file: its first Init names it and writes its header, unless the file holds that header.
    class WriteFile {
    public:
        void Init(const std::filesystem::path& strPath, const std::vector<std::string>& strNameArr);
        void AddFileLine(const std::vector<int64_t>& nGradeArr);

        std::filesystem::path m_strPath;
        bool m_bInit = false;
    };

    struct Report {
        std::filesystem::path detail;
        int64_t gold = 0, exp = 0, score = 0;
        int skipped = 0;  // rolls whose grade or stars have no counter
    };

    static Ref<TestFishingData> Instance() { return s_instance; }

    static std::filesystem::path Folder();  // TempFiles/TestFiles/FishingData/ of the data folder
    static int GetFileExistNumber(const std::filesystem::path& strFolder, const std::string& strFileName);
    static std::filesystem::path GetFileName(const std::filesystem::path& strFolder,
                                             const std::string& strFileName, int nCurNumber);
    static std::string GetFishID();

    // One run. Throws std::runtime_error when a report cannot be written; what was written stays.
    Report BeginTestFishing(int nTime);

    void Describe(Fields& fields) override;

    int m_nTime = 1;
    std::filesystem::path m_strFoldPath;
    static inline float m_fCastFactor = 0;  // handed over by TestSwitch; the run does not read it

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static inline Ref<TestFishingData> s_instance;
    Ref<Node> m_button;
    WriteFile m_objGrade;
    WriteFile m_objRare;
    WriteFile m_objFish;
};

}  // namespace nv
