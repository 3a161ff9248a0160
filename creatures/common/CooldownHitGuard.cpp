/*
 * Accepts a hit once the cooldown has passed, restarting the count; refused hits do not extend it.
 */
#include "creatures/common/CooldownHitGuard.h"

bool CooldownHitGuard::accept()
{
	if (_sinceHit < _cooldown)
		return false;
	_sinceHit = 0.0f;
	return true;
}
