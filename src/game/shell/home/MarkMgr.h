#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/tables/CouponType.h"
#include "game/net/ActivityFeed.h"

namespace nv {

class Label;

// clang-format off
enum class NumMarkType {
    Aquarium, Achievement, TreasureChest, Chest_King, Chest_Sliver, Chest_Copper, HandBook, MailBox, Challenge,
    Activity, Sign, List, NewActivityList, NewMenu,
};
// clang-format on

// Where a "new" badge or a key badge goes.
struct MarkAttr_New {
    NumMarkType m_eType = NumMarkType::Aquarium;
    Ref<Node> m_goParent;  // without one, nothing is drawn
    Vec3 m_vBornPos{};
    std::string m_strName = "MarkNew";  // a template in "UI/Common/"
    bool m_bAlive = false;              // wanted, though perhaps not made yet
    Ref<Node> m_goMark;
    Ref<Label> m_lblCount;
};

// Where a badge with a number goes.
struct NumMarkAttr {
    NumMarkType eType = NumMarkType::Aquarium;
    Ref<Node> goParent;
    Vec3 vBornPos{};
    bool bAlive = false;
    Ref<Node> goMark;
    Ref<Label> lblCount;
};

// The small badges on buttons. Windows say once which kind goes on which of their buttons; the rest of the
// game only says that a kind is wanted or not, or asks for a recount.
class MarkMgr : public Component {
public:
    enum class KeyShowMode { Main, Chest };  // a key alone, or with a count

    // The one on the boot object. Rules that run without a boot scene get one of their own.
    static Ref<MarkMgr> Instance();

    void SignMarkNew(MarkAttr_New markNew);
    // Neither touches the record that was signed last.
    void ShowMarkNew_Yes(NumMarkType eType);
    void ShowMarkNew_No(NumMarkType eType);
    // Removes the badges whose reason has gone. It makes none.
    void RefreshMarkNew();
    // The key on the chest buttons, and the count of keys in the chest window.
    void RefreshMarkChestKey();
    void RefreshMarkKeyInner();

    // Badges a button if the player holds a coupon of that kind; or one for an upgrade or a refit.
    static void Ask_CouponMark(CouponType type, Ref<Node> parent, Vec3 vec3Pos);
    static Ref<Node> Ask_CouponMark(Ref<Node> parent, Vec3 vec3Pos, int iWidth);

    // ---- Badges with a number (MarkMgr_Numbers.cpp)
    void Sign_NumMark(NumMarkAttr attr);
    void SetAlive_NumMarkUp(NumMarkType eType);
    void SetAlive_NumMarkDown(NumMarkType eType);  // makes none
    void ReStart();                                // also starts the buttons' pulse
    void ClearForClear();
    static Ref<Node> CreateNumMark(Ref<Node> tmParent, Vec3 vPos);

    bool m_bShowAquaNew = false;  // a fish has gone into a tank since the aquarium was last opened

private:
    void OnCreate() override;
    void OnUpdate() override;

    static Ref<Node> CreateMark(const std::string& name, Ref<Node> button, Vec3 position);
    static void RemoveMark(Ref<Node>& mark);
    void _SetMarkNewActive(NumMarkType eType, bool bActive);
    std::optional<int> CountReasons(NumMarkType eType) const;
    static void ShowNumber(NumMarkAttr& attr);
    void PulseButtons();

    static inline Ref<MarkMgr> _instance;

    std::vector<MarkAttr_New> _listMarkNew;
    std::vector<NumMarkAttr> _listAttr;
    float fCalTime = 0;  // since the aquarium was last counted
    int _iAquariumLastMaxCount = 0;
    float _fElapsedTime = 0;
    bool _bScaleAni = false;
    bool _bScaleUp = true;
    float m_buttonScale = 1;
};

}  // namespace nv
