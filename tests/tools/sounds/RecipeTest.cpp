/*
 * Performs short sound recipes written as XML and checks the frames by measurement: pitch by
 * counting waves, level by the peak, a loop by the step across its seam. Mistakes must come as a
 * TemplateError whose message names the place and the cause. Most tests go through PerformText,
 * which supplies a small shared file; the last brings its own, because its messages name lines of
 * that file.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/sounds/Recipe.h"

namespace nv::bake {
namespace {

// The part 'echo' uses itself, which does no harm until a layer asks for it: the other tests
// perform with the same shared file.
Track PerformText(std::string_view xml) {
    const Element shared = Element::Parse(R"(<Shared><Voice name="sine" partials="1 1 0," release="0.4"/>
        <Part name="echo"><Part use="echo"/></Part></Shared>)",
                                          "shared.xml");
    return Perform(Element::Parse(xml, "sound.xml"), shared);
}

TEST(Recipe, ANoteHasItsPitchAndItsLevel) {
    // Bb4 lowered by a semitone is A4, 440 Hz. Two steps of 0.5 s fill the second that is counted,
    // with the '-' carrying the note on.
    const Track track = PerformText(
        R"(<Sound name="a" level="-20" step="0.5"><Notes voice="sine" notes="Bb4 -" pitch="-1"/></Sound>)");
    int rises = 0;
    float peak = 0;
    for (int i = 1; i < kSampleRate; ++i) {
        // A wave passes from below zero to above it once in a period, so the rises in one second
        // are the frequency. The tolerance of 1 allows for where the wave starts.
        rises += track.Frames()[i - 1].x <= 0 && track.Frames()[i].x > 0;
        peak = std::max(peak, track.Frames()[i].x);
    }
    EXPECT_NEAR(rises, 440, 1);
    // A level of -20 dB is 0.1 as an effective value, and the peak of a sine is larger by the root
    // of 2: about 0.141.
    EXPECT_NEAR(peak, 0.1f * std::sqrt(2.f), 0.002f);
}

TEST(Recipe, NothingClipsHoweverLoudItIsAsked) {
    const Track track =
        PerformText(R"(<Sound name="a" level="0"><Noise hz="900" length="0.05" gain="50"/></Sound>)");
    // ASSERT stops at the first frame that is too loud instead of reporting thousands.
    for (const Vec2 frame : track.Frames()) ASSERT_LE(std::abs(frame.x), 0.81f);
}

TEST(Recipe, ALoopIsAsSmoothAtItsSeamAsAnywhere) {
    // The tone runs from 1.7 to 2.2 s in a loop of 2 s, so its last 0.2 s must carry over into the
    // start. The length checked next shows that the tail does not make the track longer.
    const Track track = PerformText(R"(<Sound name="a" loop="2" reverb="1"><Noise hz="80" sharp="5"/>
        <Tone voice="sine" hz="93" at="1.7" length="0.5"/></Sound>)");
    const std::vector<Vec2>& frames = track.Frames();
    ASSERT_EQ(frames.size(), 2u * kSampleRate);
    float largestStep = 0;
    for (std::size_t i = 1; i < frames.size(); ++i)
        largestStep = std::max(largestStep, glm::distance(frames[i - 1], frames[i]));
    // Guards the check that follows: a track that fades to silence at both ends would have a
    // smooth seam for nothing, so the first frame must be well away from zero.
    EXPECT_GT(glm::length(frames.front()), 2 * largestStep);
    EXPECT_LE(glm::distance(frames.back(), frames.front()), largestStep);
}

TEST(Recipe, FaultsNameTheirCause) {
    // The first case has a bar of two notes followed by a bar of one. An empty layer leaves a
    // sound without any layer, which is refused as silent.
    const std::pair<std::string, const char*> cases[] = {
        {R"(<Notes voice="sine" notes="C4 D4 | E4"/>)",
         "sound.xml:1: <Notes>: bar 2 is not as long as the first"},
        {R"(<Notes voice="sine" notes="H4"/>)", "\"H4\" is no note"},
        {R"(<Tone voice="harp" hz="9" length="1"/>)", "there is no voice \"harp\""},
        {R"(<Noise hz="900" length="1" gian="2"/>)", "there is no attribute \"gian\""},
        {R"(<Part use="echo"/>)", "this part uses itself"},
        {"", "the sound is silent"},
        // Read as numbers, but none that a sound is made of: named on the layer's own line.
        {"\n"
         R"(<Tone voice="sine" hz="440" length="1" gain="nan"/>)",
         "sound.xml:2: <Tone>: gain=\"nan\" is not a number"},
        {R"(<Noise hz="900" length="1" pitch="-inf"/>)", "pitch=\"-inf\" is not a number"},
    };
    for (const auto& [layer, message] : cases) {
        EXPECT_THAT([&] { PerformText("<Sound name='a'>" + layer + "</Sound>"); },
                    testing::ThrowsMessage<TemplateError>(testing::HasSubstr(message)));
    }
}

// A mistake in a voice or a part of the shared file is named there, then at each layer that used it.
TEST(Recipe, AMistakeInWhatASoundSharesIsNamedThereThenWhereItIsUsed) {
    const Element shared = Element::Parse(R"(<Shared>
        <Voice name="sine" partials="1 1 0," release="long"/>
        <Voice name="saw" partials="1 1 0," relase="0.1"/>
        <Part name="pop"><Tone voice="sine" hz="400" length="0.1"/></Part>
        <Part name="pops"><Part use="pop" count="2"/></Part>
        <Part name="echo"><Part use="echo"/></Part></Shared>)",
                                          "shared.xml");
    // In the third case the sound uses 'pops', that uses 'pop', and that plays 'sine', so the
    // chain reads 2, 4, 5, then the sound. The count of 2 does not lengthen it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Tone voice="sine" hz="440" length="1"/>)",
         "shared.xml:2: <Voice>: release=\"long\" is not understood; used by sound.xml:2"},
        {R"(<Notes voice="saw" notes="C4"/>)",
         "shared.xml:3: <Voice>: there is no attribute \"relase\"; used by "
         "sound.xml:2"},
        {R"(<Part use="pops"/>)",
         "shared.xml:2: <Voice>: release=\"long\" is not understood; used by shared.xml:4; used by "
         "shared.xml:5; "
         "used by sound.xml:2"},
        {R"(<Part use="echo"/>)",
         "shared.xml:6: <Part>: this part uses itself; used by shared.xml:6; used by "
         "sound.xml:2"},
    };
    for (const auto& [layer, message] : cases) {
        EXPECT_THAT(
            [&] {
                Perform(Element::Parse(fmt::format("<Sound name='a'>\n{}</Sound>", layer), "sound.xml"),
                        shared);
            },
            testing::ThrowsMessage<TemplateError>(testing::StrEq(message)))
            << layer;
    }
}

}  // namespace
}  // namespace nv::bake
