#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A soft, out-of-focus tree in front of or behind the play.
class TreeBlur final : public DefaultWorldObject
{
public:
	TreeBlur() = default;
	~TreeBlur() override = default;
	TreeBlur(const TreeBlur&) = delete;
	TreeBlur& operator=(const TreeBlur&) = delete;

	int getType() override;
};
