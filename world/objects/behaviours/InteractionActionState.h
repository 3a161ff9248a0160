#pragma once

#include <set>

class InventoryObject;

/// A script hook's answer about one step of an interaction: go on or stop, and the items the
/// hook hands to the player. Whoever receives an answer owns it.
struct InteractionActionState final
{
	static constexpr int kGoOn = 1;
	static constexpr int kStop = 2;

	explicit InteractionActionState(int answer = kStop) : state(answer) {}

	/// Set by the hook that made the answer; nothing in the interaction reads it.
	bool handled = false;
	/// kGoOn lets the object's own handling run; kStop keeps it from running.
	int state = kStop;
	/// Free for the hook that made the answer.
	int value = 0;
	/// Items the hook hands to the player (giving only).
	std::set<InventoryObject*> items;
	/// Set by the hook that made the answer; nothing in the interaction reads it.
	bool isFinal = true;
};
