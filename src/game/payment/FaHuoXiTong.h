#pragma once

namespace nv {

// Delivers what the player has paid for.
class FaHuoXiTong {
public:
    // Fills ProductCollection, once the tables are loaded.
    static void LoadPayData();
};

}  // namespace nv
