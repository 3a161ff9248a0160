#pragma once

#include <string>
#include <typeinfo>

// Every lookup into what a level ships (an object, joint, named fixture or fixture flag, particle
// set or image, skeleton part or animation event, sound or sound object, dialog, item type,
// texture) that finds nothing reports here, so a miss reads the same wherever it happens:
//   content miss: <level> <owner> <kind> <name>
// Each miss is logged once per level and recorded in the play report.
class ContentMiss final
{
public:
	/// The kinds of content a lookup asks for, as they appear in the line.
	static constexpr const char* kObject = "object";
	static constexpr const char* kJoint = "joint";
	static constexpr const char* kFixture = "fixture";
	static constexpr const char* kFixtureFlag = "fixture-flag";
	static constexpr const char* kBody = "body";
	static constexpr const char* kParticles = "particles";
	static constexpr const char* kAnimation = "animation";
	static constexpr const char* kSkin = "skin";
	static constexpr const char* kBone = "bone";
	static constexpr const char* kSlot = "slot";
	/// An animation event a listener waits for ("event" or "animation:event").
	static constexpr const char* kEvent = "event";
	/// A sprite, skeleton, render texture or texture image of an object, by name.
	static constexpr const char* kImage = "image";
	static constexpr const char* kSound = "sound";
	/// A sound description ("SoundsObjects") an object plays by name.
	static constexpr const char* kSoundObject = "sound-object";
	static constexpr const char* kDialog = "dialog";
	static constexpr const char* kItem = "item";
	static constexpr const char* kTexture = "texture";

	/// Logs the miss (the first time this level meets it) and records it in the play report.
	static void report(const std::string& owner, const std::string& kind, const std::string& name);
	/// The line report() writes, without logging it.
	static std::string format(const std::string& owner, const std::string& kind, const std::string& name);
	/// The readable class name of a type, for an owner that asks from a base class (a level
	/// logic's shared helpers name the level's own class).
	static std::string ownerName(const std::type_info& type);
	/// True when the log line is a content miss.
	static bool isMissLine(const std::string& line);
};
