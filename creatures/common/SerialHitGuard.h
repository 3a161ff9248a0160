#pragma once

/// Lets one player swing hurt a creature once, however many of its fixtures the swing touches:
/// a blow counts only when its attack serial differs from the last counted one.
class SerialHitGuard final
{
public:
	/// True (and the serial remembered) for a new swing; false for the one already counted.
	bool accept(int attackSerial);
	int lastHitSerial() const { return _lastHitSerial; }
	void setLastHitSerial(int serial) { _lastHitSerial = serial; }

private:
	int _lastHitSerial = -1;
};
