#pragma once

namespace nv {

// The state of a group of buttons that folds away.
enum class FunctionType { Open, Close };

}  // namespace nv
