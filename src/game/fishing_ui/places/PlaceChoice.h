#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Ref.h"

namespace nv {

class ViewTiny_Buy;
class ViewTiny_Common;
struct MapData;

// Choosing a fishing place and opening one early: what the place list and the globe share. Places are
// counted from 0.
namespace PlaceChoice {

std::string PlaceId(int index);

// Makes it the place that the fishing scene will load.
void Select(int index);

// By the player's level, or because it was bought.
bool IsOpen(const MapData& place);

// The place before a locked one, if the player has yet to get there.
const MapData* PlaceInTheWay(const MapData& place);

Ref<ViewTiny_Common> ShowPreOpenTip(const MapData& placeInTheWay);

// The dialog stays open when the player agrees; the caller closes it.
Ref<ViewTiny_Buy> OfferEarlyUnlock(const MapData& place, Action onAgreed);

// Answers a frame or more later, and tells the player itself if the trade fails.
void BuyEarlyUnlock(const MapData& place, Action onOpened);

}  // namespace PlaceChoice
}  // namespace nv
