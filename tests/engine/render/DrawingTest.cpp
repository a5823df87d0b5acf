// Draws small scenes into an offscreen window and looks at the pixels.

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/io/Assets.h"
#include "engine/render/Animation.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/PixelFile.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/scene/Template.h"
#include "engine/ui/Picture.h"
#include "support/ExpectedErrors.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

constexpr int kSide = 100;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Red and green above, blue and white below.
TexturePtr FourColors() {
    const TexturePtr texture = Texture::Create(2, 2);
    texture->Write(
        0, 0, 2, 2,
        std::array<std::uint8_t, 16>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    return texture;
}

// A red bar from x = 0.2 to 0.8 in the file, facing +z, bound to a bone that the clip "swing" turns
// a quarter about z.
std::string SwingingBar() {
    const float root = std::sqrt(0.5f);
    const float numbers[] = {
        0.2, -0.1, 0, 0.8, -0.1, 0, 0.8,  0.1,  0, 0.2, -0.1, 0, 0.8,  0.1, 0, 0.2, 0.1, 0,  // two triangles
        0,   1,                                                                              // times
        0,   0,    0, 1,   0,    0, root, root,                                              // rotations
        1,   0,    0, 0,   0,    1, 0,    0,    0, 0,   1,    0, -0.1, 0,   0, 1,            // inverse bind
    };
    std::string json = nlohmann::json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Body", "mesh": 0, "skin": 0, "children": [1]}, {"name": "Bone", "translation": [0.1, 0, 0]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "extras": {"shader": "Unlit/Texture"}}],
        "skins": [{"joints": [1], "inverseBindMatrices": 3}],
        "animations": [{"name": "swing", "samplers": [{"input": 1, "output": 2}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
        "buffers": [{"byteLength": 176}], "bufferViews": [{"buffer": 0, "byteLength": 176}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 6},
                      {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 72},
                      {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 2, "byteOffset": 80},
                      {"bufferView": 0, "componentType": 5126, "type": "MAT4", "count": 1, "byteOffset": 112}]})")
                           .dump();
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), 4);
    };
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) +
                               std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

// A square over the whole view.
class TestPanel : public Drawable {
public:
    void Submit(DrawList& list) override {
        static const QuadVertex corners[] = {
            {{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}};
        batch.vertices = corners;
        list.Add(batch);
    }

    QuadBatch batch;
};

// The camera sees x and y from -1 to 1. A window that is played in uploads the pictures asked for ahead on a
// thread of its own.
template <bool kAsInPlay>
class DrawingIn : public testing::Test {
protected:
    DrawingIn() {
        std::filesystem::copy(Assets::PathOf("shaders"), m_assets.Path() / "shaders");
        Assets::SetRoot(m_assets.Path());
        Screen::SetSize(kSide, kSide);
        m_camera->orthographic = true;
        m_camera->GetNode().SetLocalZ(-5);
    }
    // Some tests set the light and fog by hand, with no scene to put the defaults back.
    ~DrawingIn() override { Atmosphere::Current() = {}; }

    void WriteAsset(const std::string& path, const std::string& bytes) {
        std::ofstream(m_assets.Path() / path) << bytes;
    }

    testing::AssertionResult Shows(Vec2 point, Color color) {
        const Image image = m_window.Capture();
        const std::uint8_t* pixel =
            image.At(FloorToInt((point.x + 1) * kSide / 2), FloorToInt((1 - point.y) * kSide / 2));
        const Vec3 seen = Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
        if (glm::distance(seen, Vec3(color.r, color.g, color.b)) < 0.04f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << " " << seen.g << " " << seen.b;
    }

    // The picture over the whole view, or nothing when it does not load at that size.
    Image DrawnAlone(const std::string& name, glm::ivec2 size) {
        const TexturePtr texture = Texture::Load(name);
        if (!texture || texture->Width() != size.x || texture->Height() != size.y) return {};
        const Ref<TestPanel> panel = Node::Create("panel")->AddComponent<TestPanel>();
        panel->batch.texture = texture.get();
        const Image image = m_window.Capture();
        panel->GetNode().DestroyNow();
        return image;
    }

    static Ref<MeshRenderer> FullQuad() {
        const Ref<MeshRenderer> quad = MeshRenderer::Create("quad", Mesh::Quad());
        quad->GetNode().SetLocalScale(2);
        return quad;
    }

    TemporaryFolder m_assets;
    Window m_window{{.width = kSide, .height = kSide, .offscreen = true, .asInPlay = kAsInPlay}};
    Ref<Camera> m_camera = Node::Create("camera")->AddComponent<Camera>();
};
using Drawing = DrawingIn<false>;
using DrawingInPlay = DrawingIn<true>;

TEST_F(Drawing, TexturesStandUprightScrollAndSurviveMirroring) {
    const Ref<MeshRenderer> quad = FullQuad();
    quad->GetMaterial()->SetMainTexture(FourColors());
    EXPECT_TRUE(Shows({-0.9f, 0.9f}, kRed));
    EXPECT_TRUE(Shows({-0.9f, -0.9f}, kBlue));

    quad->GetNode().SetLocalScale({-2, 2, 2});
    EXPECT_TRUE(Shows({-0.9f, 0.9f}, kGreen));
    quad->GetMaterial()->SetTextureOffset("_MainTex", {0, -0.5f});
    EXPECT_TRUE(Shows({-0.9f, 0.5f}, kWhite));
    EXPECT_TRUE(Shows({-0.9f, -0.5f}, kGreen));
    quad->GetNode().SetLocalEuler({0, 180, 0});
    EXPECT_TRUE(Shows({0, 0}, kBlack));
}

TEST_F(Drawing, PicturesLoadByPathAndKnowTheirSizeBeforeDecoding) {
    Image{2, 1, {0, 255, 0, 255, 255, 0, 0, 128}}.SavePng(m_assets.Path() / "picture.png");
    const TexturePtr texture = Texture::Load("picture");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(Texture::Load("picture.png"), texture);
    EXPECT_FALSE(Texture::Load("absent"));
    EXPECT_FALSE(Texture::FromEncoded("<html>not found</html>"));

    Node::Create("panel")->AddComponent<TestPanel>()->batch.texture = texture.get();
    EXPECT_TRUE(Shows({0.9f, 0}, {0.5f, 0, 0}));
}

// Four pixels in four colours and four alphas, the top row above the bottom one: a baked picture draws them
// as its PNG does, and one cut short or with a damaged header is passed over for its PNG.
TEST_F(Drawing, ABakedPictureDrawsAsItsPngAndADamagedOneGivesWayToThePng) {
    using testing::Ge, testing::Le;
    const Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 64, 255, 255, 255, 0}};
    const std::string baked = PixelFile::Encode(image.width, image.height, image.pixels);
    image.SavePng(m_assets.Path() / "png.png");
    WriteAsset("baked.pixels", baked);
    WriteAsset("cut.pixels", baked.substr(0, baked.size() - 1));
    WriteAsset("header.pixels", baked.substr(0, 12) + std::string("\7\0\0\0", 4) + baked.substr(16));
    for (const char* name : {"cut", "header"}) image.SavePng(m_assets.Path() / (std::string(name) + ".png"));
    Image{2, 2, std::vector<std::uint8_t>(16, 255)}.SavePng(m_assets.Path() / "baked.png");
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });

    const Image fromPng = DrawnAlone("png", {2, 2});
    ASSERT_FALSE(fromPng.pixels.empty());
    EXPECT_THAT(std::vector(fromPng.At(25, 25), fromPng.At(25, 25) + 3),
                testing::ElementsAre(Ge(240), Le(15), Le(15)));
    EXPECT_THAT(std::vector(fromPng.At(75, 75), fromPng.At(75, 75) + 3), testing::Each(Le(15)));
    for (const char* name : {"baked", "cut", "header"})
        EXPECT_EQ(DrawnAlone(name, {2, 2}).pixels, fromPng.pixels) << name;

    // Cut short after it was loaded, to its bottom row and half of the top one: the rows missing are clear.
    WriteAsset("later.pixels", baked);
    const TexturePtr later = Texture::Load("later");
    std::filesystem::resize_file(m_assets.Path() / "later.pixels", PixelFile::kHeaderSize + 12);
    const Ref<TestPanel> panel = Node::Create("panel")->AddComponent<TestPanel>();
    panel->batch.texture = later.get();
    const Image cut = m_window.Capture();
    EXPECT_THAT(std::vector(cut.At(25, 25), cut.At(25, 25) + 3),
                testing::ElementsAre(Ge(240), Le(15), Le(15)));
    EXPECT_THAT(std::vector(cut.At(25, 75), cut.At(25, 75) + 3),
                testing::ElementsAre(Le(15), Le(15), Ge(50)));
    EXPECT_THAT(std::vector(cut.At(75, 25), cut.At(75, 25) + 3), testing::Each(Le(15)));
    Log::RemoveListener(listener);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("cut.pixels\" is damaged"),
                                               testing::HasSubstr("header.pixels\" is damaged"),
                                               testing::HasSubstr("later.pixels\" is damaged")));
}

// Drawn at a half, a quarter and an eighth of their size, pictures of noise show their smaller levels: those
// baked into the file are the driver's own to the bit, whether the bake made them (sides that halve evenly)
// or had the driver make them (sides that do not), and a file baked without them has the driver make them.
// A model's picture, decoded into that form on a thread of its own, draws as its PNG does.
TEST_F(Drawing, TheSmallerLevelsOfABakedPictureAreTheDriversOwn) {
    std::uint32_t seed = 1;
    for (const glm::ivec2 size : {glm::ivec2(256, 200), glm::ivec2(512, 384), glm::ivec2(1024, 800),
                                  glm::ivec2(1000, 612), glm::ivec2(301, 150)}) {
        Image noise{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
        for (std::uint8_t& byte : noise.pixels)
            byte = static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
        const std::string name = fmt::format("noise{}", size.x);
        noise.SavePng(m_assets.Path() / (name + "png.png"));
        const std::string baked =
            PixelFile::Encode(size.x, size.y, noise.pixels, GpuTextures::SmallerLevelsOf);
        EXPECT_EQ(PixelFile::ShapeInHeader(baked)->levels, PixelFile::LevelsOf(size)) << name;
        WriteAsset(name + "baked.pixels", baked);
        WriteAsset(name + "alone.pixels", PixelFile::Encode(size.x, size.y, noise.pixels));
        const Image fromPng = DrawnAlone(name + "png", size);
        ASSERT_FALSE(fromPng.pixels.empty()) << name;
        EXPECT_EQ(DrawnAlone(name + "baked", size).pixels, fromPng.pixels) << name;
        EXPECT_EQ(DrawnAlone(name + "alone", size).pixels, fromPng.pixels) << name;

        const TexturePtr model = Texture::FromEncoded(*Assets::TryRead(name + "png.png"));
        const Ref<TestPanel> panel = Node::Create("panel")->AddComponent<TestPanel>();
        panel->batch.texture = model.get();
        EXPECT_EQ(m_window.Capture().pixels, fromPng.pixels) << name;
        panel->GetNode().DestroyNow();
    }
}

// Two models' pictures, each holding over half of what may wait decoded ahead: the newer keeps its pixels
// ready, the older gives way to it, and both draw as their PNG does.
TEST_F(Drawing, PicturesDecodedAheadGiveWayOldestFirstAndStillDraw) {
    const glm::ivec2 size(1024, 1024);
    ASSERT_GT(PixelFile::FileSize({size, PixelFile::LevelsOf(size)}), Texture::kDecodedAheadBytes / 2);
    Image picture{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<std::uint8_t>(i / 4093);
    picture.SavePng(m_assets.Path() / "model.png");
    const std::string png = *Assets::TryRead("model.png");
    const TexturePtr older = Texture::FromEncoded(png);
    const TexturePtr newer = Texture::FromEncoded(png);
    EXPECT_FALSE(older->IsDecodedAhead());
    EXPECT_TRUE(newer->IsDecodedAhead());

    const Image fromPng = DrawnAlone("model", size);
    ASSERT_FALSE(fromPng.pixels.empty());
    const Ref<TestPanel> panel = Node::Create("panel")->AddComponent<TestPanel>();
    for (const TexturePtr& model : {older, newer}) {
        panel->batch.texture = model.get();
        EXPECT_EQ(m_window.Capture().pixels, fromPng.pixels);
    }
    EXPECT_FALSE(newer->IsDecodedAhead());
}

// Four pictures side by side, each written again in another colour once it has been drawn: only a copy that
// was let go is decoded again, and shows the new one.
TEST_F(Drawing, BehindALoadingScreenPicturesOfTheSceneLeftAreKeptAndTheRestLetGo) {
    const std::array<std::string, 4> names{"window", "scene", "loading", "next"};
    std::vector<TexturePtr> pictures;
    std::vector<Ref<TestPanel>> panels;
    const auto paint = [&](std::uint8_t red) {
        for (const std::string& name : names)
            Image{1, 1, {red, 0, 0, 255}}.SavePng(m_assets.Path() / (name + ".png"));
    };
    const auto show = [&](std::initializer_list<int> shown) {
        for (std::size_t i = 0; i < panels.size(); ++i)
            panels[i]->GetNode().SetActive(std::ranges::count(shown, i) > 0);
    };
    const auto strip = [](int i) { return Vec2(-0.75f + 0.5f * i, 0); };
    paint(255);
    for (int i = 0; i < 4; ++i) {
        pictures.push_back(Texture::Load(names[i]));
        panels.push_back(Node::Create(names[i])->AddComponent<TestPanel>());
        panels[i]->batch = {.texture = pictures[i].get(),
                            .clip = QuadClip{strip(i) - Vec2(0.25f, 1), strip(i) + Vec2(0.25f, 1)}};
    }
    show({0, 1, 3});
    EXPECT_TRUE(Shows(strip(3), kRed));
    show({1});
    EXPECT_TRUE(Shows(strip(1), kRed));
    Texture::KeepWhatIsShown();
    show({1, 2});
    EXPECT_TRUE(Shows(strip(2), kRed));
    paint(128);

    show({3});
    Texture::LetGoOfTheRest();
    EXPECT_TRUE(Shows(strip(3), kRed));
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows(strip(3), kRed));
    show({0, 1, 2, 3});
    EXPECT_TRUE(Shows(strip(0), {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(strip(1), kRed));
    EXPECT_TRUE(Shows(strip(2), {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(strip(3), kRed));
}

// Each picture is written again in another colour once it has been uploaded ahead of its draw: the colour
// drawn tells whether the first draw found its copy made already.
TEST_F(Drawing, PicturesAskedForBehindALoadingScreenAreUploadedBeforeTheirFirstDraw) {
    ExpectedErrors errors;
    const auto paint = [&](const std::string& name, std::uint8_t red) {
        Image{1, 1, {red, 0, 0, 255}}.SavePng(m_assets.Path() / (name + ".png"));
    };
    const Ref<TestPanel> panel = Node::Create("panel")->AddComponent<TestPanel>();
    panel->GetNode().SetActive(false);
    const auto drawnAfterRepainting = [&](const TexturePtr& picture, Color color) {
        paint(picture->Name(), 128);
        panel->batch.texture = picture.get();
        panel->GetNode().SetActive(true);
        const testing::AssertionResult shown = Shows({0, 0}, color);
        panel->GetNode().SetActive(false);
        return shown;
    };
    const auto behindALoadingScreen = [&](const std::function<void()>& buildTheScene) {
        Texture::KeepWhatIsShown();
        buildTheScene();
        Texture::UploadWhatWasAskedFor();
        for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Shows({0, 0}, kBlack));
    };
    for (const std::string name : {"hud", "late", "gone"}) paint(name, 255);

    TexturePtr hud, gone;
    const TexturePtr late = Texture::Load("late");
    Texture::NoteAskedFor(late);
    behindALoadingScreen([&] {
        hud = Texture::Load("hud");
        gone = Texture::Load("gone");
        Texture::NoteAskedFor(hud);
        Texture::NoteAskedFor(gone);
        Texture::NoteAskedFor(hud);
        std::filesystem::remove(m_assets.Path() / "gone.png");
    });
    EXPECT_TRUE(drawnAfterRepainting(hud, kRed));
    EXPECT_TRUE(drawnAfterRepainting(late, {0.5f, 0, 0}));  // asked for before the screen came up
    EXPECT_TRUE(drawnAfterRepainting(gone, kBlack));
    EXPECT_THAT(errors.Take(), testing::ElementsAre("missing asset: gone.png"));

    // Let go behind one loading screen, and asked for again behind the next.
    behindALoadingScreen([] {});
    Texture::LetGoOfTheRest();
    RunSeconds(1.1f);
    paint("hud", 255);
    behindALoadingScreen([&] { Texture::NoteAskedFor(hud); });
    EXPECT_TRUE(drawnAfterRepainting(hud, kRed));

    // The new scene's pictures stay when the rest is let go, though it draws them only after its first second
    // (as a fight draws its gauges): one uploaded behind the screen, and one whose copy was current already.
    paint("gauges", 255);
    const TexturePtr gauges = Texture::Load("gauges");
    behindALoadingScreen([&] {
        Texture::NoteAskedFor(hud);
        Texture::NoteAskedFor(gauges);
    });
    Texture::LetGoOfTheRest();
    EXPECT_TRUE(Shows({0, 0}, kBlack));
    RunSeconds(1.1f);
    EXPECT_TRUE(drawnAfterRepainting(gauges, kRed));
    EXPECT_TRUE(drawnAfterRepainting(hud, kRed));

    // A window kept from an earlier visit asks again for the pictures it shows, and only those.
    paint("portrait", 255);
    paint("hidden", 255);
    const Ref<Node> window = Node::Create("window");
    const Ref<Picture> portrait = Node::Create("portrait", window)->AddComponent<Picture>();
    const Ref<Picture> hidden = Node::Create("hidden", window)->AddComponent<Picture>();
    portrait->SetTexture(Texture::Load("portrait"));
    hidden->SetTexture(Texture::Load("hidden"));
    hidden->GetNode().SetActive(false);
    behindALoadingScreen([&] {
        for (const Ref<Component>& part : window->GetComponentsInChildren<Component>(Search::All))
            part->AskForPictures();
        window->SetActive(false);
    });
    EXPECT_TRUE(drawnAfterRepainting(portrait->GetTexture(), kRed));
    EXPECT_TRUE(drawnAfterRepainting(hidden->GetTexture(), {0.5f, 0, 0}));
    window->Destroy();

    // Without a loading screen, in the frame before a scene shows it.
    paint("backdrop", 255);
    const TexturePtr backdrop = Texture::Load("backdrop");
    Texture::UploadAhead(backdrop);
    EXPECT_TRUE(Shows({0, 0}, kBlack));
    EXPECT_TRUE(drawnAfterRepainting(backdrop, kRed));

    // A window's picture that the scene left drew before its last frame, and that the new scene does not ask
    // for, is let go as soon as the new scene is built: not held beside the new scene's pictures until the
    // screen has gone. One that the new scene asks for is kept.
    paint("shop", 255);
    paint("bag", 255);
    const TexturePtr shop = Texture::Load("shop");
    const TexturePtr bag = Texture::Load("bag");
    EXPECT_TRUE(drawnAfterRepainting(shop, {0.5f, 0, 0}));
    EXPECT_TRUE(drawnAfterRepainting(bag, {0.5f, 0, 0}));
    paint("shop", 255);
    paint("bag", 255);
    behindALoadingScreen([&] { Texture::NoteAskedFor(bag); });
    for (const auto& [picture, color] : {std::pair(shop, kRed), std::pair(bag, Color{0.5f, 0, 0})}) {
        panel->batch.texture = picture.get();
        panel->GetNode().SetActive(true);
        EXPECT_TRUE(Shows({0, 0}, color)) << picture->Name();
        panel->GetNode().SetActive(false);
    }
}

// In play, a picture asked for ahead goes up on the loader's thread, a page from its baked file with its
// levels and a lone picture from its PNG: each is drawn from that copy, read before the file changed, as the
// same pictures uploaded in the frame that first draws them are. One drawn while it is still on its way is
// waited for.
TEST_F(DrawingInPlay, PicturesAskedForAheadGoUpOnTheLoadersThreadAndDrawAsTheFrameWouldDrawThem) {
    constexpr int kPage = 96;
    Image page{kPage, kPage, std::vector<std::uint8_t>(kPage * kPage * 4)};
    for (std::size_t i = 0; i < page.pixels.size(); ++i) page.pixels[i] = std::uint8_t(i * 37 % 251);
    for (std::size_t i = 3; i < page.pixels.size(); i += 4) page.pixels[i] = 255;
    page.SavePng(m_assets.Path() / "page.png");
    WriteAsset("page.pixels", PixelFile::Encode(page.width, page.height, page.pixels));
    page.SavePng(m_assets.Path() / "lone.png");
    page.SavePng(m_assets.Path() / "late.png");
    const Image expected = DrawnAlone("late", {kPage, kPage});
    ASSERT_FALSE(expected.pixels.empty());

    const Ref<TestPanel> panel = Node::Create("panel")->AddComponent<TestPanel>();
    panel->GetNode().SetActive(false);
    const TexturePtr baked = Texture::Load("page");
    const TexturePtr lone = Texture::Load("lone");
    Texture::UploadAhead(baked);
    Texture::UploadAhead(lone);
    m_window.DrawFrame();
    for (int frame = 0; frame < 1000 && m_window.IsLoadingPictures(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // frames at their pace, as in play
        m_window.DrawFrame();
    }
    EXPECT_FALSE(m_window.IsLoadingPictures());
    for (const char* name : {"page.png", "page.pixels", "lone.png"})
        std::filesystem::remove(m_assets.Path() / name);
    panel->GetNode().SetActive(true);
    for (const TexturePtr& picture : {baked, lone}) {
        panel->batch.texture = picture.get();
        EXPECT_EQ(m_window.Capture().pixels, expected.pixels) << picture->Name();
    }

    // Drawn in the very frame after it was handed over.
    page.SavePng(m_assets.Path() / "soon.png");
    const TexturePtr soon = Texture::Load("soon");
    Texture::UploadAhead(soon);
    m_window.DrawFrame();
    panel->batch.texture = soon.get();
    EXPECT_EQ(m_window.Capture().pixels, expected.pixels);
}

// A picture written again is uploaded again in the rows written since its last upload only: each strip
// shows what was last written to it, whether it was written before a frame or between two.
TEST_F(Drawing, APictureWrittenInStripsShowsEachStripAsLastWritten) {
    const TexturePtr strips = Texture::Create(1, 4);
    const auto paint = [&](int row, std::array<std::uint8_t, 4> colour) {
        strips->Write(0, row, 1, 1, colour);
    };
    for (int row = 0; row < 4; ++row) paint(row, {255, 0, 0, 255});
    Node::Create("panel")->AddComponent<TestPanel>()->batch.texture = strips.get();
    const auto strip = [](int row) { return Vec2(0, 0.75f - 0.5f * row); };
    EXPECT_TRUE(Shows(strip(2), kRed));

    paint(1, {0, 255, 0, 255});
    EXPECT_TRUE(Shows(strip(1), kGreen));
    paint(3, {0, 0, 255, 255});
    paint(0, {0, 0, 255, 255});
    const std::array<Color, 4> expected{kBlue, kGreen, kRed, kBlue};
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(Shows(strip(row), expected[row])) << row;
}

TEST_F(Drawing, AModelSortsBetweenTwoPanelsAndTheUpperIsClipped) {
    const Ref<TestPanel> upper = Node::Create("upper")->AddComponent<TestPanel>();
    const TexturePtr glyphs = Texture::Create(1, 1, Texture::Format::Alpha);
    upper->batch = {
        .texture = glyphs.get(), .tint = kGreen, .clip = QuadClip{{0, -1}, {1, 1}}, .renderQueue = 3200};
    Node::Create("lower")->AddComponent<TestPanel>()->batch.tint = kBlue;
    const Ref<MeshRenderer> cube = MeshRenderer::Create("cube", Mesh::Cube());
    cube->GetMaterial()->SetColor(kRed);
    cube->SetRenderQueue(3100);
    EXPECT_TRUE(Shows({0.2f, 0}, kRed));

    glyphs->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{255});
    EXPECT_TRUE(Shows({0.2f, 0}, kGreen));
    EXPECT_TRUE(Shows({-0.2f, 0}, kRed));
    EXPECT_TRUE(Shows({-0.8f, 0}, kBlue));
}

TEST_F(Drawing, ASkinnedModelIsMirroredOnLoadAndItsCloneHasBonesAndMaterialsOfItsOwn) {
    WriteAsset("bar.glb", SwingingBar());
    const Ref<Node> bar = Model::Instantiate("bar");
    EXPECT_EQ(bar->Name(), "bar(Clone)");
    EXPECT_EQ(bar->FindDescendant("Bone")->Position().x, -0.1f);
    bar->SetLocalEuler({0, 180, 0});
    EXPECT_TRUE(Shows({0.7f, 0}, kRed));

    const Ref<Node> clone = bar->Clone();
    clone->GetComponentInChildren<Renderer>()->GetMaterial()->SetColor(kGreen);
    clone->Child(0)->GetComponent<Animation>()->Play("swing");
    RunFrames(60);
    EXPECT_TRUE(Shows({0.1f, 0.6f}, kGreen));
    EXPECT_TRUE(Shows({0.7f, 0}, kRed));
}

TEST_F(Drawing, ATemplateCanHoldAModelAndADamagedOneIsNamed) {
    WriteAsset("bar.glb", SwingingBar());
    const Ref<Node> bar =
        Template::Parse(R"(<Model name="m" file="bar" play="swing" queue="3100"/>)").Instantiate();
    const Ref<Node> clone = bar->Clone();
    ASSERT_EQ(clone->ChildCount(), 1);
    EXPECT_TRUE(clone->GetComponentInChildren<Animation>()->IsPlaying("swing"));
    EXPECT_EQ(clone->GetComponentInChildren<Renderer>()->GetMaterial()->GetRenderQueue(), 3100);

    std::string overlong = SwingingBar();
    overlong.replace(overlong.find("\"count\":1,"), 10, "\"count\":9,");
    WriteAsset("overlong.glb", overlong);
    EXPECT_THAT([] { Model::Instantiate("overlong"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("overlong.glb: an accessor")));
    EXPECT_FALSE(Model::Instantiate("absent"));
}

TEST_F(Drawing, LightsAndFogReachLitShadersOnTheirLayers) {
    Template::Parse(R"(
        <Atmosphere name="scene" ambient="#000">
          <Light name="sun" color="#f00" intensity="1" rot="60 0 0"/>
          <Light name="elsewhere" intensity="5" layers="Water"/>
          <MeshRenderer name="wall" mesh="Plane" rot="-90 0 0" shader="Legacy Shaders/Diffuse"/>
        </Atmosphere>)")
        .Instantiate();
    EXPECT_TRUE(Shows({0, 0}, {0.5f, 0, 0}));

    Atmosphere::Current() = {.fog = true, .fogColor = kBlue, .fogDensity = 10};
    EXPECT_TRUE(Shows({0, 0}, kBlue));
}

TEST_F(Drawing, OverlaysLastOneFrameAndBlurSoftensThem) {
    Material ink;
    ink.SetColor(kGreen);
    const int handler = m_camera->afterRender.Add([&](Overlay& overlay) {
        overlay.ScreenQuad({{{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}}}, ink);
        overlay.Lines(std::array<Vec3, 2>{{{0.51f, -1, -10}, {0.51f, 1, 0}}}, ink);
    });
    Frame::Run();
    EXPECT_TRUE(Shows({-0.03f, 0}, kGreen));
    EXPECT_FALSE(Shows({0.51f, 0.5f}, kBlack));
    EXPECT_TRUE(Shows({0.51f, -0.5f}, kBlack));  // behind the camera

    m_camera->blurred = true;
    EXPECT_FALSE(Shows({-0.03f, 0}, kGreen));
    EXPECT_TRUE(Shows({-0.8f, 0}, kGreen));

    m_camera->afterRender.Remove(handler);
    Frame::Run();
    EXPECT_TRUE(Shows({-0.8f, 0}, kBlack));
}

TEST_F(Drawing, ACameraCanDrawIntoATextureThatIsBlittedAndShown) {
    const Ref<Camera> studio = Node::Create("studio")->AddComponent<Camera>();
    studio->depth = -1;
    studio->layers = LayerMask{0};
    studio->background = kBlue;
    studio->target = std::make_shared<RenderTexture>(16, 16);
    const auto copy = std::make_shared<RenderTexture>(8, 8, false);
    studio->afterRender.Add(
        [&](Overlay& overlay) { overlay.Blit(studio->target, copy, Material::Create("Hidden/BoxBlur")); });
    FullQuad()->GetMaterial()->SetMainTexture(copy);
    Frame::Run();
    EXPECT_TRUE(Shows({0, 0}, kBlue));
}

TEST_F(Drawing, EveryShaderCompilesWithSkinAndFog) {
    WriteAsset("bar.glb", SwingingBar());
    const MaterialPtr material = Model::Instantiate("bar")->GetComponentInChildren<Renderer>()->GetMaterial();
    Atmosphere::Current().fog = true;
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file(Assets::PathOf("shaders/shaders.xml").c_str()));
    for (const pugi::xml_node shader : list.document_element().children("shader")) {
        material->SetShader(&Shader::Get(shader.attribute("name").value()));
        EXPECT_NO_THROW(m_window.Capture()) << material->GetShader()->name;
    }
}

}  // namespace
}  // namespace nv
