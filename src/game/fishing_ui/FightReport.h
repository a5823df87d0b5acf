// What the windows of a won and of a lost fight both say about it.
#pragma once

namespace nv::FightReport {

// A player's first fights are missions of the analytics. Later ones report nothing.
void Started();
void Finished();

// The letter of a size grade; empty outside the six.
const char* GradeSprite(int grade);

}  // namespace nv::FightReport
