#pragma once

class b2Body;
class ParticlesBody;
class WorldObject;

/// Puts the light's particle objects where the player goes into or comes out of a light.
class LightPlacement final
{
public:
	LightPlacement() = delete;

	/// The object (null allowed) moves to the body's position and angle.
	static void placeAtBody(WorldObject* object, b2Body* body);
	/// Starts the particles over; nothing for null.
	static void restart(ParticlesBody* particles);
};
