#pragma once

namespace nv {

// The shortcuts out of the fishing view, which UI_InGame::JudgeInGameAction carries out.
enum class InGameActionEntry {
    EntryQuest,
    EntryBox,
    EntryAqua,
    EntryShop,
    EntryBag,
    EntryAch,
    EntryHandBook,
    OpenByRod,
    OpenReel,
    OpenByLure,
    OpenByLine,
    OpenBySoda1,
    OpenBySoda2,
    OpenBySoda3,
    FailChestOpenRod,
};

}  // namespace nv
