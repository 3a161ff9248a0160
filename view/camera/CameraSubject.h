#pragma once

#include "engine/math/Vec2.h"

class CameraFollowed;

/// What the camera is about this step, handed to the camera points with the view.
struct CameraSubject
{
	/// The player's facing: 0 none, 1 left, 2 right.
	int direction = 0;
	/// Main-layer engine points.
	engine::Vec2 position;
	/// May be null (the menu planet, the telescope).
	CameraFollowed* player = nullptr;
};
