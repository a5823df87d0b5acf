#pragma once

namespace nv {

// The arithmetic of a fight: it moves the tension, the fish's distance and the fish's strength by one
// frame. Angles are the degrees that the reel turned in that frame. It draws nothing and keeps nothing:
// the values live in EquipInfo, TargetFishInfo and FightingInfo.
class FightingUtil {
public:
    static constexpr float kSlackRate = 0.03f;  // below this ratio the fish comes off the hook
    static constexpr float kTautRate = 0.96f;

    static float SetRotCricle(float fRot);  // degrees as turns
    static float WholeTurns(float fRot);

    // Takes the factors of this fight from the fish and from the equipment as last computed.
    static void SetTargetFishFighting();

    // Moves the gauge. True when the power zone's effect is to begin.
    static bool UpdatePull(float fRotAng);
    static void UpdateFishDist(float fRotAng, float fRotAngWeight);
    // A long pull brings the fish in faster. Takes the whole angle of the pull.
    static float PullWeight(float fTotRotAng);

    static void ChangeFishHp(float fRotAng);
    static float UpdateDamage(float fRotAng);
    static void ReduceFishHp(float fHP);
    static float StunSkillDamage();

    // Reeling against the first run shortens it.
    static void ShortenFirstRun();
    // Sets the gauge to a share of its full scale. The ratio follows with the next UpdatePull.
    static void SetGage(float share);
    // Takes a gauge that stands at either end back from it.
    static void EaseGage(float shareAfterSlack = 0.3f);

private:
    static void UpdateReelTen(float fRotAng);
    static void UpdateReleTen();
    static void UpdateReelDist(float fRotAng, float fRotAngWeight);
    static void UpdateReleDist();
};

}  // namespace nv
