#pragma once

#include "../ObjectTestSupport.h"

#include <utility>

namespace objecttest
{
/// The portal's emitters by image name, with the particle files the generated content has for them.
inline constexpr std::pair<const char*, const char*> kPortalEmitters[] = {{"PortalCenter", "portal_center.plist"},
                                                                          {"Portal", "portal.plist"},
                                                                          {"PortalBounds", "portal_bounds.plist"},
                                                                          {"PortalEnter", "portal_enter.plist"}};

/// A portal ("Portal", id 8) at the origin with a sensor box, its four emitters and its two
/// generated pictures; answers the body's index.
inline int addGeneratedPortal(SceneBuilder& scene)
{
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Portal", 8, "Portal");
	scene.addBox(body, 1.0f, 1.0f)["isSensor"] = true;
	for (const auto& emitter : kPortalEmitters)
	{
		Json::Value& image = scene.addImage(body, "", 2.0f, emitter.first);
		SceneBuilder::setPart(image, "Portal", 8, "Particles");
		SceneBuilder::setStringProperty(image, "AnimationFile", emitter.second);
	}
	const std::pair<const char*, const char*> sprites[] = {{"Image1", "textures/objects/portal/portal_swirl.png"},
	                                                       {"Image2", "textures/objects/portal/portal_core.png"}};
	for (const auto& sprite : sprites)
		SceneBuilder::setPart(scene.addImage(body, sprite.second, 1.0f, sprite.first), "Portal", 8, "Image");
	return body;
}
} // namespace objecttest
