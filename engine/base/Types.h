#pragma once

// The small value types most drawing code needs together.
#include "engine/math/Color3B.h"
#include "engine/math/Color4B.h"
#include "engine/math/Color4F.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/GLTypes.h"
