/*
 * Encodes floats and vectors as JSON in the form chosen through scene() or state(). The two
 * encodings differ only in the function used for values other than 0 and 1, which encode handles
 * itself.
 */
#include "content/format/MemberEncoding.h"

#include "content/format/b2dJson.h"

namespace
{
Json::Value hexFloat(float value)
{
	return Json::Value(b2dJson::formatHexFloat(value));
}

Json::Value realFloat(float value)
{
	return Json::Value(static_cast<double>(value));
}
} // namespace

const MemberEncoding& MemberEncoding::scene()
{
	static const MemberEncoding encoding{&hexFloat};
	return encoding;
}

const MemberEncoding& MemberEncoding::state()
{
	static const MemberEncoding encoding{&realFloat};
	return encoding;
}

// Negative zero also equals 0.0f and becomes the integer 0; NaN equals neither constant and goes
// to encodeOther.
Json::Value MemberEncoding::encode(float value) const
{
	if (value == 0.0f)
		return Json::Value(0);
	if (value == 1.0f)
		return Json::Value(1);
	return encodeOther(value);
}

void MemberEncoding::writeFloat(const char* name, float value, Json::Value& target) const
{
	target[name] = encode(value);
}

void MemberEncoding::writeVector(const char* name, const b2Vec2& value, Json::Value& target) const
{
	// Both parts must be zero to collapse: (0, 2.5) stays an object whose x is the integer 0.
	if (value.x == 0.0f && value.y == 0.0f)
	{
		target[name] = 0;
		return;
	}
	Json::Value v(Json::objectValue);
	writeFloat("x", value.x, v);
	writeFloat("y", value.y, v);
	target[name] = v;
}
