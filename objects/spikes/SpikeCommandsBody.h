#pragma once

#include "objects/spikes/SpikeCommand.h"
#include "world/objects/BaseWorldObject.h"

#include <vector>

/// A marker in the level file that carries a spike cycle and the ids of the spikes it is meant for.
class SpikeCommandsBody final : public BaseWorldObject
{
public:
	SpikeCommandsBody() = default;
	~SpikeCommandsBody() override;
	SpikeCommandsBody(const SpikeCommandsBody&) = delete;
	SpikeCommandsBody& operator=(const SpikeCommandsBody&) = delete;

	bool init() override;
	bool createView() override;
	engine::Node* getMainNode() override { return _mainNode; }
	int getType() override;

	const std::vector<SpikeCommand>& getCommands() const { return _commands; }
	int getInitState() const { return _initState; }
	int getRangeFirst() const { return _rangeFirst; }
	int getRangeLast() const { return _rangeLast; }
	const std::vector<int>& getSpikeIds() const { return _spikeIds; }

private:
	std::vector<SpikeCommand> _commands;
	int _initState = 1;
	int _rangeFirst = -1;
	int _rangeLast = -1;
	std::vector<int> _spikeIds;
	engine::Node* _mainNode = nullptr;
};
