#pragma once

#include "engine/math/Vec2.h"

/// Something that frightens the cowards around it while it is stimulating.
class StimulusObject
{
public:
	virtual ~StimulusObject() = default;
	/// Physics metres.
	virtual engine::Vec2 getStimulusPosition() = 0;
	virtual bool isStimulating() = 0;
};
