#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace nv {

class Texture;

// The stored head picture of a social account, for a window that carries it: it downloads a picture to the
// player folder's "thirdIcon.png" and reads it back. Nothing in the game makes one.
class ThirdIcon : public Component {
public:
    static std::string IconPath();

    std::shared_ptr<Texture> GetTexIcon() const { return _tex; }
    void DownIcon(const std::string& url);
    void LoadIcon();

private:
    Routine _DownIcon(std::string url);
    Routine _LoadIcon();

    std::shared_ptr<Texture> _tex;
};

}  // namespace nv
