#pragma once

// What nearly every screen needs. Tables, text fields, armatures, particles and I/O are included where used.

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/NotificationCentre.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
