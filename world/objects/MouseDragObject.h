#pragma once

/// A world object that wants to know when the developer drags it with the mouse.
class MouseDragObject
{
public:
	virtual ~MouseDragObject() = default;

	virtual void onMouseDragStart() = 0;
	virtual void onMouseDragEnd() = 0;
};
