/*
 * Drives the game from SDL at sixty frames a second. Each turn of the loop in Run sleeps until the
 * frame is due, pumps SDL's events into Input and Lifecycle, and then runs the frame, undrawn if
 * it is late. An ending signal only sets a flag, which the next pump turns into a quit request.
 * The loop looks for requests between frames, so a frame under way is finished first.
 */
#include "engine/host/Desktop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/host/Input.h"
#include "engine/host/Lifecycle.h"
#include "engine/host/Screen.h"
#include "engine/scene/Frame.h"

namespace nv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

// A slow machine runs this many undrawn frames to catch up; beyond that the game slows down.
constexpr int kMostSkippedFrames = 5;

// SIGINT or SIGTERM once the frames run: the frames end the game as the player's quit does, saving.
volatile std::sig_atomic_t endAsked = 0;

void AskToEnd(int) {
    endAsked = 1;
}

// Through the start's loading each ended the game at once, as nothing took it. One that the game was started
// ignoring (a shell's background job ignores SIGINT) is left so.
void TakeTheEndingSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action{};
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler != SIG_DFL) continue;
        action.sa_handler = AskToEnd;
        sigemptyset(&action.sa_mask);
        // System calls that the signal interrupts are resumed where the system can, rather than
        // failing with EINTR.
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

Vec2 ToScreen(int x, int y) {
    // SDL counts y down from the top, Input up from the bottom: at a height of 960, row 0 becomes
    // 959.
    return {x, Screen::Height() - 1 - y};
}

void PushKeyDown(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key down gives one Back, while Backspace and Enter below repeat.
            if (!event.repeat) Input::PushKey(Input::Key::Back);
            break;
        case SDLK_BACKSPACE: Input::PushKey(Input::Key::Backspace); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Input::PushKey(Input::Key::Enter); break;
        default: break;
    }
}

void Translate(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    switch (event.type) {
        case SDL_QUIT: Lifecycle::RequestQuit(); break;
        case SDL_MOUSEMOTION: Input::PushMove(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (button.button == SDL_BUTTON_LEFT) Input::PushPress(ToScreen(button.x, button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (button.button == SDL_BUTTON_LEFT) Input::PushRelease(ToScreen(button.x, button.y));
            break;
        case SDL_KEYDOWN: PushKeyDown(event.key); break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_TEXTEDITING: Input::PushComposition(event.edit.text); break;
        case SDL_APP_WILLENTERBACKGROUND: Lifecycle::Pause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Lifecycle::Pause(false); break;
        default: break;
    }
}

}  // namespace

glm::ivec2 Desktop::FittingSize() {
    constexpr int kTallest = 1280;
    constexpr float kShareOfDesktop = 0.9f;
    // The height stands in where the desktop's cannot be had.
    SDL_Rect desktop{.h = kTallest};
    if (Window::StartVideo()) {
        SDL_GetDisplayUsableBounds(0, &desktop);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Whole sixteenths keep the ratio exact: a usable height of 1080 gives 972, then 60
    // sixteenths, so 540 by 960.
    const int sixteenth = std::min(kTallest, TruncToInt(desktop.h * kShareOfDesktop)) / 16;
    return {9 * sixteenth, 16 * sixteenth};
}

std::vector<std::string> Desktop::PreferredLocales() {
    std::vector<std::string> names;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // An entry without a language ends the array; a null array gives an empty list. The country
    // may be missing, which leaves "en" alone.
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
        names.push_back(locale->language + (locale->country ? "-" + std::string(locale->country) : ""));
    }
    SDL_free(locales);
    return names;
}

Desktop::Desktop(const std::string& title, glm::ivec2 size) : m_window({title, size.x, size.y}) {
    Mixer::Open();
}

Desktop::~Desktop() {
    // Runs before m_window is destroyed, so the mixer closes while the window still exists.
    Mixer::Close();
}

void Desktop::Run() {
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    int skipped = 0;
    TakeTheEndingSignals();
    while (!Lifecycle::TakeQuitRequest()) {
        std::this_thread::sleep_until(due);
        PumpEvents();
        const Clock::time_point now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
        // The schedule may lag by five frames at most. After a stall of one second, due is five
        // frames before now, not sixty, and the rest of the delay is never caught up.
        due = std::max(due + kFrameTime, now - kMostSkippedFrames * kFrameTime);
        // After five undrawn frames in a row one is drawn even if late, so the picture keeps
        // moving on a machine that never catches up.
        if (now > due && skipped < kMostSkippedFrames) {
            ++skipped;
            Frame::Run(elapsed);
        } else {
            skipped = 0;
            Frame::Run(elapsed, [this] { m_window.DrawFrame(); });
        }
    }
}

void Desktop::PumpEvents() {
    // SDL is told only when the wish and its state differ, not on every frame.
    if (Input::IsTextInputRequested() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTextInputRequested() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    if (endAsked) {
        endAsked = 0;
        Lifecycle::RequestQuit();
    }
}

}  // namespace nv
