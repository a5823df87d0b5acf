#include "game/devtools/TestSceneTools.h"

#include <cmath>

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewMask.h"

namespace nv {

NV_COMPONENT(TestUISound);
NV_COMPONENT(TestEtc);
NV_COMPONENT(TestChatScene);
NV_COMPONENT(Test_KillOrder);
NV_COMPONENT(TestAroundUpdate);
NV_COMPONENT(TestRenameFile);
NV_COMPONENT(TestCubeAround);
NV_COMPONENT(TestRod);
NV_COMPONENT(TextToJson);

int TestUISound::Percent(float value) {
    return static_cast<int>(value * 100);
}

std::string TestUISound::SliderText(float value) {
    return Format("{0:N2}", value);
}

void TestUISound::OnCreate() {
    const Ref<Node> grid = GetNode().FindDescendant("grid");
    for (int i = 0; i < kSounds; ++i) {
        const auto sound = static_cast<UI_SOUND>(i);
        const Ref<Node> row = Instantiate("Dev/SoundRow", grid);
        row->SetLocalPosition(kZero);
        row->SetLocalScale(kOne);
        row->Find<Label>("lbl")->SetText(std::string(EnumName(sound)));
        OnclickOriginal::Get(*row)->onClick.Set([sound] { VoiceCtrl_UI::Instance()->PlayUISound(sound); });
        const Ref<ProgressBar> slider = row->FindDescendant("Slider")->GetComponent<ProgressBar>();
        const Ref<Label> value = row->FindDescendant("Slider")->Find<Label>("lbl");
        slider->SetValue(1);
        value->SetText(SliderText(1));
        slider->onChange.Add(this, [value](float share) {
            VoiceCtrl_UI::Instance()->AdjustVolumeSFX(Percent(share));
            value->SetText(SliderText(share));
        });
    }
    if (const auto arrangement = grid->GetComponent<Grid>()) arrangement->Reposition();
}

void TestEtc::OnStart() {
    ViewMask::LockCircleTime(1);
}

std::string TestChatScene::Line() {
    return "cos90 = 0  ," + Format("{0:0.00}", 3.1391647326017846e-07);
}

void TestChatScene::OnStart() {
    Log::Info("{}", Line());
}

void Test_KillOrder::OnStart() {
    StartRoutine(Wait());
}

Routine Test_KillOrder::Wait() {
    co_await Seconds(2);
}

// The scene's hit area "drag" hears the finger for it.
void TestAroundUpdate::OnCreate() {
    if (const Ref<Node> area = Scene::Find("drag")) {
        if (const auto hits = area->GetComponent<HitArea>())
            hits->onDrag.Add(this, [this](Vec2 delta) { OnDrag(delta.x); });
    }
}

void TestAroundUpdate::OnDrag(float deltaX) {
    if (std::fabs(deltaX) < kLeastDrag || m_bTurning) return;
    m_target = GetNode().LocalEuler();
    m_target.y += deltaX > 0 ? -kStep : kStep;
    m_bTurning = true;
}

void TestAroundUpdate::OnUpdate() {
    if (!m_bTurning) return;
    const Quat target = Euler(m_target);
    GetNode().SetLocalRotation(Lerp(GetNode().LocalRotation(), target, Time::Delta() * m_rotSpeed));
    const float gap = std::fabs(std::remainder(GetNode().LocalEuler().y - ToEuler(target).y, 360.0f));
    if (gap < 0.0001f) {
        GetNode().SetLocalRotation(target);
        m_bTurning = false;
    }
}

void TestCubeAround::OnCreate() {
    if (!TmAround) TmAround = GetNode();
    if (const Ref<Node> area = Scene::Find("drag")) {
        if (const auto hits = area->GetComponent<HitArea>())
            hits->onDrag.Add(this, [this](Vec2 delta) { OnDrag(delta.x); });
    }
}

void TestCubeAround::OnDrag(float deltaX) {
    if (m_bTurning) return;
    const float change = deltaX - m_lastDelta;
    m_lastDelta = deltaX;
    if (std::fabs(change) <= kLeastChange) return;
    Vec3 angles = TmAround->EulerAngles();
    angles.y += change > 0 ? -TestAroundUpdate::kStep : TestAroundUpdate::kStep;
    m_bTurning = true;
    StartRoutine(Turn(Euler(angles)));
}

Routine TestCubeAround::Turn(Quat target) {
    while (std::fabs(std::remainder(TmAround->EulerAngles().y - ToEuler(target).y, 360.0f)) >= 0.001f) {
        TmAround->SetRotation(Slerp(TmAround->Rotation(), target, Time::Delta() * 10));
        co_await NextFrame();
    }
    TmAround->SetRotation(target);
    co_await NextFrame();
    m_bTurning = false;
}

std::filesystem::path TestRenameFile::SourceFolder() {
    return Files::DataDirectory() / "TempFiles" / "Rename" / "Source";
}

std::filesystem::path TestRenameFile::DestinationFolder() {
    return Files::DataDirectory() / "TempFiles" / "Rename" / "Destination";
}

void TestRenameFile::Rename() {
    std::error_code ignored;
    std::filesystem::create_directories(DestinationFolder(), ignored);
    for (int i = 1; i <= std::ssize(kSources); ++i) {
        const std::filesystem::path destination = DestinationFolder() / (std::to_string(i) + ".png");
        std::filesystem::remove(destination, ignored);
        const std::filesystem::path source = SourceFolder() / (std::to_string(kSources[i - 1]) + ".png");
        if (std::filesystem::exists(source)) std::filesystem::copy_file(source, destination, ignored);
    }
}

}  // namespace nv
