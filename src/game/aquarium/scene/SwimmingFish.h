#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/Ray.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "game/foundation/tables/Data_Aquarium.h"
#include "game/social/RankCtrl.h"

namespace nv {

enum class FISH_SWIM { Small, Normal, Big };
enum class FISH_DIR { Right, Left };
enum class FISH_ROTATE { Go, Big_turn, Short_turn, U_turn_pre, U_turn };
enum class FISH_SPEED { Up, Down, Escape };

// How a kept fish swims, wherever it is shown. One machine picks its heading, and turns it back when it
// has left the camera's view; another alternates faster and slower spells. Its first child is the model.
class SwimmingFish : public Component {
public:
    // The species' row, or else the table's first.
    static const Data_AquaFish& StyleOf(std::string_view fishId);
    // Empty for an id that is no fish.
    static Ref<Node> LoadModel(std::string_view fishId, Ref<Node> parent);

    static float CruisingSpeed(const Data_AquaFish& style);
    // The nine depths at which decorative fish swim, in a random order.
    static std::vector<float> DrawDepths();

    void Swim(float delta);
    void SetClipSpeed(float speed);
    bool CheckOutOfCamera() const;
    // A tap that hits a free fish makes it dart off and turn away. False when it misses.
    bool EscAction(const Ray& ray);

protected:
    // Fish draw from a stream of their own, so that watching them never changes the game's luck.
    static RandomGenerator& Dice();

    void InitSwimming(const Data_AquaFish& style, Ref<Camera> camera, Vec3 center);
    void PlaceAtRandom(float height);
    void UpdateBounds(float depth);

    virtual bool IsSwimmingFree() const { return true; }
    virtual void OnEscaped() {}
    virtual void OnBoundsUpdated() {}
    virtual float NextCenterHeight() const = 0;
    virtual Vec3 PullVector(float delta) const = 0;
    virtual float ForwardSpeed() const { return m_fVelocity; }

    float DefaultVel = 0.3f;
    float m_fMaxModelScale = 3;
    float m_fFar = 30;
    Vec3 m_PosCenter{0, 0, 1};
    Vec3 m_vWorldPosMax{};  // the top right corner of the view, at the fish's depth

private:
    void SetFishRotState(FISH_ROTATE state);
    void BeginTurn();
    void BeginUTurn();
    float TurnSeconds(float degrees) const;
    void UpdateHeading(float delta);
    void SetFishSpeedState(FISH_SPEED state);
    void BeginEscape();
    void UpdateSpeed(float delta);
    void MoveAndScale(float delta);

    const Data_AquaFish* m_style = nullptr;
    Ref<Camera> m_camera;
    Ref<Animation> m_clips;
    FISH_SWIM SwimType = FISH_SWIM::Small;
    float m_fAnimSpeed = 0.7f;

    FISH_ROTATE m_eFishState = FISH_ROTATE::Go;
    FISH_DIR m_eFishDir = FISH_DIR::Left;
    float m_fRotTime = 0;
    float m_fNextRotTime = 0;
    float m_fRotContinueTime = 0;
    float m_fRotAngle = 0;  // of the first half of a U-turn, signed
    Quat m_rotFrom = kNoRotation;
    Quat m_rotTo = kNoRotation;

    FISH_SPEED m_eFishSpeedState = FISH_SPEED::Down;
    float m_fSpeedTime = 0;
    float m_fNextSpeedTime = 0;
    float m_fVelocity = 0.3f;
    float m_fTargetVel = 0;
    float m_fDeltaVelocity = 0;
    float m_fMinVelRatio = 0.5f;
    float m_fMaxVelRatio = 3;
    float m_fMinSpeedDurationTime = 2;
    float m_fMaxSpeedDurationTime = 4;
    float EscVelRat = 2.5f;
};

}  // namespace nv
