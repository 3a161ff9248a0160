#pragma once

class b2Joint;
class b2World;
class b2Body;
struct b2DistanceJointDef;

/// What a scene or a checkpoint said of a joint that Box2D 2.4 keeps in another form: ropes are
/// distance joints with a maximum length, and springs hold stiffness and damping instead of
/// frequency and damping ratio.
struct LegacyJointParams
{
	/// The joint was made from a "rope" item.
	bool rope = false;
	float maxLength = 0.0f;
	float frequency = 0.0f;
	float dampingRatio = 0.0f;
};

/// Process-wide side table from live joints to the values they were made from, so that scenes and
/// state records write back what they read, not the converted values. Entries are checked against
/// the joint before use, so a stale entry of a destroyed joint is never mistaken for a new one;
/// joints without a usable entry get their values derived from the library's.
class LegacyJointValues final
{
public:
	LegacyJointValues() = delete;

	/// Distance joint made from "distance": rigid at its length without a spring, else soft.
	static void setupDistance(b2DistanceJointDef& def, float length, float frequency, float dampingRatio);
	/// Distance joint made from "rope": slack up to maxLength.
	static void setupRope(b2DistanceJointDef& def, float maxLength);

	/// Records what the joint was made from (call right after creating it).
	static void remember(b2Joint* joint, const LegacyJointParams& params);
	/// What the joint was made from, or the values derived from its current state.
	static LegacyJointParams of(const b2Joint* joint);
	/// Forgets one joint (before it is destroyed).
	static void forget(const b2Joint* joint);
	/// Forgets every joint of a world (before the world is destroyed).
	static void forgetWorld(const b2World* world);

	/// Spring frequency and damping ratio that b2LinearStiffness / b2AngularStiffness would turn into
	/// the given stiffness and damping for these bodies.
	static void linearSpring(float stiffness, float damping, const b2Body* a, const b2Body* b,
	                         float& frequency, float& dampingRatio);
	static void angularSpring(float stiffness, float damping, const b2Body* a, const b2Body* b,
	                          float& frequency, float& dampingRatio);
};
