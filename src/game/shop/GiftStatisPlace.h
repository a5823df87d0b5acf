#pragma once

namespace nv {

// From where a gift pack was offered, for the statistics.
enum class GiftStatisPlace {
    CallBoradAutoShow,
    ReturnMain,
    MainPress,
    FailPress,
    InGamePress,
    FightFailAutoShow,
    CastingFailShow,
    ActivityPress,
    RepairPress
};

}  // namespace nv
