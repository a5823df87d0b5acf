#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace nv {
namespace {

using Facing = ParticleSettings::Facing;
using Shape = ParticleSettings::Shape;

constexpr float kPrewarmStep = 1.0f / 20;
constexpr float kSwaySpeed = 3;  // radians a second

// The values stand at even distances along a particle's life.
template <class T>
T OverLife(const std::vector<T>& values, float life, T otherwise) {
    if (values.empty()) return otherwise;
    const float position = life * (values.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(position), values.size() - 1);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - index);
}

// Cells count along the rows, from the top left.
Rect SheetCell(Vec2 sheet, float share) {
    const glm::ivec2 cells = glm::max(glm::ivec2(sheet), 1);
    const int index = FloorToInt(share * cells.x * cells.y) % (cells.x * cells.y);
    const Vec2 size = 1.0f / Vec2(cells);
    return {index % cells.x * size.x, 1 - (index / cells.x + 1) * size.y, size.x, size.y};
}

struct Axes {
    Vec3 right;
    Vec3 up;
};

Axes FacingAxes(Facing facing, const View& view, Quat emitter, Vec3 velocity) {
    if (facing == Facing::Flat) return {kRight, kForward};
    if (facing == Facing::Node) return {emitter * kRight, emitter * kUp};
    const Vec3 across = facing == Facing::Velocity ? Normalized(glm::cross(velocity, view.Forward())) : kZero;
    if (across == kZero) return {view.Right(), view.Up()};
    return {across, glm::cross(view.Forward(), across)};
}

}  // namespace

NV_COMPONENT(ParticleSystem);

const FrameStep ParticleSystem::s_frameStep(Phase::Effects, &ParticleSystem::AdvanceAll);

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    settings.Describe(fields);
}

void ParticleSystem::OnCreate() {
    static unsigned created = 0;
    m_random.seed(++created);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    LiveList<ParticleSystem>::Add(*this);
    if (settings.playOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    LiveList<ParticleSystem>::Remove(*this);
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
        if (system->IsActiveAndEnabled() && !system->m_emitting) system->StartEmitting();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetNode().GetComponentsInChildren<ParticleSystem>())
        system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : GetNode().GetComponentsInChildren<ParticleSystem>())
        system->m_particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(
        GetNode().GetComponentsInChildren<ParticleSystem>(),
        [](const Ref<ParticleSystem>& system) { return system->m_emitting || !system->m_particles.empty(); });
}

// Nothing is emitted before the end of the frame, so the caller may still move the node.
void ParticleSystem::StartEmitting() {
    m_emitting = true;
    m_needsPrewarm = settings.prewarm;
    m_time = -settings.delay;
    m_owed = 0;
}

void ParticleSystem::AdvanceAll() {
    for (const Ref<ParticleSystem>& system : LiveList<ParticleSystem>::All()) {
        if (std::exchange(system->m_needsPrewarm, false)) {
            for (float time = 0; time < system->settings.lifetime.high; time += kPrewarmStep)
                system->Advance(kPrewarmStep);
        }
        system->Advance(Time::Delta());
    }
}

void ParticleSystem::Advance(float delta) {
    if (!m_emitting && m_particles.empty()) return;
    const Placement here = Here();
    Move(delta, here);
    for (int due = CountDue(delta); due > 0 && ParticleCount() < settings.maxParticles; --due) Emit(here);
}

void ParticleSystem::Move(float delta, const Placement& here) {
    const Vec3 fall = -kUp * settings.gravity * delta;
    const float kept = std::max(1 - settings.drag * delta, 0.0f);
    for (Particle& particle : m_particles) {
        particle.age += delta;
        particle.velocity =
            (particle.velocity + glm::conjugate(PlacementOf(particle, here).rotation) * fall) * kept;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Runs the emitter's clock on, and gives the number of particles that fell due.
int ParticleSystem::CountDue(float delta) {
    const float duration = std::max(settings.duration, Time::kStep);
    int due = 0;
    for (float from = std::exchange(m_time, m_time + delta); m_emitting && m_time > 0; from = 0) {
        const float to = std::min(m_time, duration);
        m_owed += settings.rate * (to - std::max(from, 0.0f));
        for (const float time : settings.burstTimes) due += from <= time && time < to ? settings.burst : 0;
        if (m_time < duration) break;
        m_time -= duration;
        m_emitting = settings.loop;
    }
    const int whole = FloorToInt(m_owed);
    m_owed -= whole;
    return due + whole;
}

void ParticleSystem::Emit(const Placement& here) {
    Particle particle{
        .birthplace = here,
        .color = settings.colors.empty() ? kWhite : settings.colors[m_random() % settings.colors.size()],
        .age = 0,
        .lifetime = std::max(Draw(settings.lifetime), Time::kStep),
        .size = Draw(settings.size),
        .rotation = Draw(settings.rotation),
        .spin = Draw(settings.spin),
        .variety = Draw()};
    Launch(particle);
    m_particles.push_back(particle);
}

void ParticleSystem::Launch(Particle& particle) {
    const float around = Draw({0, 2 * kPi});
    const Vec3 outward(std::cos(around), 0, std::sin(around));
    // The height of the direction, drawn evenly, spreads directions evenly over a cap of the sphere.
    float rise = Draw({std::cos(settings.angle * kDegToRad), 1});
    if (settings.shape == Shape::Sphere) rise = Draw({-1, 1});
    if (settings.shape == Shape::Hemisphere) rise = Draw();
    const Vec3 direction = settings.shape == Shape::Circle
                               ? Vec3(outward.x, outward.z, 0)
                               : outward * std::sqrt(std::max(1 - rise * rise, 0.0f)) + kUp * rise;
    if (settings.shape == Shape::Box) {
        particle.position = (Vec3{Draw(), Draw(), Draw()} - 0.5f) * settings.box;
    } else {
        particle.position = (settings.shape == Shape::Cone ? outward : direction) * Draw(settings.radius);
    }
    particle.velocity = direction * Draw(settings.speed);
}

float ParticleSystem::Draw(ParticleSettings::Range range) {
    constexpr int kBits = 24;  // as many as a float holds
    return Lerp(range.low, range.high, static_cast<float>(m_random() >> (32 - kBits)) / (1 << kBits));
}

ParticleSystem::Placement ParticleSystem::Here() const {
    const Node& node = GetNode();
    return {node.Position(), node.Rotation(), glm::length(node.WorldMatrix()[0])};
}

const ParticleSystem::Placement& ParticleSystem::PlacementOf(const Particle& particle,
                                                             const Placement& here) const {
    return settings.space == ParticleSettings::Space::World ? particle.birthplace : here;
}

void ParticleSystem::Submit(DrawList& list) {
    if (m_particles.empty()) return;
    const Material& material = *GetMaterial();
    if (!material.GetShader()) return;
    const Placement here = Here();
    std::vector<QuadVertex>& vertices = list.ScratchVertices();
    for (const Particle& particle : m_particles) AddQuad(particle, here, list.GetView(), vertices);
    list.Add({.vertices = vertices,
              .texture = material.MainTexture().get(),
              .shader = material.GetShader(),
              .toWorld = glm::translate(Mat4(1), here.position),
              .tint = material.GetColor(),
              .renderQueue = material.GetRenderQueue(),
              .depthTest = true});
}

// The corners are relative to the emitter's position.
void ParticleSystem::AddQuad(const Particle& particle, const Placement& here, const View& view,
                             std::vector<QuadVertex>& vertices) const {
    const Placement& place = PlacementOf(particle, here);
    const float life = particle.age / particle.lifetime;
    const Vec3 sway =
        kRight * settings.sway * std::sin(particle.age * kSwaySpeed + particle.variety * 2 * kPi);
    const Vec3 centre =
        place.position - here.position + place.rotation * (particle.position + sway) * place.scale;

    const float size = particle.size * OverLife(settings.sizeOverLife, life, 1.0f);
    const Vec2 half = Vec2(size * settings.aspect, size + settings.stretch * glm::length(particle.velocity)) *
                      place.scale / 2.0f;
    const Axes axes = FacingAxes(settings.facing, view, place.rotation, place.rotation * particle.velocity);
    const float turn = (particle.rotation + particle.spin * particle.age) * kDegToRad;
    const Vec3 right = (axes.right * std::cos(turn) + axes.up * std::sin(turn)) * half.x;
    const Vec3 up = (axes.up * std::cos(turn) - axes.right * std::sin(turn)) * half.y;

    Color color = particle.color * OverLife(settings.colorOverLife, life, kWhite);
    color.a *= OverLife(settings.alphaOverLife, life, 1.0f);
    const Rect cell =
        SheetCell(settings.sheet, settings.sheetCycles > 0 ? life * settings.sheetCycles : particle.variety);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 side = corner * 2.0f - 1.0f;
        vertices.push_back({centre + right * side.x + up * side.y, cell.Min() + corner * cell.Size(), color});
    }
}

}  // namespace nv
