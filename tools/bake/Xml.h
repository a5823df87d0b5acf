#pragma once

#include <functional>
#include <string_view>

#include "bake/Step.h"
#include "engine/scene/Element.h"

// For steps that read their sources as the engine's Elements.
namespace nv::bake {

// The elements' origins are relative to the content folder.
Element ReadXml(const Path& content, const Path& file);
Place PlaceOf(const Path& content, std::string_view origin);
// A cause with each origin of the chain that brought its element ("; included from file:line", "; used by
// file:line") shown as a place of the content, as the fault's own is.
std::string ChainAsPlaces(const Path& content, std::string_view cause);

// The same work, with a TemplateError turned into the Fault that it stands for.
std::function<void(Outputs&)> WithXmlFaults(Path content, std::function<void(Outputs&)> work);

}  // namespace nv::bake
