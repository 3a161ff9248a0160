/*
 * Compares two sets of body settings without tolerance, so the smallest float change counts.
 */
#include "world/properties/BodyValues.h"

bool BodyValues::operator==(const BodyValues& o) const
{
	// A field added to the struct must be added here too, or its changes go unnoticed.
	return type == o.type && bullet == o.bullet && fixedRotation == o.fixedRotation &&
	       sleepingAllowed == o.sleepingAllowed && linearDamping == o.linearDamping &&
	       angularDamping == o.angularDamping && gravityScale == o.gravityScale && active == o.active &&
	       positionX == o.positionX && positionY == o.positionY && angle == o.angle &&
	       linearVelocityX == o.linearVelocityX && linearVelocityY == o.linearVelocityY &&
	       angularVelocity == o.angularVelocity && awake == o.awake;
}
