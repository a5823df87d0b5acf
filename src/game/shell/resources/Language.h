#pragma once

namespace nv {

// Traditional Chinese reads the simplified texts, and differs in its fonts and pictures.
enum class Language { None, Lan_Chinese, Lan_ChineseTrandition, Lan_English, Lan_Indonesia };

}  // namespace nv
