#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace nv {

class Texture;

// Fetches the bulletin board once, at start-up, and keeps its pictures on the device.
// Start-up waits for both routines, so each has a time limit and always calls back.
class HttpBorad {
public:
    static inline int m_Version = 0;             // of the last reply
    static inline bool bCanGetGiftState = true;  // false while the board is still expected

    static Routine StartGetBorad(Action end = {});
    // Records m_Version in the save once the pictures are unpacked.
    static Routine DownLoadImage(Action action = {});

    // By the name that the board gives it. Null for a picture that is missing or cannot be read.
    static std::shared_ptr<Texture> LoadBoardImage(const std::string& name);
    static std::shared_ptr<Texture> LoadDailyLoginImage(const std::string& name);

    static std::filesystem::path PictureFolder();
};

}  // namespace nv
