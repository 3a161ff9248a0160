/*
 * Begins all children together and records each one's end by index in _finishedFlags. The spawn
 * finishes only in update, so children that end inside begin still cost one step.
 */
#include "level/acts/SpawnAct.h"

SpawnAct::SpawnAct(std::initializer_list<BaseAct*> children) : SpawnAct(std::vector<BaseAct*>(children)) {}

SpawnAct::SpawnAct(const std::vector<BaseAct*>& children)
{
	_children.reserve(children.size());
	for (BaseAct* child : children)
		if (child)
			_children.push_back(child);
	_finishedFlags.assign(_children.size(), false);
}

SpawnAct::~SpawnAct()
{
	for (BaseAct* child : _children)
		delete child;
}

bool SpawnAct::start()
{
	for (BaseAct* child : _children)
		child->start();
	return true;
}

bool SpawnAct::stop()
{
	for (BaseAct* child : _children)
		child->stop();
	return true;
}

void SpawnAct::begin()
{
	_state = ActState::Running;
	// Cleared before the first child begins, as it may finish at once.
	_finishedFlags.assign(_children.size(), false);
	for (size_t i = 0; i < _children.size(); ++i)
	{
		BaseAct* child = _children[i];
		child->onFinished = [this, i]() { _finishedFlags[i] = true; };
		child->begin();
	}
}

void SpawnAct::update(float dt)
{
	if (allFinished())
	{
		_state = ActState::Finished;
		finish();
		return;
	}
	// A DelayAct never changes its state, so it is still updated after finishing; its repeated
	// finish just sets the same flag again.
	for (BaseAct* child : _children)
		if (child->getState() != ActState::Finished)
			child->update(dt);
}

bool SpawnAct::allFinished() const
{
	for (bool finished : _finishedFlags)
		if (!finished)
			return false;
	return true;
}
