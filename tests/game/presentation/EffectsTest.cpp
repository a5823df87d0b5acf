/*
 * Runs the scene's small visual effects for simulated frames and checks where they end up.
 * Particle tests instantiate the effects template, show or stop effects through the manager and
 * read the child nodes, each found by its enum name. The other tests build their own nodes or an
 * animation object, so they depend on no template resource.
 */
#include <gtest/gtest.h>

#include "engine/core/Enum.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/presentation/ParticleEffManager.h"
#include "game/presentation/animations/AutoBoom.h"
#include "game/presentation/animations/RepeatAnimation.h"
#include "support/Frames.h"

namespace nv {
namespace {

using enum ParticleEffType;

TEST(ParticleEffManager, OnlyRingsAndSprayStayPutWhenShownAgain) {
    const Ref<Node> root = Instantiate("Fishing/Effects");
    ParticleEffManager& effects = *root->GetComponent<ParticleEffManager>();
    for (const ParticleEffType type :
         {FallInWater, Circlewise, MoveHor, SmallMoveHor, Rewind, Jump, Diaoluo}) {
        effects.TryShowEffect(type, kRight);
        // The second call arrives while the first showing is still current. Three types must keep
        // kRight from the first call, and the others must move to kForward.
        effects.TryShowEffect(type, kForward);
        const bool staysPut = type == Circlewise || type == Rewind || type == Diaoluo;
        EXPECT_EQ(root->Find(EnumName(type))->Position(), staysPut ? kRight : kForward) << EnumName(type);
    }
    effects.StopAll();
    EXPECT_TRUE(std::ranges::none_of(root->ChildSpan(), &Node::IsActive));
}

TEST(ParticleEffManager, ASplashMayRunOutBeforeItIsHidden) {
    const Ref<Node> root = Instantiate("Fishing/Effects");
    ParticleEffManager& effects = *root->GetComponent<ParticleEffManager>();
    effects.TryShowEffect(FallInWater, kZero);
    // With true, the node outlives the stop: still active after 1 s, inactive by 2.5 s.
    effects.StopEffect(FallInWater, true);
    RunSeconds(1);
    EXPECT_TRUE(root->Find("FallInWater")->IsActive());
    RunSeconds(1.5f);
    EXPECT_FALSE(root->Find("FallInWater")->IsActive());
}

TEST(AutoBoom, ThrobsItsTargetsUntilTheyLeaveOrDie) {
    const Ref<AutoBoom> boom = Node::Create("boom")->AddComponent<AutoBoom>();
    const Ref<Node> kept = Node::Create("kept");
    const Ref<Node> removed = Node::Create("removed");
    const Ref<Node> destroyed = Node::Create("destroyed");
    boom->AddTo({kept, removed, destroyed});
    boom->RemoveTo(removed);
    destroyed->Destroy();

    // The scale swings, so the largest value over 60 frames is compared, not the last one.
    float peak = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        peak = std::max(peak, kept->LocalScale().x);
    }
    EXPECT_FLOAT_EQ(peak, 1.05f);
    EXPECT_EQ(removed->LocalScale(), kOne);
}

TEST(RunningLights, TheLitThreeWrapAroundTheRow) {
    const Ref<Node> row = Template::Parse(R"(<ui_Anim name="row">
        <Sprite name="0" slot="sprit" sprite="Standby"/><Sprite name="1" slot="sprit" sprite="Standby"/>
        <Sprite name="2" slot="sprit" sprite="Standby"/><Sprite name="3" slot="sprit" sprite="Standby"/>
      </ui_Anim>)")
                              .Instantiate();
    // By now the lit run is 2, 3, 0, which leaves child 1 on Standby.
    RunSeconds(0.75f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row->Child(i)->GetComponent<Sprite>()->SpriteName(), i == 1 ? "Standby" : "Carryon");
}

TEST(RepeatAnimation, WrapsInRealTime) {
    float phase = 0;
    int wraps = 0;
    RepeatAnimation cycle(2);
    cycle.SetAni([&](float value) { phase = value; }, [&] { ++wraps; });
    cycle.Play();
    // With scaled time frozen, progress can come from real time alone. 150 frames at 60 a second
    // make 2.5 s, or 1.25 cycles of 2 s: one wrap and a phase of 0.25.
    Time::SetScale(0);
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        cycle.Update();
    }
    EXPECT_EQ(wraps, 1);
    EXPECT_NEAR(phase, 0.25f, 0.01f);
}

}  // namespace
}  // namespace nv
