#pragma once

/// What the camera shows: the camera node's zoom, turn and focus point. Camera handlers pass it
/// through their camera points by value, each point seeing the previous one's output.
struct CameraView
{
	/// Node scale; 1 is unzoomed.
	float scale = 1.0f;
	/// Node rotation in degrees (the engine's, clockwise).
	float rotation = 0.0f;
	/// Node position in main-layer engine points.
	float x = 0.0f;
	float y = 0.0f;
};
