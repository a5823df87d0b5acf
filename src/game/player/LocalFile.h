#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace nv {

enum class LFileState { Null, Ok, NotExist, ErrParse, ErrDecrypt, ErrRead, ErrJson };

// What the cloud save needs to know of the local one: whether its files are sound, its headline values, and
// its version, which tells which side is newer. The component runs the check when it is created, before
// anything loads the files.
class LocalFile : public Component {
public:
    static constexpr const char* StrLocalSaveVer = "localSaveVer";

    // The whole start-up check.
    static void ReadAtStart();
    // Sets State again.
    static void CheckFile();
    // The plain text of a part. Nothing when it is missing or fails its check.
    static std::optional<std::string> GetSaveData(std::string_view fileName);

    // These two belong to the device, and are on disk as soon as they are set.
    static int64_t Ver() { return _ver; }
    static void SetVer(int64_t version);
    static int BindState() { return _bindState; }
    static void SetBindState(int state);

    static void AddLocalSaveVer() { SetVer(_ver + 1); }
    static void MinusLocalSaveVer() { SetVer(_ver - 1); }
    // Takes over a cloud save's version after running `action`. Uploads wait while IsLock is set.
    static void Lock(int64_t version, const Action& action);

    static inline bool bReadEnd = false;
    // Whether this start began with a player id that the server has given: a start that then finds no save
    // has lost one.
    static inline bool PlayerKnownAtStart = false;
    static inline bool IsLock = false;
    static inline LFileState State = LFileState::Null;
    static inline int Lv = 0;
    static inline int Exp = 0;
    static inline int Gold = 0;
    static inline int Jewel = 0;

protected:
    void OnCreate() override { ReadAtStart(); }

private:
    static inline int64_t _ver = 0;
    static inline int _bindState = 0;
};

}  // namespace nv
