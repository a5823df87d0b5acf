// The largest save that the game writes goes up whole to the server, well within what the server unpacks.

#include <gtest/gtest.h>
#include <httplib.h>

#include "../support/TestPlayer.h"
#include "engine/io/Compression.h"
#include "game/foundation/Compress.h"
#include "game/foundation/U.h"
#include "game/net/CloudRecords.h"
#include "standin/server/Request.h"
#include "standin/server/Server.h"

namespace nv {
namespace {

// A late-game player's every part, its tanks full, as the game uploads them: the server takes it, and it
// unpacks to under a quarter of the server's bound, which leaves the save room to grow.
TEST(LargestUpload, ALateGamePlayersWholeSaveGoesUpWithRoomWithinTheServersBound) {
    const TestPlayer player(PreparedSave::Named("late"));
    TestPlayer::FillEveryTank();
    TemporaryFolder folder;
    const standin::Server server(
        {.database = folder.Path() / "server.sqlite", .config = standin::ServerConfig::QuietFile()});
    httplib::Client client(server.Address());
    const httplib::Result registered = client.Post("/game", "regv2={}", "text/plain");
    ASSERT_TRUE(registered);
    ReqUploadFile upload{.UID = std::stoi(registered->body), .Ver = 1, .Style = 3, .IMEI = "d"};
    for (const auto& [key, kind] : {std::pair{"main", FileCType::Main},
                                    {"sub", FileCType::Sub},
                                    {"aqua", FileCType::Aqua},
                                    {"set", FileCType::Set},
                                    {"achv", FileCType::Achv}})
        upload.Dic.Add(key, UserInfo::Instance().GetFileData(kind));
    const std::string body = U::convert(upload);
    EXPECT_LT(body.size(), standin::kMaxUnpackedBytes / 4);
    const httplib::Result answer =
        client.Post("/cloud/upload", Compress::CompressStrToByte(body), "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;
    EXPECT_EQ(ParseJson(answer->body).at("State"), 1) << answer->body;
}

}  // namespace
}  // namespace nv
