#pragma once

#include "engine/math/Vec2.h"

#include <json/value.h>

#include <functional>

/// Something of the scenery that takes fright when a stimulus comes within its radius.
class CowardlyObject
{
public:
	virtual ~CowardlyObject() = default;

	/// The default runs the hook only.
	virtual void frighten();
	/// Physics metres.
	virtual engine::Vec2 getCowardPosition() = 0;
	virtual bool canBeFrightened() = 0;

	/// Reads {"CowardlyObject": {"Radius": r}}; the radius stays 0 without it.
	void readCowardlyProperties(Json::Value properties);
	float getRadius() const { return _radius; }

	std::function<void()> onFrightened;

protected:
	float _radius = 0.0f;
};
