#pragma once

#include <box2d/b2_math.h>
#include <json/value.h>

/// How a document writes the float and vector members of bodies and joints: scene files keep the
/// exact bits as hexadecimal, checkpoint records write JSON reals. Both kinds of document read either.
struct MemberEncoding
{
	/// Scene files: floats other than 0 and 1 as the eight hexadecimal digits of their bit pattern.
	static const MemberEncoding& scene();
	/// Checkpoint records: floats other than 0 and 1 as JSON reals.
	static const MemberEncoding& state();

	/// The value of one float: 0 and 1 as the integers 0 and 1, any other value in this encoding.
	Json::Value encode(float value) const;
	void writeFloat(const char* name, float value, Json::Value& target) const;
	/// (0, 0) as the integer 0, any other vector as an object of "x" and "y".
	void writeVector(const char* name, const b2Vec2& value, Json::Value& target) const;

	/// How a float other than 0 and 1 is written.
	Json::Value (*encodeOther)(float value) = nullptr;
};
