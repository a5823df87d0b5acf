#pragma once

#include "engine/scene/Component.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/StoreBaseItem.h"

namespace nv {

class Label;
class OnclickEnhance;

// The lines that describe one item, and the buttons that work on a rod or reel. It writes its lines and turns
// taps into events; its owner decides which buttons show. Each item gets a new one.
class ViewInner_ItemInfo : public Component {
public:
    // The lines of rods and reels, and those of all other items.
    enum Mode1 { Durability, Damage, DamageDiff, OptionCount, LevelNeeded };
    enum Mode2 { Count, FirstEffect, FirstDiff, SecondEffect, SecondDiff, Description };

    static Ref<ViewInner_ItemInfo> Create(Ref<Node> parent);

    void Set(StoreItemPtr data, BagViewType viewType);
    void Describe(Fields& fields) override { fields("m_bShowDuration", m_bShowDuration); }

    Slots<Label> m_lblModeArr1{this, "m_lblModeArr1"};
    Slots<Label> m_lblModeArr2{this, "m_lblModeArr2"};
    Slot<OnclickEnhance> m_btnRodRepair{this, "m_btnRodRepair"};
    Slot<OnclickEnhance> m_btnSpecialRepairs{this, "m_btnSpecialRepairs"};
    Slot<OnclickEnhance> m_btnRodUpgrade{this, "m_btnRodUpgrade"};
    Slot<OnclickEnhance> m_btnBaptize{this, "m_btnBaptize"};
    Slot<Node> m_goDiscountUpgrade{this, "m_goDiscountUpgrade"};
    Slot<Node> m_goDiscountBaptize{this, "m_goDiscountBaptize"};

private:
    void OnCreate() override;
    void ShowLevel(BagViewType viewType);
    void OnRepair();
    void OnUpgrade();
    void OnBaptize();
    void _SpecialRepairs();
    void Post(BagDetailEvent event);

    Slot<Node> m_goParentMode1{this, "m_goParentMode1"};
    Slot<Node> m_goParentMode2{this, "m_goParentMode2"};
    Slot<OnclickEnhance> m_btnLock{this, "m_btnLock"};
    bool m_bShowDuration = true;
    StoreItemPtr m_data;
};

}  // namespace nv
