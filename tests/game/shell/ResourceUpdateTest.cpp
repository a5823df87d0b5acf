/*
 * Checks the steps of a resource update: turning versions into numbers, reading and writing the
 * file list, choosing what to download, and answering when a request fails. The comparison test
 * works on real files in a temporary data directory, since the lists alone do not decide what is
 * fetched.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/CheckVersion.h"
#include "game/shell/resources/update/FileOperation.h"
#include "game/shell/resources/update/WWWDownFile.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

TEST(CheckVersion, NumbersAndComparesVersions) {
    BetaMode::SDKMode = eSDKMode::C_One;
    // Later parts are padded to three digits and joined, not added up: 1.2.3 gives 1|002|003, and
    // 1.1000.0 gives 1|1000|000. A missing third part counts as 300 here, and four parts give 0.
    for (const auto& [text, number] :
         {std::pair{"1.2.3", 1002003}, {"2.10", 2010300}, {"1.2.3.4", 0}, {"1.1000.0", 11000000}}) {
        CheckVersion::ParseVersion(text);
        EXPECT_EQ(CheckVersion::ApkVersion(), number) << text;
    }
    const Ref<CheckVersion> check = Node::Create("evt")->AddComponent<CheckVersion>();
    EXPECT_TRUE(check->_CompareApkVersion("1.0.9", "1.1.0"));
    EXPECT_FALSE(check->_CompareApkVersion("1.2.0", "1.1.5"));
    // Without the stray semicolon this would be true; a malformed version does not count as older.
    EXPECT_FALSE(check->_CompareApkVersion("1.1.0;", "1.1.5"));
}

TEST(ResourceUpdate, ListsSurviveARoundTripButNamesThatLeadAwayDoNot) {
    // Entries that leave the folder (../b, c/d), hold a 9 as a flag or have too few fields are
    // dropped. Of the two kept, AB is lowered to ab and f's missing flags are filled with 0.
    const ResourceList list = FileOperation::StringToDictionary(
        "&a AB 1 0 0 0 1&../b ab 0 0 0 0 0&c/d ab 0 0 0 0 0&e ab 0 9 0 0 0&short ab&f cd 0 1 1");
    EXPECT_EQ(FileOperation::DictionaryToBytes(list), "&a ab 1 0 0 0 1&f cd 0 1 1 0 0");
}

TEST(ResourceUpdate, FetchesOnlyWhatIsMissingOrChanged) {
    const TemporaryFolder folder;
    Files::SetDataDirectory(folder.Path());
    for (const char* name : {"same", "changed"})
        ASSERT_TRUE(Files::WriteAtomic(folder.Path() / "FishPatches" / name, "x"));

    CompareListFile comparison;
    // "same" differs in a flag but not in its hash, so it is kept. "lost" matches in both lists
    // yet is absent from the disk, so it is fetched.
    comparison.Compare("&same aa 1 0 0 0 0&changed bb 0 0 0 0 0&lost cc 0 0 0 0 0",
                       "&same aa 0 0 0 0 0&changed 00 0 0 0 0 0&lost cc 0 0 0 0 0", false);
    EXPECT_EQ(comparison.m_ListExistFiles, std::vector<std::string>{"same"});
    ASSERT_EQ(comparison.m_ListDownFiles.size(), 2u);
    EXPECT_EQ(comparison.m_ListDownFiles[1].url, AssetBundleConfig::StrWebUrl + "lost");
}

TEST(ResourceUpdate, ARequestThatCannotWorkStillCallsBack) {
    // The starting value makes a callback that never comes fail the test, since the optional would
    // still be filled.
    FetchedFile answer = "no call";
    WWWDownFile::DownLoadFileFromNative("httpx://nowhere", [&](FetchedFile file) { answer = file; });
    RunFrames(10);
    EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace nv
