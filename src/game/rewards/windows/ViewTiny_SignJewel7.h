#pragma once

#include "game/rewards/windows/JewelSignIn.h"
