/*
 * Defines the shared zero, one and unit-axis vectors; the constexpr constructor makes them ready
 * before any dynamic initialiser runs.
 */
#include "engine/math/Vec3.h"

namespace engine {

const Vec3 Vec3::ZERO(0.0f, 0.0f, 0.0f);
const Vec3 Vec3::ONE(1.0f, 1.0f, 1.0f);
const Vec3 Vec3::UNIT_X(1.0f, 0.0f, 0.0f);
const Vec3 Vec3::UNIT_Y(0.0f, 1.0f, 0.0f);
const Vec3 Vec3::UNIT_Z(0.0f, 0.0f, 1.0f);

} // namespace engine
