#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "game/shell/home/RoleValue.h"

namespace nv {

// Carries every change of the player's gold, jewels, energy and experience to the counter that shows it,
// with its effect and sound, and lets energy come back. Start-up makes it from "UI/Common/RoleValueCtrl".
class RoleValueCtrl : public Component {
public:
    static Ref<RoleValueCtrl> Instance();  // logs an error if there is none
    static bool Exists() { return static_cast<bool>(_instance); }

    // For the start of a change of scene.
    static void ClearOnLevelChange();
    static void ChestEffectCtrl(bool show);

    // A counter has been enabled, or disabled.
    void Avtive(Ref<RoleValue> v);
    void InActive(Ref<RoleValue> v);

    // In the world; zero while no counter shows that value.
    Vec3 NowGoldPosition() const { return PositionOf(RoleValue::Kind::Gold); }
    Vec3 NowJewelPosition() const { return PositionOf(RoleValue::Kind::Jewel); }
    Vec3 NowExpPosition() const { return PositionOf(RoleValue::Kind::Exp); }

    // The sparkle of a gain of gold or jewels, once more.
    void ReplayGain(RoleValue::Kind kind) {
        Replay(kind == RoleValue::Kind::Gold ? m_goGoldGet : m_goCashGet, kind);
    }

    bool isoneandTen = false;  // jewels are being spent on one lot of gold, not ten: another sound

    // A window that grants a prize before it shows it (the wheel grants at the tap and then spins) holds the
    // counters of gold, jewels and energy: they keep what they show, and catch up with their gain or loss at
    // the release. Releasing what is not held does nothing.
    static void HoldCounters();
    static void ReleaseCounters();

private:
    struct Display {
        Ref<RoleValue> curr;
        Ref<RoleValue> cache;  // takes over when the current one goes
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine AwaitPlayer();
    void InitEvt();

    // What a counter of that kind shows: the held value while the counters are held.
    int ShownValue(RoleValue::Kind kind) const;
    void ShowChange(RoleValue::Kind kind, int before, int now);
    void OnGoldChange(int num);
    void OnJewelChange(int num);
    void OnExpChange(int num);
    Routine PlayGoldGain();
    Routine PlayGoldLoss();

    Display& DisplayOf(RoleValue::Kind kind) { return m_displays[static_cast<std::size_t>(kind)]; }
    Vec3 PositionOf(RoleValue::Kind kind) const;
    void Show(RoleValue::Kind kind, int value);
    void Replay(Ref<Node> effect, RoleValue::Kind kind);

    static inline Ref<RoleValueCtrl> _instance;

    Slot<Node> m_goExpGet{this, "m_goExpGet"};
    Slot<Node> m_goCashGet{this, "m_goCashGet"};
    Slot<Node> m_goCashDown{this, "m_goCashDown"};
    Slot<Node> m_goGoldGet{this, "m_goGoldGet"};
    Slot<Node> m_goGoldDown{this, "m_goGoldDown"};
    Slot<Node> m_goStarChest{this, "m_goStarChest"};
    Slot<Node> m_goNPCChest{this, "m_goNPCChest"};
    std::array<Display, 4> m_displays;
    std::array<std::optional<int>, 4> m_held;  // by kind, what the counters showed when they were held
    bool bLoadOK = false;
    double fLastEnergyTime = 0;
    // The last values seen, to tell a gain from a loss.
    int iGold = 0;
    int iJewel = 0;
    int iExp = 0;
};

}  // namespace nv
