#pragma once

class b2PrismaticJoint;

// Whether a slider's motor run has reached the limit it heads for. A slider pressed onto a limit
// against its weight rests a rounding error short of it (far from the world's origin, on a slanted
// rail), so within a millimetre counts as there; otherwise such a run never ends. A hinge's angle
// reaches its limits exactly and needs no such allowance.

/// Within 1 mm of the lower limit, or past it.
bool atLowerLimit(const b2PrismaticJoint& joint);
/// Within 1 mm of the upper limit, or past it.
bool atUpperLimit(const b2PrismaticJoint& joint);
