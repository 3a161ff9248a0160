#pragma once

/// Something an explosion, a mushroom or a script can throw.
class TossableObject
{
public:
	virtual ~TossableObject() = default;

	/// Throws with that velocity (metres per second, world axes).
	virtual void toss(float vx, float vy) = 0;
	virtual bool canBeTossed() = 0;
};
