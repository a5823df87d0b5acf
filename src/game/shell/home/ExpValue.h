#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/home/RoleValue.h"

namespace nv {

// The level and its bar. Earning experience does not raise the level: this does, one level at a time,
// as the bar reaches its end, and it grants each level's rewards.
class ExpValue : public RoleValue {
public:
    static constexpr int kLevelUpJewels = 2;
    static int LevelUpEnergy(int oldLevel);

    Kind ValueKind() const override { return Kind::Exp; }
    void ChangeValue(int value) override;
    Vec3 GetParticlePoint() const override;
    // Shows the saved state, without animation.
    void UpdateExpForReshow();

private:
    void OnEnable() override;
    void ExpValueTo(int v);
    Routine SetExpAfter(float nextPercent, bool levelup);
    void LevelUp();
    void GrantLevel(int oldLevel, int level);
    void AnnounceLevel(int level);
    static void QiHooUploadInfo();

    void SetLevelTextLabel(int level);
    void SetLevelPercentLabel(float share);
    void SetLevelPercentFillAmount(float share);

    Slot<Label> m_lblLevel{this, "m_lblLevel"};
    Slot<Label> m_lblLevelPercent{this, "m_lblLevelPercent"};
    Slot<Sprite> m_sprLevelPercent{this, "m_sprLevelPercent"};
    int m_iLastLevel = 0;  // the highest level whose rewards have been given
    int m_CurrExp = -1;    // what the bar shows; at most the level's end
    int m_RealExp = -1;
    int m_nOldLevel = -1;    // where the next level-up window starts counting
    bool bFirstCome = true;  // no jump over several levels is under way
};

}  // namespace nv
