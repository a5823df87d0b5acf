#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"

namespace nv {

// A banner that shows one line over everything for about two seconds, and takes no taps.
class CommonUIReminder {
public:
    // `text` is a key and `args` are its arguments. `spriteName` replaces the banner's plate unless it
    // is empty. `act` runs as the banner fades.
    template <class... Args>
    static void ShowCommonMark(std::string_view text, const std::string& spriteName = {}, Action act = {},
                               const Args&... args) {
        ShowWith(text, spriteName, std::move(act),
                 std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }

    static void DestroyGameObj();  // the last banner, if it is still there

private:
    static void ShowWith(std::string_view text, const std::string& spriteName, Action act, FormatArgs args);

    static inline Ref<Node> m_Obj;
};

}  // namespace nv
