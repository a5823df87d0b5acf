/*
 * Builds particle systems from template text, runs a counted number of frames and checks how many
 * particles live and where they are drawn. Times are traced at sixty frames a second. Counts come
 * from the system itself, while places are read from the quads it submits to a draw list.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "support/Frames.h"

namespace nv {
namespace {

Ref<ParticleSystem> Make(std::string_view xml) {
    return Template::Parse(xml).Instantiate()->GetComponent<ParticleSystem>();
}

// Corners 0 and 2 of a quad lie opposite each other, so their midpoint is the particle's centre,
// which the batch's matrix then takes to the world. The system must have submitted a quad batch
// first in the list.
Vec3 FirstParticle(ParticleSystem& system) {
    DrawList list;
    list.Begin({});
    system.Submit(list);
    const QuadBatch& batch = std::get<QuadBatch>(list[0]);
    return batch.toWorld * Vec4((batch.vertices[0].position + batch.vertices[2].position) / 2.0f, 1);
}

TEST(ParticleSystem, PlaysUntilTheLastParticleBelowItIsGoneAndRestartsWhenShown) {
    const Ref<ParticleSystem> splash = Make(R"(
        <ParticleSystem name="splash" burst="12" duration="0.1" lifetime="0.5">
          <ParticleSystem name="ring" burst="1" delay="0.5" duration="0.1" lifetime="0.5"/>
        </ParticleSystem>)");
    // At frame 20, or 0.33 s, the burst is alive. At frame 55, or 0.92 s, it has died, but the
    // ring born at 0.5 s lives until 1 s and keeps its parent playing. At frame 65 both are over.
    RunFrames(20);
    EXPECT_EQ(splash->ParticleCount(), 12);
    RunFrames(35);
    EXPECT_EQ(splash->ParticleCount(), 0);
    EXPECT_TRUE(splash->IsPlaying());
    RunFrames(10);
    EXPECT_FALSE(splash->IsPlaying());

    splash->GetNode().SetActive(false);
    splash->GetNode().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(splash->ParticleCount(), 12);
}

TEST(ParticleSystem, ALoopKeepsItsRateAndItsBurstsUntilStopped) {
    const Ref<ParticleSystem> system = Make(
        R"(<ParticleSystem name="p" loop="true" duration="0.5" rate="10" burst="100" burstTimes="0 0.25" lifetime="5" maxParticles="1000"/>)");
    // 117 frames are 1.95 s: 19 particles at ten a second, and eight bursts of 100, at 0 and 0.25
    // s into each of four rounds. None has reached its lifetime of 5 s, which the 301 frames after
    // Stop just exceed.
    RunFrames(117);
    EXPECT_EQ(system->ParticleCount(), 819);
    system->Stop();
    RunFrames(301);
    EXPECT_FALSE(system->IsPlaying());
}

TEST(ParticleSystem, WorldParticlesStayWhereTheyWereBorn) {
    for (const auto& [space, x] : {std::pair("World", 3.0f), std::pair("Local", 8.0f)}) {
        const Ref<ParticleSystem> system = Make(
            fmt::format(R"(<ParticleSystem name="p" burst="1" speed="6" scale="2" space="{}"/>)", space));
        system->GetNode().SetLocalX(3);
        RunFrames(1);
        system->GetNode().SetLocalX(8);
        // Ten frames at speed 6 cover 1 unit, which the scale doubles to y = 2. The node's move to
        // 8 carries only the local particle along.
        RunFrames(10);
        EXPECT_LT(glm::distance(FirstParticle(*system), Vec3(x, 2, 0)), 1e-4f) << space;
    }
}

}  // namespace
}  // namespace nv
