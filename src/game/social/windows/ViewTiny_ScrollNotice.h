#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace nv {

class Label;
class Panel;
class Sprite;

// The banner that plays the scroll notices, eight seconds each, once through the list. The player's own new
// notices jump the queue. It plays on while its node is switched off.
class ViewTiny_ScrollNotice : public Component {
public:
    static inline bool m_PlayAnim = false;  // the routine is running

    void TweenIn();
    void TweenOut();

    // Starts on the player's notice list, unless it is playing already.
    void Play();
    // Empties that list and fades out. The player's own waiting notices are kept.
    void Stop();

    bool m_RefreshNotice = false;  // the next notice is the first again

    void Describe(Fields& fields) override { fields("m_fScrollSpeed", m_fScrollSpeed); }

private:
    Routine PlayUILable();
    void FadeContents(float alpha, float seconds);
    void ShowNotice(const std::string& text);
    Tween ScrollLongNotice(const std::string& text);
    std::optional<std::string> TakeNotice(size_t index);

    Slot<Label> m_lblMain{this, "m_lblMain"};
    Slot<Sprite> m_sprMain{this, "m_sprMain"};
    Slot<Panel> m_panelMain{this, "m_panelMain"};

    float m_fScrollSpeed = 0.5f;  // seconds for each character that does not fit
    size_t m_iInsertIndex = 0;    // the next of the player's own notices
    RoutineHandle m_playing;
};

}  // namespace nv
