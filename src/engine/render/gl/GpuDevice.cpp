#include "engine/render/gl/GpuDevice.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <utility>

#include <malloc.h>

#include "engine/render/Material.h"

namespace nv {
namespace {

const Mat4 kIdentity(1.0f);
const Vec4 kWholeTexture(1, 1, 0, 0);
constexpr float kHardEdge = 0.001f;
// Long enough for any frame; a driver that takes longer is let go on rather than waited for.
constexpr GLuint64 kFrameTimeoutNs = 1'000'000'000;
constexpr int kLargeBlock = 1 << 20;
constexpr const char* kBlurShader = "Hidden/BoxBlur";

Vec4 ToVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

RenderTexture Reduced(glm::ivec2 size, int divisor) {
    return RenderTexture(std::max(size.x / divisor, 1), std::max(size.y / divisor, 1), false);
}

// The shaders work around the camera: the interface stands 1000 units up, where floats are coarse.
Mat4 Centred(Mat4 toWorld, const View& view) {
    toWorld[3] -= Vec4(view.Position(), 0);
    return toWorld;
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void Clear(ClearMode mode, const Color& color) {
    if (mode == ClearMode::Nothing) return;
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (mode == ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0));
}

void SetLights(const GpuProgram& program, const LightSet& lights, const View& view) {
    std::array<Vec4, LightSet::kMaxPoints> places;
    std::array<Vec3, LightSet::kMaxPoints> colors;
    for (int i = 0; i < LightSet::kMaxPoints; ++i) {
        const LightSet::Point& point = lights.points[i];
        places[i] = Vec4(point.position - view.Position(), 1 / (point.range * point.range));
        colors[i] = point.color;
    }
    program.Set("u_pointPlace", std::span<const Vec4>(places));
    program.Set("u_pointColor", std::span<const Vec3>(colors));
    program.Set("u_ambient", lights.ambient);
    program.Set("u_sunDirection", lights.towardsSun);
    program.Set("u_sunColor", lights.sunColor);
    program.Set("u_studioDirection", TowardsStudioLight(view));
    program.Set("u_fog", Vec4(lights.fogColor, lights.fogDensity));
    program.Set("u_eyeHeight", view.Position().y);
    program.Set("u_eye", view.orthographic ? Vec4(-view.Forward(), 0) : Vec4(0, 0, 0, 1));
}

// A texture repeats only along an axis on which the mesh reaches outside it. Otherwise its far edge
// would show as a thin line along the near one.
glm::bvec2 NeedsRepeat(const Material::TextureSlot& slot, const Mesh& mesh) {
    constexpr float kTolerance = 0.001f;
    const Vec2 a = mesh.MinUv() * slot.scale + slot.offset;
    const Vec2 b = mesh.MaxUv() * slot.scale + slot.offset;
    return glm::greaterThan(glm::max(glm::abs(a - 0.5f), glm::abs(b - 0.5f)), Vec2(0.5f + kTolerance));
}

}  // namespace

GpuDevice::GpuDevice(glm::ivec2 size, bool multisampled, GpuTextures::LoaderContext loaderContext,
                     StartReadier startReadier)
    : m_textures(std::move(loaderContext)),
      m_screen(size, multisampled, m_textures),
      m_startReadier(std::move(startReadier)),
      m_halfSize(Reduced(size, 2)),
      m_quarterSize(Reduced(size, 4)) {
    // Pictures, their decoded pixels and the driver's copies are large, and come and go with windows and
    // places. Blocks this large go back to the system as soon as they are let go. Left to itself, the C
    // library would begin to keep them in its heap once the first was let go, where they leave holes that
    // stay resident.
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
    UseContextState();
}

GpuDevice::~GpuDevice() {
    if (m_preparing) Shader::SetPreparing(false);
    glDeleteSync(m_lastFrameDrawn);
}

// The driver compiles its drawing of a program afresh for each state around it that it has not met (the
// blending, the depth, the formats and shapes of the pictures it samples and how, the target), the first
// time it meets it: with an empty shader cache, 50 to 280 ms in the middle of the frame. The ways the game
// draws are compiled by the readier, away from the frames, while the start's loading screen moves, and the
// start waits for them before home or a new player's first place (docs/rendering.md). This context then
// draws each once too, finding what the readier compiled, and readies what it keeps alone (its ways of
// making a picture's smaller levels and of copying the screen), a slice after each of the first frames.
// A new player's first place waits only for its own ways: the readier goes on with the rest behind it, and
// what no readier gives this context holds back until it is wanted.
void GpuDevice::PrepareForPlay() {
    std::size_t ofTheFirstPlace = 0;
    std::vector<GpuState> list = GpuState::ListOfTheGame(&ofTheFirstPlace);
    if (m_startReadier) m_readier = m_startReadier(list, m_screen.Framebuffer() != 0);
    // What this device never draws with, nothing waits for.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (!NeverDrawsWith(list[i])) continue;
        list.erase(list.begin() + std::ptrdiff_t(i));
        if (i < ofTheFirstPlace) --ofTheFirstPlace;
    }
    const bool hasMore = ofTheFirstPlace < list.size();
    m_list = list;
    m_ofTheFirstPlace = {list.begin(), list.begin() + std::ptrdiff_t(ofTheFirstPlace)};
    m_notReadiedElsewhere = {list.begin(), list.end()};
    if (!m_readier) {
        // With every way to compile in the frames' own process, a new player's first place does not wait for
        // the ways of the places and windows that come after it: they are held back until wanted.
        std::ranges::move(list.begin() + std::ptrdiff_t(ofTheFirstPlace), list.end(),
                          std::back_inserter(m_heldBack));
        list.resize(ofTheFirstPlace);
        std::ranges::move(list, std::back_inserter(m_readiedElsewhere));
        m_notReadiedElsewhere.clear();
    }
    m_contextWorkLeft = GpuTextures::kShapes + 1;
    m_preparing = true;
    Shader::SetPreparing(false);  // what a window before wanted is not this one's
    Shader::SetPreparing(true, hasMore);
}

// The blur's pictures are a half and a quarter of this screen, so of the blur's ways that the list holds, for
// screens of every shape, only these are drawn here.
std::set<GpuState> GpuDevice::WaysOfTheBlur() const {
    const Shader& blur = Shader::Get(kBlurShader);
    return {WayOf({.texture = &m_halfSize, .shader = &blur}, GpuState::Target::PictureWithoutDepth),
            WayOf({.texture = &m_quarterSize, .shader = &blur}, GpuState::Target::PictureWithoutDepth),
            WayOf({.texture = &m_halfSize, .shader = &blur}, GpuState::Target::Screen)};
}

bool GpuDevice::NeverDrawsWith(const GpuState& state) const {
    return state.shader == kBlurShader && !WaysOfTheBlur().contains(state);
}

bool GpuDevice::HasLeft(bool ofTheFirstPlace) const {
    const auto whose = [&](const GpuState& state) {
        return m_ofTheFirstPlace.contains(state) == ofTheFirstPlace;
    };
    return std::ranges::any_of(m_notReadiedElsewhere, whose) ||
           std::ranges::any_of(m_readiedElsewhere, whose) || std::ranges::any_of(m_heldBack, whose);
}

// The readier goes through each of its shares from the start, and this context, where the readier has given
// it nothing to draw, through the first place's ways from their end: they are ready where the two meet, and a
// second core makes a new player's start faster where one program alone would take longer than the window
// alone. Only while what it compiles takes it a moment: on a busy machine, where one way takes seconds, the
// frames of the loading screen go on and the programs ready the rest.
std::optional<GpuState> GpuDevice::TakeLastOfTheFirstPlace() {
    for (auto way = m_list.rbegin(); way != m_list.rend(); ++way) {
        if (m_ofTheFirstPlace.contains(*way) && m_notReadiedElsewhere.erase(*way) > 0) return *way;
    }
    return std::nullopt;
}

// After a frame is drawn, before the next is begun: at least one piece of work, and more while the slice
// lasts. What the readier has readied is drawn here once too, and only then counts as ready; what it never
// gave, this context readies itself: the first place's ways at once, the rest once they are wanted. A
// readier that has ended, however it ended, leaves this context to ready alone: each way takes 20 to 220 ms
// to compile with an empty cache, and the loading screen is drawn between slices of 50 ms rather than after
// each way: drawing it (15 ms on one core) once a way would add a sixth to the start.
void GpuDevice::PrepareSomeOfThisContext() {
    constexpr auto kSlice = std::chrono::milliseconds(4);
    constexpr auto kSliceAlone = std::chrono::milliseconds(50);
    // Longer than any way of the first place takes to compile on a machine that is not busy (20 to 220 ms
    // with the cache empty, the context's own work about as long).
    constexpr auto kLongestTaken = std::chrono::milliseconds(400);
    if (!m_preparing) return;
    const bool readierDone = !m_readier || m_readier->IsDone();
    if (m_readier) {
        for (GpuState& state : m_readier->TakeReady()) {
            if (m_notReadiedElsewhere.erase(state) > 0) m_readiedElsewhere.push_back(std::move(state));
        }
    }
    if (readierDone && !m_notReadiedElsewhere.empty()) {
        // The first place's before what it had readied of the rest.
        std::vector<GpuState> first;
        for (const GpuState& state : m_notReadiedElsewhere)
            (m_ofTheFirstPlace.contains(state) ? first : m_heldBack).push_back(state);
        m_readiedElsewhere.insert(m_readiedElsewhere.begin(), first.begin(), first.end());
        m_notReadiedElsewhere.clear();
    }
    if (!m_heldBack.empty() && Shader::IsEveryWayWanted()) {
        std::ranges::move(m_heldBack, std::back_inserter(m_readiedElsewhere));
        m_heldBack.clear();
    }
    const auto start = std::chrono::steady_clock::now();
    do {
        if (m_contextWorkLeft > 0) {
            const int work = --m_contextWorkLeft;
            const auto began = std::chrono::steady_clock::now();
            BindTarget({.viewport = {0, 0, m_screen.Size()}});
            work < GpuTextures::kShapes ? m_textures.PrepareShape(work) : m_screen.CopyTo(m_halfSize);
            // Compiled here too, before any way is taken: how busy the machine is.
            if (std::chrono::steady_clock::now() - began > kLongestTaken) m_takesFromTheReadier = false;
        } else {
            std::optional<GpuState> next;
            bool taken = false;
            if (!m_readiedElsewhere.empty()) {
                next = std::move(m_readiedElsewhere.front());
                m_readiedElsewhere.pop_front();
            } else if (!readierDone && m_takesFromTheReadier) {
                next = TakeLastOfTheFirstPlace();
                taken = true;
            }
            if (!next) break;
            const GpuState& state = *next;
            if (!m_stage) m_stage = std::make_unique<GpuStage>(m_screen.Framebuffer() != 0);
            const auto began = std::chrono::steady_clock::now();
            try {
                const Shader& shader = Shader::Get(state.shader);
                m_stage->Draw(state, m_programs.Get(shader, state.variant), shader, false);
                m_ready.insert(state);
            } catch (const std::exception&) {
                // A program that does not compile: the frame that draws with it says why.
            }
            // A busy machine: the programs, and not the frames, wait for what each way takes there.
            if (taken && std::chrono::steady_clock::now() - began > kLongestTaken)
                m_takesFromTheReadier = false;
        }
    } while (std::chrono::steady_clock::now() - start < (readierDone ? kSliceAlone : kSlice));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const bool firstLeft = m_contextWorkLeft > 0 || HasLeft(true);
    const bool restLeft = HasLeft(false);
    if (firstLeft || restLeft || !readierDone) {
        // The rest are ready once the readier has ended too: what it compiled is then in the cache.
        Shader::SetPreparing(firstLeft, restLeft || !readierDone);
        return;
    }
    m_stage.reset();
    m_readier.reset();
    // Pages of the heap that this context's compiling left empty go back to the system.
#ifdef M_MMAP_THRESHOLD
    malloc_trim(0);
#endif
    m_preparing = false;
    Shader::SetPreparing(false);
}

std::vector<std::string> GpuDevice::TakeDrawsNotReady() {
    std::vector<std::string> lines;
    for (const GpuState& state : m_drawnNotReady) lines.push_back(state.ToText());
    m_drawnNotReady.clear();
    return lines;
}

// Only what was ready before the frame began counts as ready for it.
void GpuDevice::Note(GpuState state) {
    if (m_ready.contains(state)) return;
    if (m_readier) m_readier->WaitFor(state);
    m_drawnNotReady.insert(std::move(state));
}

// A window's swap waits for the screen, but an offscreen one does not, and without this a software driver
// keeps taking frames faster than it draws them, each with all it needs to draw it.
void GpuDevice::DrawFrame(std::span<const DrawList> lists) {
    if (m_lastFrameDrawn) {
        glClientWaitSync(m_lastFrameDrawn, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameTimeoutNs);
        glDeleteSync(m_lastFrameDrawn);
    }
    m_textures.DropUnused();
    m_meshes.DropUnused();
    UploadNewPictures(lists);
    BindTarget({.viewport = {0, 0, m_screen.Size()}});
    Clear(ClearMode::Color, {0, 0, 0, 1});
    for (const DrawList& list : lists) DrawCamera(list);
    m_screen.Finish();
    PrepareSomeOfThisContext();
    m_lastFrameDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

// Making a picture's smaller levels is drawing too: done in the middle of a frame, it would first wait for
// all that the frame had drawn before it.
void GpuDevice::UploadNewPictures(std::span<const DrawList> lists) {
    const auto upload = [this](const Texture* texture) {
        if (texture) m_textures.Prepare(*texture);
    };
    for (const DrawList& list : lists) {
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const DrawList::Draw& draw = list[i];
            if (const auto* batch = std::get_if<QuadBatch>(&draw)) upload(batch->texture);
            if (const auto* screen = std::get_if<ScreenDraw>(&draw)) upload(screen->batch.texture);
            const auto* blit = std::get_if<BlitDraw>(&draw);
            if (blit && blit->material->GetShader()) upload(blit->source);
            if (const auto* mesh = std::get_if<MeshDraw>(&draw)) {
                for (const std::string& name : ProgramFor(*mesh).Samplers()) {
                    const auto slot = mesh->material->Textures().find(name);
                    if (slot != mesh->material->Textures().end()) upload(slot->second.texture.get());
                }
            }
        }
    }
}

void GpuDevice::DrawCamera(const DrawList& list) {
    const View& view = list.GetView();
    BindTarget(view);
    Clear(view.clear, view.background);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        std::visit([&](const auto& draw) { Execute(draw, view); }, list[i]);
    }
    if (view.blurred && !view.target) Blur(view);
}

void GpuDevice::BindTarget(const View& view) {
    const glm::ivec4 area = view.viewport;
    m_target = !view.target              ? GpuState::Target::Screen
               : view.target->HasDepth() ? GpuState::Target::Picture
                                         : GpuState::Target::PictureWithoutDepth;
    const glm::ivec2 size =
        view.target ? glm::ivec2(view.target->Width(), view.target->Height()) : m_screen.Size();
    glBindFramebuffer(GL_FRAMEBUFFER,
                      view.target ? m_textures.FramebufferOf(*view.target) : m_screen.Framebuffer());
    glViewport(area.x, area.y, area.z, area.w);
    glScissor(area.x, area.y, area.z, area.w);
    SetEnabled(GL_SCISSOR_TEST, area != glm::ivec4(0, 0, size));
}

void GpuDevice::Blur(const View& view) {
    const Shader& blur = Shader::Get(kBlurShader);
    m_screen.CopyTo(m_halfSize);
    Blit(&m_halfSize, m_quarterSize, blur);
    Blit(&m_quarterSize, m_halfSize, blur);
    BindTarget(view);
    glViewport(0, 0, m_screen.Size().x, m_screen.Size().y);
    FillTarget(&m_halfSize, blur);
}

void GpuDevice::Execute(const QuadBatch& batch, const View& view) {
    DrawQuads(batch, Centred(batch.toWorld, view), view.CentredToClip());
}

void GpuDevice::Execute(const ScreenDraw& draw, const View&) {
    DrawQuads(draw.batch, kIdentity, kIdentity);
}

const GpuProgram& GpuDevice::ProgramFor(const MeshDraw& draw) {
    const Shader& shader = *draw.material->GetShader();
    return ProgramFor(shader,
                      {.skinned = !draw.joints.empty(), .fog = shader.fog && draw.lights.fogDensity > 0});
}

void GpuDevice::Execute(const MeshDraw& draw, const View& view) {
    const Material& material = *draw.material;
    const Shader& shader = *material.GetShader();
    const bool skinned = !draw.joints.empty();
    const bool twoSided = shader.twoSided || material.IsTwoSided();
    const GpuProgram::Variant variant{.skinned = skinned, .fog = shader.fog && draw.lights.fogDensity > 0};
    const bool depthTest = material.GetRenderQueue() >= RenderQueue::kGeometry || shader.depthWrite;
    const GpuProgram& program = Use(ProgramFor(shader, variant), shader, depthTest);

    SetEnabled(GL_CULL_FACE, !twoSided);
    const bool mirrored = glm::determinant(glm::mat3(skinned ? draw.joints.front() : draw.toWorld)) < 0;
    glFrontFace(mirrored ? GL_CW : GL_CCW);

    SetMaterial(program, material, *draw.mesh);
    SetLights(program, draw.lights, view);
    program.Set("u_twoSided", twoSided ? 1.0f : 0.0f);
    program.Set("u_toClip", view.CentredToClip());
    program.Set("u_toWorld", Centred(draw.toWorld, view));
    if (skinned) {
        m_joints.clear();
        for (const Mat4& joint : draw.joints) m_joints.push_back(Centred(joint, view));
        program.Set("u_joints", std::span<const Mat4>(m_joints));
    }
    Note({.geometry = GpuState::Geometry::Mesh,
          .shader = shader.name,
          .variant = variant,
          .depthTest = depthTest,
          .target = m_target,
          .textures = m_samplings});
    m_meshes.DrawPart(*draw.mesh, draw.part);
}

void GpuDevice::Execute(const BlitDraw& draw, const View& view) {
    if (!draw.material->GetShader()) return;
    Blit(draw.source, *draw.destination, *draw.material->GetShader());
    BindTarget(view);
}

void GpuDevice::DrawQuads(const QuadBatch& batch, const Mat4& toWorld, const Mat4& toClip) {
    if (!SetUpQuads(batch, toWorld, toClip)) return;
    m_textures.Bind(0, batch.texture);
    Note(WayOf(batch, m_target));
    m_meshes.DrawQuads(batch.vertices);
}

GpuState GpuDevice::WayOf(const QuadBatch& batch, GpuState::Target target) const {
    return {.geometry = GpuState::Geometry::Quads,
            .shader = (batch.shader ? *batch.shader : Shader::Sprite()).name,
            .variant = {.clipped = batch.clip.has_value()},
            .depthTest = batch.depthTest,
            .target = target,
            .textures = {m_textures.SamplingOf(batch.texture, {false, false})}};
}

bool GpuDevice::SetUpQuads(const QuadBatch& batch, const Mat4& toWorld, const Mat4& toClip) {
    const Shader& shader = batch.shader ? *batch.shader : Shader::Sprite();
    const GpuProgram& program = UseShader(shader, {.clipped = batch.clip.has_value()}, batch.depthTest);
    if (batch.clip) {
        const Vec2 halfSize = (batch.clip->max - batch.clip->min) / 2.0f;
        if (halfSize.x <= 0 || halfSize.y <= 0) return false;
        program.Set("u_clipRect", Vec4(batch.clip->min + halfSize, halfSize));
        program.Set("u_clipSharpness", halfSize / glm::max(batch.clip->softness, kHardEdge));
    }
    glDisable(GL_CULL_FACE);
    program.Set("u_toClip", toClip);
    program.Set("u_toWorld", toWorld);
    program.Set("_Color", ToVec4(batch.tint));
    program.Set("_MainTex_ST", kWholeTexture);
    return true;
}

void GpuDevice::Blit(const Texture* source, const RenderTexture& destination, const Shader& shader) {
    BindTarget({.viewport = {0, 0, destination.Width(), destination.Height()}, .target = &destination});
    FillTarget(source, shader);
}

void GpuDevice::FillTarget(const Texture* source, const Shader& shader) {
    static const QuadVertex corners[] = {
        {{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}};
    DrawQuads({.vertices = corners, .texture = source, .shader = &shader}, kIdentity, kIdentity);
}

const GpuProgram& GpuDevice::ProgramFor(const Shader& shader, GpuProgram::Variant variant) {
    return m_programs.Get(shader, variant);
}

const GpuProgram& GpuDevice::UseShader(const Shader& shader, GpuProgram::Variant variant, bool depthTest) {
    return Use(ProgramFor(shader, variant), shader, depthTest);
}

const GpuProgram& GpuDevice::Use(const GpuProgram& program, const Shader& shader, bool depthTest) {
    program.Use();
    UseDrawingState(shader, depthTest);
    return program;
}

void GpuDevice::SetMaterial(const GpuProgram& program, const Material& material, const Mesh& mesh) {
    static const Material::TextureSlot emptySlot;
    int unit = 0;
    m_samplings.clear();
    for (const std::string& name : program.Samplers()) {
        const auto found = material.Textures().find(name);
        const Material::TextureSlot& slot = found != material.Textures().end() ? found->second : emptySlot;
        const glm::bvec2 repeat = NeedsRepeat(slot, mesh);
        m_textures.Bind(unit++, slot.texture.get(), repeat);
        m_samplings.push_back(m_textures.SamplingOf(slot.texture.get(), repeat));
        program.Set(name + "_ST", Vec4(slot.scale, slot.offset));
    }
    // All of the program's, so that none keeps the value of the material before.
    for (const std::string& name : program.Floats()) program.Set(name, material.GetFloat(name));
    for (const auto& [name, matrix] : material.Matrices()) program.Set(name, matrix);
    program.Set("_Color", ToVec4(material.GetColor()));
}

}  // namespace nv
