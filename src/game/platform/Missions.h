// The ids under which the steps of the guide are reported to the analytics SDKs.
#pragma once

namespace nv {

// Plain text constants with no behaviour. UmengSDK and TalkingDataPlugin both inherit this struct,
// so a caller can reach an id through either wrapper and both SDKs get the same text. The text is
// what leaves the game: changing it splits the reports of a step into an old and a new id, while
// renaming a constant touches only the code.
struct Missions {
    static constexpr const char* TUTORIAL_00_01 = "Tutorial_00_01";
    static constexpr const char* TUTORIAL_00_02 = "Tutorial_00_02";
    static constexpr const char* TUTORIAL_01_01 = "Tutorial_01_01";
    static constexpr const char* TUTORIAL_01_02 = "Tutorial_01_02";
    static constexpr const char* TUTORIAL_02_01 = "Tutorial_02_01";
    static constexpr const char* TUTORIAL_02_02 = "Tutorial_02_02";
    static constexpr const char* TUTORIAL_02_03 = "Tutorial_02_03";
    static constexpr const char* TUTORIAL_02_04 = "Tutorial_02_04";
    static constexpr const char* TUTORIAL_02_05 = "Tutorial_02_05";
    static constexpr const char* TUTORIAL_02_06 = "Tutorial_02_06";
    static constexpr const char* TUTORIAL_03_01 = "Tutorial_03_01";
    static constexpr const char* TUTORIAL_03_02 = "Tutorial_03_02";
    static constexpr const char* TUTORIAL_03_03 = "Tutorial_03_03";
    static constexpr const char* TUTORIAL_03_04 = "Tutorial_03_04";
    static constexpr const char* TUTORIAL_03_05 = "Tutorial_03_05";
    static constexpr const char* TUTORIAL_03_06 = "Tutorial_03_06";
    static constexpr const char* TUTORIAL_03_07 = "Tutorial_03_07";
    static constexpr const char* TASK_04_01 = "Task_04_01";
    static constexpr const char* TASK_04_02 = "Task_04_02";
    // These two do not follow the step pattern of the ids above: TUTORIAL_FISH_ID_FIRST is
    // "Fish_01_03_02", so code that takes a step number out of the text must not be given them.
    static constexpr const char* TUTORIAL_FISH_ID_FIRST = "Fish_01_03_02";
    static constexpr const char* TUTORIAL_FISH_ID_SECOND = "Fish_01_03_09";
};

}  // namespace nv
