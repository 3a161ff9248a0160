#pragma once

#include "objects/spikes/SpikePositionValueProvider.h"

#include <utility>
#include <vector>

struct SpikeCommand;

/// Runs a spike through its level-file cycle of rises, stays and sinks, for ever.
class CommandsSpikePositionValueProvider final : public SpikePositionValueProvider
{
public:
	static constexpr int kRunDown = 0;
	static constexpr int kRunUp = 1;
	static constexpr int kStayUp = 2;
	static constexpr int kStayDown = 3;

	CommandsSpikePositionValueProvider(Spike* owner, const std::vector<SpikeCommand>& commands);

	void update(float dt) override;
	void runNextCommand();
	void setCommandIndex(int index) { _commandIndex = index; }
	std::size_t getCommandCount() const { return _commands.size(); }

private:
	std::vector<std::pair<int, float>> _commands;
};
