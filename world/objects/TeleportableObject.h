#pragma once

class b2Fixture;

/// Something a teleport can take in at one place and let out at another.
class TeleportableObject
{
public:
	virtual ~TeleportableObject() = default;

	/// It enters a teleport.
	virtual void teleportIn() = 0;
	/// It leaves the other teleport.
	virtual void teleportOut() = 0;
	/// Metres and radians.
	virtual void moveTo(float x, float y, float angle) = 0;
	/// Whether a touch of this fixture starts a teleport.
	virtual bool ownsFixture(b2Fixture*) { return false; }
	virtual bool canTeleport() { return true; }
	virtual bool isTeleporting() { return false; }
};
