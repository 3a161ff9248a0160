/*
 * Chains its children through onFinished: runNext begins a child, and that child's finish calls
 * runNext again. Only the current child is updated.
 */
#include "level/acts/SequenceAct.h"

SequenceAct::SequenceAct(std::initializer_list<BaseAct*> children)
	: SequenceAct(std::vector<BaseAct*>(children))
{
}

SequenceAct::SequenceAct(const std::vector<BaseAct*>& children)
{
	_children.reserve(children.size());
	for (BaseAct* child : children)
		if (child)
			_children.push_back(child);
}

SequenceAct::~SequenceAct()
{
	for (BaseAct* child : _children)
		delete child;
}

bool SequenceAct::start()
{
	for (BaseAct* child : _children)
		child->start();
	return true;
}

bool SequenceAct::stop()
{
	for (BaseAct* child : _children)
		child->stop();
	return true;
}

void SequenceAct::begin()
{
	_current = -1;
	// Set before runNext, which may already finish the sequence when the list is empty or its
	// children end inside begin.
	_state = ActState::Running;
	runNext();
}

void SequenceAct::update(float dt)
{
	if (_state != ActState::Running)
		return;
	if (_current >= 0 && _current < static_cast<int>(_children.size()))
		_children[static_cast<size_t>(_current)]->update(dt);
}

void SequenceAct::runNext()
{
	++_current;
	if (_current >= static_cast<int>(_children.size()))
	{
		_state = ActState::Finished;
		finish();
		return;
	}
	BaseAct* child = _children[static_cast<size_t>(_current)];
	// Installed before begin, since a child such as SimpleAct finishes there and re-enters runNext
	// at once.
	child->onFinished = [this]() { runNext(); };
	child->begin();
}
