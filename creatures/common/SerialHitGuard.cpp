/*
 * Compares an attack's serial with the last counted one.
 */
#include "creatures/common/SerialHitGuard.h"

bool SerialHitGuard::accept(int attackSerial)
{
	if (attackSerial == _lastHitSerial)
		return false;
	_lastHitSerial = attackSerial;
	return true;
}
