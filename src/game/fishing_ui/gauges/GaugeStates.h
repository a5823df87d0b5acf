// What the fishing session asks of the fight panel's gauges.
#pragma once

namespace nv {

// The fish's strength display: Nil is the running one, and Down shrinks it away.
enum class FISHINFO_STATE { Nil, In, Out, Down };

// The distance figure: Up swells it, and it goes on by itself to Shake until End settles it.
enum class LINE_STYLE { Nil, Up, Down, Shake, End };

enum class Tension_CautionState { Nil, Safety, Low, High, Out };

}  // namespace nv
