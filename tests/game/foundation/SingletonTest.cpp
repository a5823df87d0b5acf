/*
 * Checks where a component singleton comes from: one found in the scene, one made on demand, or
 * one registered by hand.
 */
#include <gtest/gtest.h>

#include "game/foundation/Singleton.h"

namespace nv {
namespace {

struct Gauge : WeXo_SingletonVT<Gauge> {};

TEST(Singleton, ASceneComponentIsFoundOrElseMadeToLast) {
    const Ref<Node> placed = Node::Create("placed");
    const Ref<Gauge> gauge = placed->AddComponent<Gauge>();
    EXPECT_EQ(Gauge::Instance(), gauge);
    EXPECT_FALSE(placed->IsKeptAcrossScenes());

    // With the placed component gone, Instance has to make its own, on a node that outlives scene
    // changes and is then returned again.
    placed->DestroyNow();
    const Ref<Gauge> made = Gauge::Instance();
    EXPECT_EQ(made->GetNode().Name(), "(singletonVT)Gauge");
    EXPECT_TRUE(made->GetNode().IsKeptAcrossScenes());
    EXPECT_EQ(Gauge::Instance(), made);
}

TEST(Singleton, ARegistrationReplacesTheMadeComponent) {
    EXPECT_EQ(SingleMono<Gauge>::Instance()->GetNode().Name(), "Gauge");
    SingleMono<Gauge>::Register(Node::Create("evt")->AddComponent<Gauge>());
    EXPECT_EQ(SingleMono<Gauge>::Instance()->GetNode().Name(), "evt");
}

}  // namespace
}  // namespace nv
