#pragma once

/// How high and how fast the player jumps, and how hard its drive pulls on the ground and in the air.
struct PlayerJumpParameters
{
	/// Metres.
	float minJumpHeight = 1.8f;
	float maxJumpHeight = 2.0f;
	/// Seconds from take-off to the top of a full jump.
	float timeToJumpApex = 0.4f;
	float accelerationAir = 50.1f;
	float accelerationGround = 1000.1f;
	/// Degrees.
	float maxSlopeAngle = 60.0f;
};
