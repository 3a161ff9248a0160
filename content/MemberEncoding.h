#pragma once

#include <box2d/b2_math.h>
#include <json/value.h>

/// How a document writes float and vector members of bodies and joints: scene files as hexadecimal
/// bit patterns, checkpoint records as JSON reals. Both kinds of document read either form.
struct MemberEncoding
{
	/// Sets one float member (0 and 1 as integers in both encodings).
	void (*writeFloat)(const char* name, float value, Json::Value& target) = nullptr;
	/// Sets one vector member ((0, 0) as the integer 0 in both encodings).
	void (*writeVector)(const char* name, const b2Vec2& value, Json::Value& target) = nullptr;
};
