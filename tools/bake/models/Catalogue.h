#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/models/Description.h"
#include "bake/models/Model.h"

// The kinds of model that there are, and where the game looks for each.
namespace nv::bake::models {

// Every model described below content/models.
std::vector<Description> ReadDescriptions(const Path& content);

// Throws a Fault at whatever is missing from the description, or is in it to no purpose.
Model Build(const Description& description);

bool IsCatchable(std::string_view kind);

// The path below the assets folder; empty for an unknown kind.
std::string AssetPathOf(std::string_view kind, std::string_view name);

}  // namespace nv::bake::models
