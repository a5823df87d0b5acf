/*
 * Builds a node tree from XML under a UI root and plays a finger on it. A gesture turns interface
 * units into screen pixels, queues the input and runs a frame. The finger's last place is kept
 * between calls, so a release lands where the press or drag left it.
 */
#pragma once

#include <string>

#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRoot.h"
#include "support/Frames.h"

namespace nv {

// An interface root with its camera around some XML, and a finger that is placed in interface units.
class UiStage {
public:
    explicit UiStage(const std::string& xml, int width = 720, int height = 1280) {
        Screen::SetSize(width, height);
        m_root = Template::Parse(R"(<UiRoot name="root" pos="0 1000 0" layer="UI">
            <Camera name="camera" layers="UI" orthographic="true" near="-10" far="10"/>)" +
                                 xml + "</UiRoot>")
                     .Instantiate();
        RunFrames(1);
    }
    ~UiStage() { Frame::Clear(); }

    Ref<Node> Root() const { return m_root; }
    Ref<Node> operator[](std::string_view name) const { return m_root->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name) const {
        // The name must be in the tree and its node must carry a T.
        return *(*this)[name]->GetComponent<T>();
    }

    // Units count from the screen's middle: at 720 by 1280, (0, 0) becomes pixel (360, 640).
    static Vec2 ToScreen(Vec2 units) { return units * UiRoot::PixelsPerUnit() + Screen::Size() / 2.f; }

    void Press(Vec2 at) {
        Input::PushPress(ToScreen(m_finger = at));
        RunFrames(1);
    }
    void Drag(Vec2 by, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The steps add up: 30 units over 3 frames push moves at 10, 20 and 30.
            Input::PushMove(ToScreen(m_finger += by / float(frames)));
            RunFrames(1);
        }
    }
    void Release() {
        Input::PushRelease(ToScreen(m_finger));
        RunFrames(1);
    }
    void Tap(Vec2 at) {
        Press(at);
        Release();
    }

private:
    Ref<Node> m_root;
    Vec2 m_finger{0, 0};
};

}  // namespace nv
