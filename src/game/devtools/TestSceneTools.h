// The small tools of the test scenes: each tries out one thing of the game by itself.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace nv {

// A row for each interface sound: a tap plays it, the row's slider sets the volume of them all.
class TestUISound : public Component {
public:
    static constexpr int kSounds = 30;

    // The volume that a slider at this value gives, in whole percent, and its label.
    static int Percent(float value);
    static std::string SliderText(float value);

private:
    void OnCreate() override;
};

// Locks the input behind the spinner for a second.
class TestEtc : public Component {
private:
    void OnStart() override;
};

// Prints a cosine that rounds to zero.
class TestChatScene : public Component {
public:
    static std::string Line();

private:
    void OnStart() override;
};

// Waits two seconds and ends.
class Test_KillOrder : public Component {
private:
    void OnStart() override;
    Routine Wait();
};

// Turns its target by 120 degree steps about the vertical axis, one step a drag of 3 or more.
class TestAroundUpdate : public Component {
public:
    static constexpr float m_rotSpeed = 10;
    static constexpr float kLeastDrag = 3;
    static constexpr float kStep = 120;

    void OnDrag(float deltaX);
    bool IsTurning() const { return m_bTurning; }
    float TargetYaw() const { return m_target.y; }

    Ref<Node> m_tmAround;  // what turns: its own node unless the scene says otherwise

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool m_bTurning = false;
    Vec3 m_target{};
};

// The same with its own rules: a change of the drag of more than 3 against the last one turns TmAround by a
// third of a turn, in world space by spherical steps, and the next drag counts a frame after the turn.
class TestCubeAround : public Component {
public:
    static constexpr float kLeastChange = 3;

    void OnDrag(float deltaX);
    bool IsTurning() const { return m_bTurning; }

    Ref<Node> TmAround;

private:
    void OnCreate() override;
    Routine Turn(Quat target);

    bool m_bTurning = false;
    float m_lastDelta = 0;
};

// An endless carousel: a drag moves the row of items, a release draws the nearest slot to the centre, and
// items that fall two slots behind come round to the other end. The scene's hit area "drag" hears the finger.
class TestDrag : public Component {
public:
    float DragStength = 1.5f;
    float AttractSpeed = 6;
    float AttractSpan = 200;  // the items' spacing

    void OnPress(bool pressed);
    void OnDrag(float deltaX);
    void CenterOn(int type);
    bool IsAttracting() const { return m_bAttract; }

    Action OnDragStart;
    Callback<int> OnFinish;
    Ref<Node> Target;
    Ref<Node> m_tmCenter;
    std::vector<Ref<Node>> TargetChild;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PlaceItems();
    Routine CenterOnRoutine(int type);

    float speed2 = 1;
    float m_attractX = 0;
    bool m_bAttract = false;
    bool m_bCentring = false;
    bool m_bLastRight = false;
    bool m_bUpdating = false;
};

// A burst from the centre to the four corners: four sprites fly out and fade, then wait at their anchors
// for the next tap, which counts only while the watched sprite is fully shown.
class TestGodBlack : public Component {
public:
    float _fOffsetX = 128;
    float _fOffsetY = 128;
    float _fDuration = 0.42f;
    static constexpr int kPanelDepth = 109;

    void Init();
    void OpenOnce();
    bool IsBursting() const { return m_bBursting; }

    std::array<Ref<Node>, 4> _arrTmTemp;
    std::array<Ref<Node>, 4> _arrTmAnchor;
    Ref<Node> _tmTarget;
    Ref<Node> m_sprTargetPhantom;

private:
    void OnCreate() override;
    Routine Burst();

    bool m_bBursting = false;
};

// Copies numbered pictures from a source folder to a destination folder in a fixed order, both under the
// data folder's TempFiles/Rename/.
class TestRenameFile : public Component {
public:
    static constexpr std::array<int, 25> kSources{2,  4,  9,  13, 10, 7,  11, 14, 18, 21, 19, 15, 17,
                                                  24, 22, 25, 23, 20, 16, 12, 6,  8,  8,  5,  1};
    static std::filesystem::path SourceFolder();
    static std::filesystem::path DestinationFolder();
    static void Rename();

private:
    void OnStart() override { Rename(); }
};

// The charge windows by themselves. Once the game has loaded, the buttons "Charge" (energy), "BuyGod" (gold)
// and "BuyJewel" (jewels) each make the window "UI/Charge/" + its caption under the scene views and bring it
// in, at the centre. The scene carries the boot object, which stays in it; its page shows what the player
// holds.
class TestCharge : public Component {
public:
    static constexpr std::array<const char*, 3> kWindows{"Charge", "BuyGod", "BuyJewel"};

    static Ref<Node> Create(const std::string& name);

private:
    void OnUpdate() override;

    Ref<Label> m_lblHeld;
    bool m_bButtons = false;
};

// Three toggles that set the engine's target frame rate to 30, 45 or 60, each with the interface's "DuiDui".
// They are heard from the second frame on, so that the one the scene switches on first says nothing. The
// page shows the rate and the frames drawn in the last second.
class TestFPSCtrl : public Component {
public:
    static constexpr std::array<int, 3> kRates{30, 45, 60};

    int DrawnLastSecond() const { return m_drawnLastSecond; }

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine BindNextFrame();

    Slot<Toggle> _tog30{this, "_tog30"};
    Slot<Toggle> _tog45{this, "_tog45"};
    Slot<Toggle> _tog60{this, "_tog60"};
    Slot<Label> m_lblRate{this, "m_lblRate"};
    double m_secondStart = 0;
    int m_drawn = 0;
    int m_drawnLastSecond = 0;
};

// Without behaviour.
class TestRod : public Component {};
class TextToJson : public Component {};

}  // namespace nv
