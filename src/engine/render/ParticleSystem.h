#pragma once

#include <random>
#include <vector>

#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"

namespace nv {

// Emits, moves and draws small pictures, in game time and in one draw call. Showing it again starts it
// over. It draws from a generator of its own, so that effects never change the game's luck.
//
// An effect is often several emitters, so the four controls also reach those below this one.
class ParticleSystem : public Renderer {
public:
    void Play();   // starts emitting from the beginning, unless it is emitting already
    void Stop();   // lets the living particles run out
    void Clear();  // removes them
    // While it has particles, or will emit more.
    bool IsPlaying() const;

    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    ParticleSettings settings;

private:
    // Where an emitter stands. Particles move in its unscaled units.
    struct Placement {
        Vec3 position;
        Quat rotation;
        float scale;
    };
    struct Particle {
        Placement birthplace;
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float variety;  // from 0 to 1: its phase of swaying, its cell of a still sheet
    };

    static void AdvanceAll();
    static const FrameStep s_frameStep;

    std::string_view DefaultShader() const override { return "Particles/Alpha Blended"; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartEmitting();
    void Advance(float delta);
    void Move(float delta, const Placement& here);
    int CountDue(float delta);
    void Emit(const Placement& here);
    void Launch(Particle& particle);
    float Draw(ParticleSettings::Range range = {0, 1});

    Placement Here() const;
    const Placement& PlacementOf(const Particle& particle, const Placement& here) const;
    void AddQuad(const Particle& particle, const Placement& here, const View& view,
                 std::vector<QuadVertex>& vertices) const;

    std::vector<Particle> m_particles;
    std::mt19937 m_random;
    float m_time = 0;  // within the current round; negative during the delay
    float m_owed = 0;  // the fraction of a particle that the rate has built up
    bool m_emitting = false;
    bool m_needsPrewarm = false;
};

}  // namespace nv
