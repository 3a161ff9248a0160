#pragma once

#include "player/PlayerStateCommand.h"

/// A player command with an id and a borrowed argument. The pool reuses one object per id, so
/// the argument is valid only while the state handles the command; states copy what they keep.
class SimplePlayerStateCommand final : public PlayerStateCommand
{
public:
	explicit SimplePlayerStateCommand(int id) : _id(id) {}

	SimplePlayerStateCommand(const SimplePlayerStateCommand&) = delete;
	SimplePlayerStateCommand& operator=(const SimplePlayerStateCommand&) = delete;

	int getId() const override { return _id; }

	/// The sender's storage (often a local), or null.
	void* getArgument() const { return _argument; }
	void setArgument(void* argument) { _argument = argument; }

private:
	int _id;
	void* _argument = nullptr;
};
