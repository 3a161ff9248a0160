#pragma once

#include "ObjectTestSupport.h"

#include "world/display/SkeletonAnimationBody.h"

namespace objecttest
{

/// A joint named as the object's scene item names it.
inline Json::Value& namedJoint(SceneBuilder& scene, const std::string& type, int a, int b, const std::string& name,
                               const std::string& baseType, int id, const std::string& typeName = std::string())
{
	Json::Value& joint = scene.addJoint(type, a, b);
	joint["name"] = name;
	SceneBuilder::setPart(joint, baseType, id, typeName, name + "_" + std::to_string(id));
	return joint;
}

/// Where a slider machine's parts went in the scene.
struct Slider
{
	int base = -1;
	int moving = -1;
};

/// A static base (the object's main body) and a dynamic box that slides up and down on a
/// prismatic joint between lower and upper, its motor on with the given scene speed.
inline Slider addSlider(SceneBuilder& scene, const std::string& baseType, int id, const std::string& objectName,
                        const std::string& movingType, const std::string& jointName, float lower, float upper,
                        float speed, float force = 1.0e5f, const std::string& jointType = std::string())
{
	Slider slider;
	slider.base = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), baseType, id, objectName);
	scene.addBox(slider.base, 0.2f, 0.2f)["filter-groupIndex"] = -id;
	slider.moving = addObjectBody(scene, 2, b2Vec2(0.0f, 0.0f), baseType, id, objectName + "Moving", movingType);
	scene.addBox(slider.moving, 1.0f, 0.3f)["filter-groupIndex"] = -id;
	Json::Value& joint = namedJoint(scene, "prismatic", slider.base, slider.moving, jointName, baseType, id, jointType);
	SceneBuilder::setVector(joint, "localAxisA", b2Vec2(0.0f, 1.0f));
	joint["enableLimit"] = true;
	SceneBuilder::setFloat(joint, "lowerLimit", lower);
	SceneBuilder::setFloat(joint, "upperLimit", upper);
	joint["enableMotor"] = true;
	SceneBuilder::setFloat(joint, "motorSpeed", speed);
	SceneBuilder::setFloat(joint, "maxMotorForce", force);
	return slider;
}

/// The last value the object's sound of that id got for "progression" (-1 when none such).
inline float progressionOf(const Level& level, const std::string& id)
{
	float value = -1.0f;
	for (RecordingSound* sound : level.sounds->getSounds())
		if (sound->getId() == id)
			value = sound->lastParameter("progression");
	return value;
}

/// Steps until the predicate holds or the step budget ends; answers whether it held.
inline bool stepUntil(Level& level, const std::function<bool()>& done, int budget = 600)
{
	for (int i = 0; i < budget; ++i)
	{
		if (done())
			return true;
		level.steps(1);
	}
	return done();
}

/// The animation on track 0 of the skeleton, or empty.
inline std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

} // namespace objecttest
