#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {

// The push SDK: tags that group devices on its server, and notifications that the phone shows by itself.
class JGPlugin : public Component {
public:
    // The tags of this run replace those of earlier ones.
    static void AddTag(std::string tag);

    // A later notification with the same `buildId` replaces an earlier one.
    static void SendLocalNotification(std::string_view content, std::string_view title, int secondsdelay,
                                      int buildId);
    static void ClearLocalNotifications();

    // The game server's copy of the tags. Its answers are only logged.
    static Routine SaveTagsToServer();
    static Routine LoadTagsFromServer();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline std::vector<std::string> m_JGTags;
};

}  // namespace nv
