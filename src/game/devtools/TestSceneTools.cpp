/*
 * Holds the behaviour of separate test components, each driven by its own scene: a sound list, two
 * drag-turned objects, a carousel, a four-sprite burst, a picture copier, the charge windows and a
 * frame rate switch. Most of the moving ones follow one pattern: an input handler sets a goal and
 * a busy flag, and OnUpdate or a routine moves towards the goal, snaps to it when close and clears
 * the flag. They share no state of their own, but act on common services such as the sound player,
 * ViewMask and UISceneManager.
 */
#include "game/devtools/TestSceneTools.h"

#include <cmath>

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Widget.h"
#include "game/devtools/DevGui.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

namespace {

// These are the names that TestUISound::OnCreate and TestCharge::OnUpdate instantiate below, so a
// renamed template must change in both places.
const NeededTemplates kTemplates({"Dev/SoundRow", "Dev/ChargePage"}, "the test scenes' rows and pages");

}  // namespace

NV_COMPONENT(TestUISound);
NV_COMPONENT(TestEtc);
NV_COMPONENT(TestChatScene);
NV_COMPONENT(Test_KillOrder);
NV_COMPONENT(TestAroundUpdate);
NV_COMPONENT(TestRenameFile);
NV_COMPONENT(TestCubeAround);
NV_COMPONENT(TestDrag);
NV_COMPONENT(TestGodBlack);
NV_COMPONENT(TestRod);
NV_COMPONENT(TextToJson);

// The cast cuts off the fraction: 0.5 gives 50 and 0.999 gives 99.
int TestUISound::Percent(float value) {
    return static_cast<int>(value * 100);
}

std::string TestUISound::SliderText(float value) {
    return Format("{0:N2}", value);
}

void TestUISound::OnCreate() {
    VoiceCtrl_UI::Instance()->LoadSound({});  // the scene's own player, as there is no boot object
    const Ref<Node> grid = GetNode().FindDescendant("grid");
    // The index is cast straight to UI_SOUND, so values 0 to kSounds - 1 must all be sounds.
    for (int i = 0; i < kSounds; ++i) {
        const auto sound = static_cast<UI_SOUND>(i);
        const Ref<Node> row = Instantiate("Dev/SoundRow", grid);
        row->SetLocalPosition(kZero);
        row->SetLocalScale(kOne);
        row->Find<Label>("lbl")->SetText(std::string(EnumName(sound)));
        OnclickOriginal::Get(*row)->onClick.Set([sound] { VoiceCtrl_UI::Instance()->PlayUISound(sound); });
        const Ref<ProgressBar> slider = row->FindDescendant("Slider")->GetComponent<ProgressBar>();
        const Ref<Label> value = row->FindDescendant("Slider")->Find<Label>("lbl");
        // The starting value and text are set before the handler is attached, so building the rows
        // does not touch the volume.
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

// The number is so small that two decimals show it as zero.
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
    if (!m_tmAround) m_tmAround = GetNode();
    if (const Ref<Node> area = Scene::Find("drag")) {
        if (const auto hits = area->GetComponent<HitArea>())
            hits->onDrag.Add(this, [this](Vec2 delta) { OnDrag(delta.x); });
    }
}

// Ignores small drags and those that come during a turn. From yaw 0, a drag of 5 sets the goal to
// -120 and a drag of -5 to 120; a drag of 2 does nothing.
void TestAroundUpdate::OnDrag(float deltaX) {
    if (std::fabs(deltaX) < kLeastDrag || m_bTurning) return;
    m_target = m_tmAround->LocalEuler();
    m_target.y += deltaX > 0 ? -kStep : kStep;
    m_bTurning = true;
}

// Covers a share of the remaining angle each frame, at 60 frames a second about a sixth, so the
// steps shrink as the goal nears.
void TestAroundUpdate::OnUpdate() {
    if (!m_bTurning) return;
    const Quat target = Euler(m_target);
    m_tmAround->SetLocalRotation(Lerp(m_tmAround->LocalRotation(), target, Time::Delta() * m_rotSpeed));
    // The remainder by 360 makes equal headings match however they are written: 240 and -120
    // differ by 360, which leaves a gap of 0.
    const float gap = std::fabs(std::remainder(m_tmAround->LocalEuler().y - ToEuler(target).y, 360.0f));
    if (gap < 0.0001f) {
        // The shrinking steps would only creep up on the goal, so the last bit is set exactly;
        // otherwise small errors would add up from turn to turn.
        m_tmAround->SetLocalRotation(target);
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

// Compares this drag with the last one heard. After a 2, a 6 is a change of 4 and turns by -120; a
// second 6 is a change of 0 and does nothing.
void TestCubeAround::OnDrag(float deltaX) {
    if (m_bTurning) return;
    const float change = deltaX - m_lastDelta;
    // Stored even when the change is too small to turn, so a slow, even drag does not build up to
    // a turn.
    m_lastDelta = deltaX;
    if (std::fabs(change) <= kLeastChange) return;
    Vec3 angles = TmAround->EulerAngles();
    angles.y += change > 0 ? -TestAroundUpdate::kStep : TestAroundUpdate::kStep;
    // Set before the routine starts, so that a further drag cannot start a second Turn on the same
    // node.
    m_bTurning = true;
    StartRoutine(Turn(Euler(angles)));
}

Routine TestCubeAround::Turn(Quat target) {
    // The same wrap by 360 as in TestAroundUpdate, here on world angles and with a looser limit.
    while (std::fabs(std::remainder(TmAround->EulerAngles().y - ToEuler(target).y, 360.0f)) >= 0.001f) {
        TmAround->SetRotation(Slerp(TmAround->Rotation(), target, Time::Delta() * 10));
        co_await NextFrame();
    }
    TmAround->SetRotation(target);
    co_await NextFrame();
    m_bTurning = false;
}

// Collects the items under Target. The child "center" is kept out of the list, since it marks the
// middle and is not an item to be wrapped or reported.
void TestDrag::OnCreate() {
    Target = GetNode().Find("Target");
    m_tmCenter = Target ? Target->Find("center") : nullptr;
    if (Target) {
        for (const Ref<Node>& child : Target->Children()) {
            if (child != m_tmCenter) TargetChild.push_back(child);
        }
    }
    if (const Ref<Node> area = Scene::Find("drag")) {
        if (const auto hits = area->GetComponent<HitArea>()) {
            hits->onPress.Add(this, &TestDrag::OnPress);
            hits->onDrag.Add(this, [this](Vec2 delta) { OnDrag(delta.x); });
        }
    }
    PlaceItems();
    m_bUpdating = false;
}

// A press wakes OnUpdate; a release picks the next slot and locks the input until OnUpdate has
// brought the row there.
void TestDrag::OnPress(bool pressed) {
    UISceneManager::EscapeLock = pressed;
    if (pressed) {
        m_bUpdating = true;
        OnDragStart();
        return;
    }
    speed2 = 1;
    // The goal moves one slot from the previous goal, by the direction of the last drag and not
    // its length. From 0, a release after a drag to the right gives 200, after one to the left
    // -200.
    m_attractX += m_bLastRight ? AttractSpan : -AttractSpan;
    ViewMask::Lock(true);
    m_bAttract = true;
}

void TestDrag::OnDrag(float deltaX) {
    m_bLastRight = deltaX > 0;
    Target->SetLocalX(Target->LocalPosition().x + deltaX * DragStength);
    // The marker is a child of Target, so it moves the opposite way to stay in place: with Target
    // at 50 it sits at -50.
    m_tmCenter->SetLocalX(-Target->LocalPosition().x);
}

void TestDrag::OnUpdate() {
    if (!m_bUpdating || !Target) return;
    // Runs during the drag as well as the draw, so that the row has no gap at its end while the
    // finger moves it.
    PlaceItems();
    if (!m_bAttract) return;
    Target->SetLocalX(Lerp(Target->LocalPosition().x, m_attractX, Time::Delta() * AttractSpeed * speed2));
    // The growing factor makes up for steps that shrink with the distance, so the row lands
    // sooner.
    speed2 += 0.1f;
    m_tmCenter->SetLocalX(-Target->LocalPosition().x);
    const float gap = Target->LocalPosition().x - m_attractX;
    // The squared gap spares a sign check: 0.01 means within 0.1 of the goal.
    if (gap * gap >= 0.01f) return;
    Target->SetLocalX(m_attractX);
    m_tmCenter->SetLocalX(-m_attractX);
    m_bAttract = false;
    // Cleared before PlaceItems, which does nothing while it is set; the items passed over on the
    // way are put in place here.
    m_bCentring = false;
    PlaceItems();
    // Finds the item within 0.1 of the marker for OnFinish; the index stays 0 if none is that
    // near.
    int centred = 0;
    for (int i = 0; i < std::ssize(TargetChild); ++i) {
        if (std::fabs(TargetChild[i]->LocalPosition().x - m_tmCenter->LocalPosition().x) < 0.1f) centred = i;
    }
    OnFinish(centred);
    ViewMask::Lock(false);
    speed2 = 1;
    m_bUpdating = false;
}

// An item two slots or more from the centre comes round to the other end, three slots on.
void TestDrag::PlaceItems() {
    if (m_bCentring || !m_tmCenter) return;
    const float centre = m_tmCenter->LocalPosition().x;
    for (const Ref<Node>& item : TargetChild) {
        const float offset = item->LocalPosition().x - centre;
        // Rounding lets an item come round slightly early: 399.6 counts as 400.
        const float distance = std::round(std::fabs(offset));
        if (distance >= 2 * AttractSpan || std::fabs(distance - 2 * AttractSpan) < 0.01f) {
            item->SetLocalX(item->LocalPosition().x + (offset > 0 ? -3 : 3) * AttractSpan);
        }
    }
}

void TestDrag::CenterOn(int type) {
    m_bUpdating = true;
    StartRoutine(CenterOnRoutine(type));
}

Routine TestDrag::CenterOnRoutine(int type) {
    // A draw still under way is finished at once, and a frame passes before the new goal is read
    // from the items' places.
    if (m_bAttract) {
        Target->SetLocalX(m_attractX);
        m_bAttract = false;
        speed2 = 1;
        PlaceItems();
        co_await NextFrame();
    }
    if (type != 0 || TargetChild.empty()) co_return;  // no other type sets a point to draw to
    // The goal is the item's place negated: an item at 200 is centred when Target stands at -200.
    m_attractX = -TargetChild.front()->LocalPosition().x;
    m_bAttract = true;
    // Holds PlaceItems off until the row lands, so that the item being centred is not moved to the
    // other end on the way.
    m_bCentring = true;
    speed2 = 1;
}

// The scene needs ray0 to ray3 and anchor0 to anchor3, because Init and Burst use them without a
// check.
void TestGodBlack::OnCreate() {
    for (int i = 0; i < 4; ++i) {
        _arrTmTemp[i] = GetNode().FindDescendant("ray" + std::to_string(i));
        _arrTmAnchor[i] = GetNode().FindDescendant("anchor" + std::to_string(i));
    }
    _tmTarget = GetNode().FindDescendant("target");
    m_sprTargetPhantom = GetNode().FindDescendant("phantom");
}

// Sizes the sprites and the tap area to the screen, puts the rays at their anchors and leaves the
// node inactive. It relies on the nodes that OnCreate found.
void TestGodBlack::Init() {
    const Vec2 screen{PreStart::fScreenWidth(), PreStart::fScrrenHeight()};
    for (const Ref<Node>& ray : _arrTmTemp) {
        if (const auto children = ray->Children(); !children.empty())
            children.front()->GetComponent<Widget>()->SetSize(screen);
    }
    if (const Ref<Node> collider = GetNode().Find("Panel/bgCollider")) {
        // The tap area is 20 units larger than the screen in each direction.
        collider->GetComponent<Widget>()->SetSize(screen + Vec2(20, 20));
        collider->GetOrAddComponent<HitArea>()->onClick.Set(this, &TestGodBlack::OpenOnce);
    }
    if (const auto panel = GetNode().GetComponentInChildren<Panel>()) panel->SetDepth(kPanelDepth);
    GetNode().SetActive(false);
    for (int i = 0; i < 4; ++i) _arrTmTemp[i]->SetLocalPosition(_arrTmAnchor[i]->LocalPosition());
}

void TestGodBlack::OpenOnce() {
    // A tap counts only if no burst is running, the phantom is active and opaque, and its parent
    // is at full scale, so taps during a fade or a growing window are dropped.
    if (m_bBursting || !m_sprTargetPhantom || !m_sprTargetPhantom->IsActive()) return;
    const auto phantom = m_sprTargetPhantom->GetComponent<Widget>();
    const Ref<Node> parent = m_sprTargetPhantom->Parent();
    if (!phantom || phantom->Alpha() < 1 || (parent && parent->LocalScale().x < 1)) return;
    m_bBursting = true;
    StartRoutine(Burst());
}

// Two stages, each waited for: the flight takes _fDuration, then the fade half of that, 0.42 and
// 0.21 seconds by default. The flag is cleared last, so the next tap finds the rays back at their
// anchors.
Routine TestGodBlack::Burst() {
    const Vec3 centre = _tmTarget->LocalPosition();
    // The corners are offsets from the target: around (10, 0) the first ray flies to (-118, 128).
    const std::array<Vec3, 4> corners{Vec3{-_fOffsetX, _fOffsetY, 0}, Vec3{_fOffsetX, _fOffsetY, 0},
                                      Vec3{-_fOffsetX, -_fOffsetY, 0}, Vec3{_fOffsetX, -_fOffsetY, 0}};
    std::vector<Tween> flights;
    for (int i = 0; i < 4; ++i) {
        _arrTmTemp[i]->SetLocalPosition(_arrTmAnchor[i]->LocalPosition());
        flights.push_back(
            TweenPosition(_arrTmTemp[i], centre + corners[i], _fDuration).SetEase(Ease::InQuad));
    }
    co_await Until([flights] { return std::ranges::all_of(flights, &Tween::IsDone); });
    std::vector<Tween> fades;
    for (const Ref<Node>& ray : _arrTmTemp) {
        const auto children = ray->Children();
        // A ray without a child has nothing to fade; if none has one, the wait below ends at once,
        // as all_of is true for an empty list.
        if (children.empty()) continue;
        const auto sprite = children.front()->GetComponent<Widget>();
        sprite->SetAlpha(0.5f);
        fades.push_back(TweenAlpha(sprite, 0, _fDuration / 2).SetEase(Ease::InQuad));
    }
    co_await Until([fades] { return std::ranges::all_of(fades, &Tween::IsDone); });
    // The sprites faded to 0, so both place and alpha are restored for the next burst.
    for (int i = 0; i < 4; ++i) {
        _arrTmTemp[i]->SetLocalPosition(_arrTmAnchor[i]->LocalPosition());
        if (const auto children = _arrTmTemp[i]->Children(); !children.empty())
            children.front()->GetComponent<Widget>()->SetAlpha(0.5f);
    }
    m_bBursting = false;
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
        // Removed first because copy_file fails on an existing target, and that error is ignored
        // here. It also means that a missing source leaves no old picture under its number.
        std::filesystem::remove(destination, ignored);
        const std::filesystem::path source = SourceFolder() / (std::to_string(kSources[i - 1]) + ".png");
        if (std::filesystem::exists(source)) std::filesystem::copy_file(source, destination, ignored);
    }
}

}  // namespace nv

namespace nv {

NV_COMPONENT(TestCharge);
NV_COMPONENT(TestFPSCtrl);

// The window is placed, scaled and activated before In() is called on it; a window without an
// IView is just shown.
Ref<Node> TestCharge::Create(const std::string& name) {
    const Ref<Node> window = Instantiate("UI/Charge/" + name, UISceneManager::IViewScene());
    window->SetLocalPosition(kZero);
    window->SetLocalScale(kOne);
    window->SetActive(true);
    // A window fills itself in as it is brought in.
    if (const Ref<IView> view = window->GetComponent<IView>()) view->In();
    return window;
}

// The buttons wait for the game to load: the windows read the player's save, and the start-up's loading
// window would cover them.
void TestCharge::OnUpdate() {
    const Ref<PreStart> boot = PreStart::Instance();
    if (!boot || !boot->loadfinish) return;
    // Runs on the first frame after loading; the flag keeps later frames from building the page
    // and buttons again.
    if (!m_bButtons) {
        m_bButtons = true;
        const Ref<Node> page = Instantiate("Dev/ChargePage", UISceneManager::IViewScene());
        m_lblHeld = page->FindDescendant("held")->Find<Label>("value");
        for (int i = 0; i < static_cast<int>(kWindows.size()); ++i) {
            const std::string name = kWindows[i];
            // Buttons stand 100 apart, at 200, 300 and 400. The name is captured by copy, since
            // the loop's variable is gone by the time of the tap.
            DevGui::Button(name, {200.f + 100 * i, 100, 40, 40}, [name] { Create(name); });
        }
    }
    const SaveData_UserInfo& player = UserInfo::UserData();
    // Written anew each frame, so a purchase in one of the windows shows without any notice from
    // it.
    m_lblHeld->SetText(
        Format("Energy {0}    Gold {1:n0}    Jewels {2:n0}", player.Energy(), player.Gold(), player.Jewel()));
}

void TestFPSCtrl::OnStart() {
    VoiceCtrl_UI::Instance()->LoadSound({});  // the scene's own player, as there is no boot object
    m_secondStart = Time::RealExact();
    StartRoutine(BindNextFrame());
}

Routine TestFPSCtrl::BindNextFrame() {
    co_await NextFrame();
    const std::array<Ref<Toggle>, 3> toggles{_tog30, _tog45, _tog60};
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // The rate is taken by value and matched by position, so toggles and kRates must keep the
        // same order. Being switched off does nothing; only the toggle that goes on sets a rate.
        toggles[i]->onChange.Add(this, [rate = kRates[i]](bool on) {
            if (!on) return;
            VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::DuiDui);
            Frame::SetTargetFrameRate(rate);
        });
    }
}

void TestFPSCtrl::OnUpdate() {
    // Closes the count once a second of real time has passed. The next second starts from the
    // present moment, so a late frame lengthens one count and does not shorten the next.
    if (Time::HasReachedReal(m_secondStart + 1)) {
        m_secondStart = Time::RealExact();
        m_drawnLastSecond = std::exchange(m_drawn, 0);
    }
    // Counted after the reset, so the frame that closes a second belongs to the new one.
    if (Frame::IsDrawn()) ++m_drawn;
    m_lblRate->SetText(
        Format("Target {0} fps, {1} drawn in the last second", Frame::TargetFrameRate(), m_drawnLastSecond));
}

}  // namespace nv
