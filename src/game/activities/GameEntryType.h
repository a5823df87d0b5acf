#pragma once

namespace nv {

// A competition's tier, its session of the day, and the region in which the player enters it.
enum class GameEntryType { None = -1, Primary, Middle, High, Length };
enum class GameEntrySessionType { None = -1, First, Second, Third, Fourth, Length };
enum class MyPlaceType { HuaDong, HuaNan, HuaZhong, HuaBei, XiBu, DongBei, Length };

}  // namespace nv
