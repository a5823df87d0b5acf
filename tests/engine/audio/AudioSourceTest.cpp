/*
 * Plays a half-second silent clip through AudioSource, once with the mixer open on SDL's dummy
 * driver and once with it left closed. SetUp writes the clip into a temporary asset root, from
 * which the tests load it by name. Playing time is measured by counting the frames that RunFrames
 * steps, while the number of sounding channels is checked only where the mixer is open.
 */
#include <cstdlib>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "support/ExpectedErrors.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// The first `count` bytes of the number as it lies in memory, which on a little-endian machine is
// the order that WAV fields need. `count` is at most 4, the size of `number`.
std::string Bytes(uint32_t number, size_t count = 4) {
    return {reinterpret_cast<const char*>(&number), count};
}

// Silence, in one channel of 8,000 one-byte samples a second.
std::string Wav(uint32_t samples) {
    const std::string format =
        Bytes(1, 2) + Bytes(1, 2) + Bytes(8000) + Bytes(8000) + Bytes(1, 2) + Bytes(8, 2);
    const std::string body =
        "WAVEfmt " + Bytes(16) + format + "data" + Bytes(samples) + std::string(samples, '\x80');
    // The RIFF size counts only what follows it, from "WAVE" on.
    return "RIFF" + Bytes(body.size()) + body;
}

// Every test runs without a device and with one.
class AudioSourceTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Assets::SetRoot(m_assets.Path());
        ASSERT_TRUE(Files::WriteAtomic(m_assets.Path() / "sound/half.wav", Wav(4000)));
        // SDL reads the driver's name as the device opens, so this must come before Mixer::Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (GetParam()) ASSERT_TRUE(Mixer::Open());
    }

    void TearDown() override {
        Frame::Clear();
        Mixer::Close();
    }

    static void ExpectSoundingChannels(int count) {
        if (GetParam()) EXPECT_EQ(Mix_Playing(-1), count);
    }

    TemporaryFolder m_assets;
};

TEST_P(AudioSourceTest, PlaysForTheClipsLengthInRealTime) {
    const Ref<AudioSource> source = Node::Create("source")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("sound/half"));
    // Even at time scale 0 the clip runs out: 4000 samples at 8,000 a second are half a second,
    // gone after the 30th frame.
    Time::SetScale(0);
    source->Play();
    RunFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, ALoopSoundsWhileItsNodeIsShown) {
    const Ref<Node> node =
        Template::Parse(R"(<AudioSource name="a" clip="sound/half" loop="true" playOnEnable="true"/>)")
            .Instantiate();
    const Ref<AudioSource> source = node->GetComponent<AudioSource>();
    // More than three lengths of the clip, so only a loop can still be playing.
    RunFrames(100);
    EXPECT_TRUE(source->IsPlaying());
    source->Play();
    ExpectSoundingChannels(1);

    source->PlayOneShot(source->Clip());
    node->SetActive(false);
    // Hiding the node has silenced the loop and the one-shot alike, and a hidden node's source
    // does not start.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    ExpectSoundingChannels(0);

    node->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    node->DestroyNow();
    ExpectSoundingChannels(0);
}

TEST_P(AudioSourceTest, AMissingOrDamagedClipIsReportedAndSilent) {
    // Begins with Ogg's signature but holds no stream, so it fails in decoding, where "sound/none"
    // fails for want of a file: one error each.
    ASSERT_TRUE(Files::WriteAtomic(m_assets.Path() / "sound/noise.ogg", "OggS nothing"));
    const Ref<AudioSource> source = Node::Create("source")->AddComponent<AudioSource>();
    ExpectedErrors errors;
    source->PlayOneShot(AudioClip::Load("sound/none"));
    source->PlayOneShot(AudioClip::Load("sound/noise"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(errors.Take().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Device, AudioSourceTest, testing::Bool());

}  // namespace
}  // namespace nv
