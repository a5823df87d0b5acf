// The largest save that an honest player reaches goes up whole to the server and comes down whole.

#include <gtest/gtest.h>
#include <httplib.h>

#include "../support/TestPlayer.h"
#include "engine/io/Compression.h"
#include "game/foundation/Compress.h"
#include "game/foundation/U.h"
#include "game/net/CloudRecords.h"
#include "standin/server/Bounds.h"
#include "standin/server/Request.h"
#include "standin/server/Server.h"

namespace nv {
namespace {

constexpr std::pair<const char*, FileCType> kParts[] = {{"main", FileCType::Main},
                                                        {"sub", FileCType::Sub},
                                                        {"aqua", FileCType::Aqua},
                                                        {"set", FileCType::Set},
                                                        {"achv", FileCType::Achv}};

class LargestUpload : public testing::Test {
protected:
    LargestUpload() {
        const httplib::Result registered = client.Post("/game", "regv2={}", "text/plain");
        EXPECT_TRUE(registered);
        if (registered) uid = std::stoi(registered->body);
    }

    // Every part as the game uploads it, and the server's answer.
    httplib::Result Upload() {
        ReqUploadFile upload{.UID = uid, .Ver = 1, .Style = 3, .IMEI = "d"};
        for (const auto& [key, kind] : kParts) upload.Dic.Add(key, UserInfo::Instance().GetFileData(kind));
        body = U::convert(upload);
        packed = Compress::CompressStrToByte(body);
        return client.Post("/cloud/upload", packed, "application/json");
    }

    TemporaryFolder folder;
    standin::Server server{
        {.database = folder.Path() / "server.sqlite", .config = standin::ServerConfig::QuietFile()}};
    httplib::Client client{server.Address()};
    int uid = 0;
    std::string body;
    std::string packed;
};

// Every list of the save at the game's own cap, and those that the game never trims grown by ten years of a
// heavy player's play: the server takes the upload, within its bounds with room to grow, and gives back
// every part as it went, which the game reads into the same save.
TEST_F(LargestUpload, AnHonestPlayersLargestSaveGoesUpAndComesBackWhole) {
    const TestPlayer player(PreparedSave::Named("late"));
    TestPlayer::FillEveryTank();
    TestPlayer::FillEveryList();
    TestPlayer::FillUnboundedLists();
    std::map<std::string, std::string> sent;
    size_t together = 0;
    for (const auto& [key, kind] : kParts) {
        sent[key] = UserInfo::Instance().GetFileData(kind);
        together += sent[key].size();
        EXPECT_LT(sent[key].size() * 3 / 2, standin::kLongestSavePart) << key;
    }
    EXPECT_LT(together * 3 / 2, standin::kMostSaveBytes);

    const httplib::Result answer = Upload();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200) << answer->body;
    EXPECT_EQ(ParseJson(answer->body).at("State"), 1) << answer->body;
    EXPECT_LT(body.size() * 2, standin::kMaxUnpackedBytes);
    EXPECT_LT(packed.size(), standin::kMaxBodyBytes);

    const httplib::Result info =
        client.Post("/cloud/info", fmt::format(R"({{"UID":{},"Apk":999999}})", uid), "application/json");
    ASSERT_TRUE(info);
    const ResCFileInfo copy = FromJsonText<ResCFileInfo>(info->body).value();
    ASSERT_EQ(copy.State, CFileState::Ok) << info->body.substr(0, 200);
    for (const auto& [key, text] : sent) {
        const std::string* kept = copy.Dic.Find(key);
        ASSERT_TRUE(kept) << key;
        EXPECT_TRUE(*kept == text) << key << " came back " << kept->size() << " bytes of " << text.size();
    }
    UserInfo::Instance().ReadSaveData(copy.Dic);
    for (const auto& [key, kind] : kParts)
        EXPECT_TRUE(UserInfo::Instance().GetFileData(kind) == sent[key]) << key;
}

// Past the bounds, the server refuses the upload for its size, and keeps the copy it had.
TEST_F(LargestUpload, ASavePastTheBoundsIsRefusedForItsSizeAndTheCopyBeforeStays) {
    const TestPlayer player(PreparedSave::Named("late"));
    ASSERT_EQ(Upload()->status, 200);
    const std::string before = body;
    SaveData_UserInfo& main = UserInfo::UserData();
    while (UserInfo::Instance().GetFileData(FileCType::Main).size() <= standin::kLongestSavePart)
        for (int turn = 0; turn < 1000; ++turn) main.m_listFWRewardHistory.emplace_back("Line_0027_01", 5);
    const httplib::Result refused = Upload();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413) << refused->body;
    EXPECT_EQ(refused->body, "error: a save part is at most 1024 KB\n");
    const httplib::Result info =
        client.Post("/cloud/info", fmt::format(R"({{"UID":{},"Apk":999999}})", uid), "application/json");
    const ResCFileInfo copy = FromJsonText<ResCFileInfo>(info->body).value();
    EXPECT_EQ(copy.Dic.Find("main")->size(),
              FromJsonText<ReqUploadFile>(before).value().Dic.Find("main")->size());
}

}  // namespace
}  // namespace nv
