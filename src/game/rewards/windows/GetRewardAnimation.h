#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/rewards/RewardItem.h"

namespace nv {

class Label;
class Widget;

// Shows a reward and sends its picture away. It only shows: the caller grants. Several can run at once.
class GetRewardAnimation {
public:
    // The action belongs to jewel fly-ins, which run it when the amount starts to rise.
    static void ShowRewardAnitmation(int count, RewardType_ kind, RewardSource source,
                                     const std::string& itemName, Action action = {});
    // Where a slot lies in a centred row.
    static Vec3 SetItemPosition(int index, int itemCount, int distance);

private:
    static Ref<Node> Inst();
    static inline int GiftIndex = 0;  // the next slot of the first payment's row
};

// One fly-in, on an instance of its own of the template.
class GiveGiftAnimation : public Component {
public:
    Vec3 InitPanelPosition = kZero;
    std::string SpriteName = "jewel_03";

protected:
    // Binds the children, shows the amount and picture, and starts DoMove.
    void Init(int count, const std::string& textureName, SerialClass parameters, bool fliesAsSprite);
    virtual Routine DoMove(SerialClass parameters) = 0;

    // The steps that the variants share. Scales are shares of the icon's first scale.
    void Appear(float share);
    void FlyAway(float share);
    Routine RevealAmount();

    // Points of the popup layer.
    Vec3 Position_RewardTo = kZero;
    Vec3 Position_NumberFrom = kZero;
    Vec3 Position_NumberTo = kZero;

    Ref<Widget> m_icon;
    Ref<Node> ParticalEffObj;
    Ref<Node> ParticalEffObj_1;
    Ref<Node> RewardCountObj;

private:
    Vec3 m_iconScale = kZero;
};

class GiveJewelAnimation : public GiveGiftAnimation {
public:
    void Init(int count, SerialClass parameters);
    Action Act_PlayOverThen;

private:
    Routine DoMove(SerialClass parameters) override;
};

class GiveGoldAnimation : public GiveGiftAnimation {
public:
    void Init(int count, SerialClass parameters);

private:
    Routine DoMove(SerialClass parameters) override;
};

class GiveBagItemAnimation : public GiveGiftAnimation {
public:
    void Init(const std::string& itemName, bool fromChest);

private:
    Routine DoMove(SerialClass parameters) override;
};

}  // namespace nv
