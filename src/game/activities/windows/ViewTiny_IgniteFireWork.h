#pragma once

#include "game/activities/windows/ViewTiny_FireWorkActicity.h"
