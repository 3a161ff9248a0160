#pragma once

#include <string>

/// A world object that can describe its run-time state for the developer's info window.
class DebugObject
{
public:
	virtual ~DebugObject() = default;

	/// A few lines of text about what the object is doing now.
	virtual std::string getDebugInfo() = 0;
};
