/*
 * Plays the fly-in of a reward: its picture appears, rests and flies to a fixed point of the popup
 * layer, and for jewels and gold the amount then rises there. The static entry picks a variant and
 * a start position, and each fly-in gets a template instance of its own. A variant sets its target
 * points and calls the shared Init, which starts the variant's DoMove, so whatever DoMove reads
 * must be set before that. Each DoMove destroys its node at the end.
 */
#include "game/rewards/windows/GetRewardAnimation.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/IconItem.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/ITiny/Viewtiny_GetRewardAnimation"}, "the animation of a reward");

constexpr int kGiftSlots = 4;
constexpr int kGiftSpacing = 100;
constexpr SerialClass kAlone{1.2f, true, true};
// A gift of the row rests half as long as a reward alone and shows no particles.
constexpr SerialClass kInARow{0.6f, false, false};
constexpr float kMaskAlone = 0.4f;  // seconds before the icon appears
constexpr float kFlight = 0.6f;

}  // namespace

NV_COMPONENT(GiveJewelAnimation);
NV_COMPONENT(GiveGoldAnimation);
NV_COMPONENT(GiveBagItemAnimation);

// Integer maths around the middle of the row. Four slots at distance 100 give -150, -50, 50 and
// 150, the even count adding half a distance; three give -100, 0 and 100.
Vec3 GetRewardAnimation::SetItemPosition(int index, int itemCount, int distance) {
    return {(index - itemCount / 2) * distance + (itemCount % 2 == 0 ? distance / 2 : 0), 0, 0};
}

Ref<Node> GetRewardAnimation::Inst() {
    return Instantiate("UI/ITiny/Viewtiny_GetRewardAnimation", UISceneManager::IViewTiny());
}

void GetRewardAnimation::ShowRewardAnitmation(int count, RewardType_ kind, RewardSource source,
                                              const std::string& itemName, Action action) {
    // The tag argument only names the variant to build. The start position is set here because
    // Init places the node by it.
    const auto make = []<class Variant>(std::type_identity<Variant>, Vec3 position) {
        const Ref<Variant> animation = Inst()->AddComponent<Variant>();
        animation->InitPanelPosition = position;
        return animation;
    };
    constexpr std::type_identity<GiveJewelAnimation> jewels;
    constexpr std::type_identity<GiveGoldAnimation> gold;
    constexpr std::type_identity<GiveBagItemAnimation> item;

    // The chest's prize starts from a fixed point; count and action are not used.
    if (source == RewardSource::ChestBox) return make(item, {0, 100, 0})->Init(itemName, true);
    // The sources left besides the first payment's gift show jewels, whatever kind was passed. The
    // action goes in before Init, which starts the routine that will call it.
    if (source != RewardSource::FirstPayGift) {
        const Ref<GiveJewelAnimation> animation = make(jewels, kZero);
        if (source == RewardSource::JewelStore && !itemName.empty()) animation->SpriteName = itemName;
        animation->Act_PlayOverThen = std::move(action);
        return animation->Init(count, kAlone);
    }

    const Vec3 slot = SetItemPosition(GiftIndex, kGiftSlots, kGiftSpacing);
    // Moves on even for a kind that shows nothing below, and the index outlives the call: a fifth
    // gift takes the first slot again, and a row starts at the left only if the gifts before it
    // came in whole fours.
    GiftIndex = (GiftIndex + 1) % kGiftSlots;
    if (kind == RewardType_::Jewel) {
        const Ref<GiveJewelAnimation> animation = make(jewels, slot);
        animation->Act_PlayOverThen = std::move(action);
        animation->Init(count, kInARow);
    } else if (kind == RewardType_::Gold) {
        make(gold, slot)->Init(count, kInARow);
    } else if (kind == RewardType_::Bag) {
        make(item, slot)->Init(itemName, false);
    }
}

void GiveGiftAnimation::Init(int count, const std::string& textureName, SerialClass parameters,
                             bool fliesAsSprite) {
    Node& root = GetNode();
    ParticalEffObj = root.Find("ParticleEffObj");
    ParticalEffObj_1 = root.Find("ParticleEffObj_1");
    RewardCountObj = root.Find("RewardCountObj");
    const Ref<Sprite> sprite = root.Find<Sprite>("RewardItemObj/RewradItem_AtlaPic");
    const Ref<Picture> picture = root.Find<Picture>("RewardItemObj_Pic/RewradItem_Pic");

    sprite->SetSprite(SpriteName);
    const auto texture = IconManager::TryIconFromResources(textureName);
    picture->SetTexture(texture);
    RewardCountObj->Find<Picture>("RewardItemTexture")->SetTexture(texture);
    RewardCountObj->Find<Label>("CountLb")->SetText(fmt::format("{}", fmt::group_digits(count)));

    // Both pictures are filled above, but only the chosen one has its parent switched on and is
    // moved by the later steps.
    m_icon = fliesAsSprite ? Ref<Widget>(sprite) : Ref<Widget>(picture);
    m_iconScale = fliesAsSprite ? Vec3(2.25f, 2.25f, 1.5f) : Vec3(1.5f, 1.5f, 1);
    m_icon->GetNode().Parent()->SetActive(true);
    m_icon->UseNaturalSize();
    m_icon->GetNode().SetLocalScale(m_iconScale);

    root.SetLocalPosition(InitPanelPosition);
    ParticalEffObj->SetActive(parameters.ParticleEff1_Active);
    // Comes last, as DoMove works on the icon and the nodes bound above.
    StartRoutine(DoMove(parameters));
}

void GiveGiftAnimation::Appear(float share) {
    // The share applies to width and height alone; the third axis goes to 1. A jewel's 0.48 of
    // 2.25 gives 1.08.
    TweenScale(m_icon->GetNode(), Vec3(share * Vec2(m_iconScale), 1), 0.2f);
    TweenAlpha(m_icon, 1, 0.2f);
}

void GiveGiftAnimation::FlyAway(float share) {
    // Targets are points of the popup layer, while these nodes move within a root placed at
    // InitPanelPosition, so that offset is taken off. From the first gift slot at -150, a target x
    // of 190 becomes 340.
    TweenPosition(m_icon->GetNode().Parent(), Position_RewardTo - InitPanelPosition, kFlight);
    TweenPosition(ParticalEffObj, Position_RewardTo - InitPanelPosition, kFlight);
    TweenScale(m_icon->GetNode(), Vec3(share * Vec2(m_iconScale), 1), kFlight);
}

// Returns after about 0.51 seconds, when the amount has faded in and its rise of 0.6 seconds has
// just begun; a caller that wants the rise finished waits for it itself.
Routine GiveGiftAnimation::RevealAmount() {
    RewardCountObj->SetLocalPosition(Position_NumberFrom - InitPanelPosition);
    TweenAlpha(m_icon, 0, 0.3f);
    co_await Seconds(0.31f);
    TweenAlpha(RewardCountObj, 1, 0.2f);
    co_await Seconds(0.2f);
    TweenPosition(RewardCountObj, Position_NumberTo - InitPanelPosition, 0.6f);
}

void GiveJewelAnimation::Init(int count, SerialClass parameters) {
    // With the chest open, its 3D camera is hidden for the flight; DoMove shows it again at the
    // end.
    if (UISceneManager::IsTreasureChest()) SingleView<ViewTiny_Chest>::Instance()->Hide3DCamera();
    Position_RewardTo = {190, 530, 0};
    Position_NumberFrom = {235, 450, 0};
    Position_NumberTo = {235, 540, 0};
    GiveGiftAnimation::Init(count, "Ie_jewel_01", parameters, true);
}

// For a reward alone, with a rest of 1.2 seconds, the waits add up to about 2.9 seconds before the
// action runs and 3.9 before the node goes.
Routine GiveJewelAnimation::DoMove(SerialClass parameters) {
    co_await Seconds(kMaskAlone);
    Appear(0.48f);
    co_await Seconds(0.15f);
    ParticalEffObj_1->SetActive(parameters.ParticleEff2_Active);
    co_await Seconds(0.05f + parameters.Remain_Time);
    FlyAway(0.3f);
    co_await Seconds(kFlight);
    co_await RevealAmount();
    Act_PlayOverThen();
    co_await Seconds(0.6f);
    TweenAlpha(RewardCountObj, 0, 0.4f);
    co_await Seconds(0.4f);
    co_await NextFrame();
    // The chest may have closed during the flight, so it is asked for again before its camera
    // comes back.
    if (SingleView<ViewTiny_Chest>::IsLifeOn(true))
        SingleView<ViewTiny_Chest>::Instance()->Show3DCamera(false);
    GetNode().Destroy();
}

void GiveGoldAnimation::Init(int count, SerialClass parameters) {
    SpriteName = "goldPile";
    Position_RewardTo = {100, 550, 0};
    Position_NumberFrom = {145, 440, 0};
    Position_NumberTo = {145, 530, 0};
    GiveGiftAnimation::Init(count, "Ie_gold_01", parameters, true);
}

Routine GiveGoldAnimation::DoMove(SerialClass parameters) {
    co_await Seconds(kMaskAlone);
    Appear(0.67f);
    co_await Seconds(0.2f);
    ParticalEffObj_1->SetActive(parameters.ParticleEff2_Active);
    co_await Seconds(parameters.Remain_Time);
    FlyAway(0.5f);
    co_await Seconds(kFlight);
    co_await RevealAmount();
    // The fade starts together with the rise of the amount, where jewels wait for the rise to end
    // first.
    TweenAlpha(RewardCountObj, 0, 0.7f);
    co_await Seconds(0.7f);
    co_await NextFrame();
    GetNode().Destroy();
}

void GiveBagItemAnimation::Init(const std::string& itemName, bool fromChest) {
    Position_RewardTo = fromChest ? Vec3(126, -480, 0) : Vec3(235, -480, 0);
    // A bag item has no amount to show: the 0 only fills a label that its DoMove does not reveal.
    GiveGiftAnimation::Init(0, itemName, {}, false);
}

Routine GiveBagItemAnimation::DoMove(SerialClass) {
    co_await Seconds(kMaskAlone);
    Appear(0.67f);
    co_await Seconds(0.8f);
    FlyAway(0.5f);
    co_await Seconds(kFlight);
    TweenAlpha(m_icon, 0, 0.3f);
    co_await Seconds(1.21f);
    co_await NextFrame();
    GetNode().Destroy();
}

}  // namespace nv
