#pragma once

// The small value types most drawing code needs together.
#include "engine/BlendFunc.h"
#include "engine/Color3B.h"
#include "engine/Color4B.h"
#include "engine/Color4F.h"
#include "engine/GLTypes.h"
#include "engine/Rect.h"
#include "engine/Size.h"
#include "engine/Vec2.h"
