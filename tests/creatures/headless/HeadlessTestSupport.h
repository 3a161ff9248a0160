#pragma once

#include "../CreatureTestSupport.h"

#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessHandler.h"

#include <string>

namespace creaturetest
{
/// The headless test skeleton: its weapon bones a metre in front (the art faces left) and every
/// clip its states play, the swing opening each arm's window in turn.
inline std::string headlessSkeleton()
{
	static const std::string file = writeCreatureSkeleton(
		"TestHeadless", {{"headless_weapon", b2Vec2(-20.0f, 0.0f)}, {"headless_weapon2", b2Vec2(-16.0f, 4.0f)}},
		{{"Sit", {1.0f, {}}},
		 {"GetUp", {0.3f, {}}},
		 {"Stand", {1.0f, {}}},
		 {"Walk", {0.8f, {}}},
		 {"Attack",
		  {0.6f,
		   {{"attack_left_start", 0.1f},
		    {"attack_left_end", 0.25f},
		    {"attack_right_start", 0.3f},
		    {"attack_right_end", 0.45f}}}},
		 {"TakeDamage", {0.3f, {}}},
		 {"Die", {0.3f, {}}},
		 {"Dead", {1.0f, {}}},
		 {"Resurrect", {0.4f, {}}}});
	return file;
}

/// A headless (object id) standing at the point with the angle, its custom properties as JSON
/// text; its main fixture takes blows, its two weapon bodies deal them (the creature rules let them pass through the player).
inline void addHeadless(SceneBuilder& scene, const b2Vec2& at, float angle, int id, const std::string& name,
                        const std::string& properties = "{}", bool weapons = true)
{
	const int body = scene.addBody(2, at, name, angle);
	scene.body(body)["fixedRotation"] = true;
	SceneBuilder::setPart(scene.body(body), "Headless", id, "MainBody", name + "_" + std::to_string(id));
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	Json::Value& fixture = scene.addBox(body, 0.35f, 0.9f);
	fixture["filter-groupIndex"] = 1;
	SceneBuilder::setFloat(fixture, "friction", 0.0f);
	SceneBuilder::setBoolProperty(fixture, "Damageable", true);
	SceneBuilder::setPart(fixture, "Headless", id, "Main");
	Json::Value& image = scene.addImage(body, "", 2.0f, "HeadlessImage");
	SceneBuilder::setPart(image, "Headless", id, "HeadlessImage");
	SceneBuilder::setStringProperty(image, "AnimationFile", headlessSkeleton());
	SceneBuilder::setStringProperty(image, "AnimationName", "Sit");
	if (!weapons)
		return;
	for (const char* arm : {"LeftDamageBody", "RightDamageBody"})
	{
		const int weapon = scene.addBody(1, at, arm, angle);
		SceneBuilder::setPart(scene.body(weapon), "Headless", id, "DamageBody",
		                      name + arm + "_" + std::to_string(id));
		Json::Value& blade = scene.addBox(weapon, 0.2f, 0.2f, 0.0f);
		// Not a sensor: the damage pass asks a weapon again at every step it touches, so a swing
		// that opens its window on a victim already inside still lands.
		blade["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(blade, "DamageFixture", true);
		SceneBuilder::setPart(blade, "Headless", id, "Weapon");
	}
}

/// Advances the headless's skeleton (and so its listeners) by one frame.
inline void animate(Headless* headless, float dt = kStep)
{
	if (headless && headless->getSkeleton())
		headless->getSkeleton()->update(dt);
}
} // namespace creaturetest
