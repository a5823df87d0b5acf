/*
 * Checks how XML text becomes a tree of nodes with components, how such a tree is cloned, and how
 * scenes are loaded and searched. Lamp supplies fields to be read, and Room supplies slots that
 * refer to other parts of its tree. Room notes in OnCreate whether its slots and the lamp's field
 * were already filled, which the template, clone and scene tests all rely on.
 */
#include <gmock/gmock.h>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

enum class Glow { Dim, Bright };

class Lamp : public Component {
public:
    void Describe(Fields& fields) override {
        fields("glow", glow);
        fields("tint", tint);
    }
    Glow glow = Glow::Dim;
    Color tint;
};
NV_COMPONENT(Lamp);

class Room : public Component {
public:
    // A slot is filled by an element that names it in its slot attribute, as the ceiling does for
    // main, or else by what stands at the slot's path, as the door does. An unfilled Slot is an
    // error, an OptionalSlot may stay empty.
    Slot<Lamp> main{this, "main"};
    Slot<Node> door{this, "wall/door"};
    OptionalSlot<Lamp> spare{this, "spare"};
    Slots<Lamp> candles{this, "candles"};
    bool wasWholeAtCreation = false;

private:
    // Bright differs from the default Dim, so this also proves that the lamp's attributes were
    // read before the room's hook.
    void OnCreate() override { wasWholeAtCreation = main && door && main->glow == Glow::Bright; }
};
NV_COMPONENT(Room);

constexpr const char* kRoom = R"(
    <Room name="room" layer="UI">
      <Lamp name="ceiling" slot="main" glow="Bright" tint="#ff000080" pos="1 2"/>
      <Node name="wall" active="false">
        <Node name="door"><Lamp slot="candles"/></Node>
        <Lamp name="shelf" slot="candles" layer="Light"/>
      </Node>
    </Room>)";

TEST(Template, FillsFieldsAndSlotsBeforeTheFirstHook) {
    const Ref<Room> room = Template::Parse(kRoom).Instantiate()->GetComponent<Room>();
    EXPECT_TRUE(room->wasWholeAtCreation);
    EXPECT_EQ(room->main->GetNode().Path(), "room(Clone)/ceiling");
    EXPECT_EQ(room->main->GetNode().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(room->main->tint, Color::Bytes(255, 0, 0, 128));
    EXPECT_FALSE(room->spare);
    // Candles keep the order of the text: the lamp in the door, then the shelf. The first takes
    // the layer UI from the room, the second names its own. The door is inactive only through the
    // wall.
    ASSERT_EQ(room->candles.Count(), 2);
    EXPECT_EQ(room->candles[0]->GetNode().GetLayer(), kUiLayer);
    EXPECT_EQ(room->candles[1]->GetNode().GetLayer(), Layer::Named("Light"));
    EXPECT_FALSE(room->door->IsActiveInTree());
}

TEST(Template, ACloneHasTheLiveValuesAndItsOwnSlots) {
    const Ref<Room> room = Template::Parse(kRoom).Instantiate()->GetComponent<Room>();
    // Changed after the template was read, so a copy made from the template's text would show the
    // old tint.
    room->main->tint = kBlack;
    room->spare = Node::Create("outside")->AddComponent<Lamp>();
    const Ref<Room> copy = room->GetNode().Clone()->GetComponent<Room>();
    EXPECT_TRUE(copy->wasWholeAtCreation);
    EXPECT_EQ(copy->main->tint, kBlack);
    // References into the tree are turned to the clone's own parts, while one that leads outside,
    // like spare, stays shared with the original.
    EXPECT_TRUE(copy->candles[1]->GetNode().IsWithin(copy->GetNode()));
    EXPECT_EQ(copy->spare, room->spare);
}

TEST(Template, AFaultIsOneLineWithItsPlaceAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Lamp></Node>", "text:2: Start-end tags mismatch"},
        {"<Node>\n\n<Lamb/></Node>", "text:3: <Lamb>: there is no such component"},
        {"<Lamp glwo='Dim'/>", "text:1: <Lamp>: there is no attribute \"glwo\""},
        {"<Lamp glow='Dull'/>", "text:1: <Lamp>: glow=\"Dull\" is not understood"},
        {"<Room/>", "text:1: <Room>: slot main is not filled: no Lamp at \"main\""},
        {"<Room><Node name='a' slot='main'/></Room>", "text:1: <Node>: slot main wants a Lamp"},
        {"<Lamp slot='nowhere'/>", "text:1: <Lamp>: no component around it has a slot nowhere"},
    };
    // The whole message is compared, including the line of the faulty element: the Lamb after two
    // line breaks is at text:3.
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([xml] { Template::Parse(xml).Instantiate(); },
                    testing::ThrowsMessage<TemplateError>(testing::StrEq(message)));
    }
    EXPECT_TRUE(Node::Roots().empty());
}

TEST(Scene, LoadingSparesKeptTreesAndSearchesSeeOnlyActiveNodes) {
    const TemporaryFolder assets;
    ASSERT_TRUE(
        Files::WriteAtomic(assets.Path() / "scenes/House.xml", fmt::format("<Scene>{}</Scene>", kRoom)));
    Assets::SetRoot(assets.Path());
    const Ref<Node> old = Node::Create("old");
    const Ref<Node> kept = Node::Create("kept");
    kept->KeepAcrossScenes();

    Scene::Load("House");
    // Load only asks for the change: the old tree lives until the next frame, so the caller can
    // finish its work.
    EXPECT_TRUE(old);
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Scene::FindComponent<Room>()->wasWholeAtCreation);
    // A leading slash starts at the roots, so the ceiling is found only by way of the room. The
    // door exists but hides under the inactive wall.
    EXPECT_TRUE(Scene::Find("/room/ceiling"));
    EXPECT_FALSE(Scene::Find("/ceiling"));
    EXPECT_FALSE(Scene::Find("door"));
}

}  // namespace
}  // namespace nv
