#pragma once

// The occasion for which the fishing scene is dressed.
namespace nv::SceneMode {

bool IsChallenge();
bool IsLateChallenge();  // chapters 6 to 10
bool IsCompetition();
bool IsNewYear();

}  // namespace nv::SceneMode
