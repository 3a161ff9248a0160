#pragma once

#include "../MachineTestSupport.h"
#include "../ObjectTestSupport.h"

#include <functional>
#include <string>

namespace objecttest
{

/// One object of two bodies on one joint: a static frame and a dynamic moving part, in a world
/// without gravity. The body of part "MainBody" carries the object's name.
struct Rail
{
	std::string baseType;
	std::string name;
	std::string jointName;
	bool revolute = false;
	float lower = -1.0f;
	float upper = 1.0f;
	float motorSpeed = 0.25f;
	bool motor = true;
	std::string properties = "";
	std::string frameType = "Frame";
	std::string movingType = "MainBody";
	std::string jointType = "Joint";
	int id = 7;

	/// Adds the object to the scene; answers the moving body's index.
	int addTo(SceneBuilder& scene) const
	{
		const std::string frameName = frameType == "MainBody" ? name : name + "Frame";
		const std::string movingName = frameType == "MainBody" ? name + "Part" : name;
		const int frame = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), baseType, id, frameName, frameType);
		scene.addBox(frame, 0.2f, 0.2f)["filter-groupIndex"] = -id;
		const int moving = addObjectBody(scene, 2, b2Vec2(revolute ? 1.0f : 0.0f, 0.0f), baseType, id, movingName,
		                                 movingType);
		scene.addBox(moving, 0.5f, 0.2f)["filter-groupIndex"] = -id;
		if (!properties.empty())
			SceneBuilder::setStringProperty(scene.body(frameType == "MainBody" ? frame : moving), "CustomProperty",
			                                properties);
		Json::Value& joint = scene.addJoint(revolute ? "revolute" : "prismatic", frame, moving);
		joint["name"] = jointName;
		SceneBuilder::setPart(joint, baseType, id, jointType);
		if (!revolute)
			SceneBuilder::setVector(joint, "localAxisA", b2Vec2(0.0f, 1.0f));
		joint["enableLimit"] = true;
		SceneBuilder::setFloat(joint, "lowerLimit", lower);
		SceneBuilder::setFloat(joint, "upperLimit", upper);
		joint["enableMotor"] = motor;
		SceneBuilder::setFloat(joint, revolute ? "maxMotorTorque" : "maxMotorForce", 10000.0f);
		SceneBuilder::setFloat(joint, "motorSpeed", motorSpeed);
		return moving;
	}

	SceneBuilder scene() const
	{
		SceneBuilder builder;
		builder.setGravity(b2Vec2(0.0f, 0.0f));
		addTo(builder);
		return builder;
	}
};

/// A checkpoint reload: the logical and physics state saved mid-run, loaded into a fresh level.
struct SavedObject
{
	Json::Value state;
	Json::Value physics;
};

template <typename T>
SavedObject saveObject(T* object)
{
	return {savedState(object), object->savePhysicsState()};
}

template <typename T>
void restoreObject(T* object, const SavedObject& saved)
{
	object->loadPhysicsState(saved.physics);
	loadState(object, saved.state);
}

} // namespace objecttest
