// An asset that is there but cannot be opened now, as when the process has no descriptor left.

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/render/Animation.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Picture.h"
#include "support/ExpectedErrors.h"
#include "support/NoDescriptorsLeft.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kClips =
    R"(<Clips><Clip name="swing"><Curve property="x" keys="0: 0, 1: 60"/></Clip></Clips>)";

// Is said as such, once, and not as a missing one; whatever wanted it reads it at its next try, and a hook
// that it stopped is no error of the game's.
TEST(Assets, OneThatCannotBeOpenedNowIsSaidOnceAndReadAtTheNextTry) {
    if (kSanitizersNeedDescriptors) GTEST_SKIP() << kSanitizersNeedDescriptorsWhy;
    const TemporaryFolder folder;
    const auto root = folder.Path() / "assets";
    ASSERT_TRUE(Files::WriteAtomic(root / "clips/arm.xml", kClips));
    ASSERT_TRUE(Files::WriteAtomic(root / "templates/Arm.xml",
                                   R"(<Node name="Arm"><Animation clips="arm"/></Node>)"));
    ASSERT_TRUE(Files::WriteAtomic(root / "templates/Leg.xml", R"(<Node name="Leg"/>)"));
    ASSERT_TRUE(Files::WriteAtomic(root / "plain.txt", "x"));
    // What a picture's size is read from: the header of a PNG of 2 x 3 pixels.
    ASSERT_TRUE(Files::WriteAtomic(root / "pic.png",
                                   std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03", 24)));
    Assets::SetRoot(root);
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    const Ref<Node> arm = Instantiate("Arm");
    const Ref<Animation> animation = arm->GetComponent<Animation>();
    const Ref<Picture> picture = arm->AddComponent<Picture>();

    ExpectedErrors errors;
    {
        NoDescriptorsLeft exhausted;
        EXPECT_EQ(Assets::Read("plain.txt"), std::nullopt);
        EXPECT_EQ(Assets::TryRead("plain.txt"), std::nullopt);
        // Tried in every frame, said once.
        for (int frame = 0; frame < 3; ++frame) Guard(animation.Get(), [&] { animation->Play("swing"); });
        EXPECT_FALSE(animation->IsPlaying());
        picture->Load("pic");
        EXPECT_FALSE(picture->GetTexture());
        try {
            Instantiate("Leg");
            ADD_FAILURE() << "read with no descriptor left";
        } catch (const Assets::AssetError& error) {
            EXPECT_FALSE(error.IsMissing());
            EXPECT_STREQ(error.what(), "templates/Leg.xml cannot be opened now: Too many open files");
        }
    }
    Log::RemoveListener(listener);
    EXPECT_THAT(errors.Take(), ElementsAre());
    EXPECT_THAT(
        warnings,
        ElementsAre(HasSubstr("asset plain.txt cannot be opened now: Too many open files"),
                    "Arm(Clone) (Animation) stopped: clips/arm.xml cannot be opened now: Too many open files",
                    HasSubstr("asset pic.png cannot be opened now: Too many open files")));

    EXPECT_EQ(Assets::Read("plain.txt"), "x");
    EXPECT_TRUE(Instantiate("Leg"));
    animation->Play("swing");
    EXPECT_TRUE(animation->IsPlaying("swing"));
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->GetTexture()->Width(), 2);

    // A missing one is still an error.
    EXPECT_THAT([] { Assets::Load("gone.txt"); },
                testing::ThrowsMessage<Assets::AssetError>(testing::StrEq("missing asset: gone.txt")));
    EXPECT_FALSE(Assets::Read("gone.txt"));
    EXPECT_THAT(errors.Take(), ElementsAre("missing asset: gone.txt"));
    arm->DestroyNow();
}

// What no later try can read is an error once, and is not tried again: a clips file that is not there or
// cannot be parsed, and a file that this process may not open (which root, running the tests, always may).
TEST(Assets, OneThatNoLaterTryCanReadIsAnErrorOnceAndNotTriedAgain) {
    const TemporaryFolder folder;
    const auto root = folder.Path() / "assets";
    ASSERT_TRUE(Files::WriteAtomic(root / "clips/torn.xml", "<Clips><Clip"));
    ASSERT_TRUE(Files::WriteAtomic(root / "templates/Gone.xml",
                                   R"(<Node name="Gone"><Animation clips="gone"/></Node>)"));
    ASSERT_TRUE(Files::WriteAtomic(root / "templates/Torn.xml",
                                   R"(<Node name="Torn"><Animation clips="torn"/></Node>)"));
    Assets::SetRoot(root);
    for (const char* name : {"Gone", "Torn"}) {
        ExpectedErrors errors;
        const Ref<Node> node = Instantiate(name);
        const Ref<Animation> animation = node->GetComponent<Animation>();
        for (int frame = 0; frame < 3; ++frame) Guard(animation.Get(), [&] { animation->HasClip("swing"); });
        EXPECT_EQ(errors.Take().size(), 1u) << name;
        node->DestroyNow();
    }

    for (const std::errc refused : {std::errc::permission_denied, std::errc::operation_not_permitted}) {
        const Assets::AssetError error("locked.txt", std::make_error_code(refused));
        EXPECT_TRUE(error.IsMissing()) << error.what();
    }
    EXPECT_FALSE(
        Assets::AssetError("busy.txt", std::make_error_code(std::errc::too_many_files_open)).IsMissing());
}

}  // namespace
}  // namespace nv
