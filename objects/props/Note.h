#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A music note floating in the air.
class Note final : public DefaultWorldObject
{
public:
	Note() = default;
	~Note() override = default;
	Note(const Note&) = delete;
	Note& operator=(const Note&) = delete;

	int getType() override;
};
