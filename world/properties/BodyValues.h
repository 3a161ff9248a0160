#pragma once

/// The debug object editor's copy of one body's editable settings.
struct BodyValues
{
	int type = 0;
	bool bullet = false;
	bool fixedRotation = false;
	bool sleepingAllowed = true;
	float linearDamping = 0.0f;
	float angularDamping = 0.0f;
	float gravityScale = 1.0f;
	bool active = true;
	float positionX = 0.0f;
	float positionY = 0.0f;
	float angle = 0.0f;
	float linearVelocityX = 0.0f;
	float linearVelocityY = 0.0f;
	float angularVelocity = 0.0f;
	bool awake = true;

	/// Exact comparison of every field (a NaN never compares equal).
	bool operator==(const BodyValues& other) const;
	bool operator!=(const BodyValues& other) const { return !(*this == other); }
};
