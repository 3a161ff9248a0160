/*
 * Types a text onto its label by elapsed time. update turns the timer into a byte count and
 * showTyped puts that much on the label, while revealAll and stop show the whole text.
 */
#include "level/dialogs/DialogLayerLabelElement.h"

#include "engine/nodes/Label.h"
#include "text/ResourceItemText.h"

#include <algorithm>
#include <cmath>

DialogLayerLabelElement::DialogLayerLabelElement(ResourceItemText* text)
	: DialogLayerElement(text)
	, _text(text)
{
}

void DialogLayerLabelElement::start()
{
	// A line already read stays whole instead of being typed again.
	if (_state == State::Finished)
		return;
	_timer = 0.0f;
	_state = State::Running;
	// The speaker's badge fades in first; the typing starts once the line is up.
	_typed = 0;
	_homeTaken = false;
	if (_text->label && !_text->label->getString().empty())
		_text->label->setString(std::string());
}

void DialogLayerLabelElement::stop()
{
	// Leaves the state alone, unlike revealAll, so stopping does not mark the line as read.
	showTyped(_text->text.size());
}

void DialogLayerLabelElement::update(float dt)
{
	if (_state != State::Running)
		return;
	_timer += dt;
	if (_timer >= _text->duration)
	{
		revealAll();
		return;
	}
	// Avoids dividing by zero. With a charTime of 0.05, a timer of 0.26 gives 5 bytes.
	const float perByte = _text->charTime > 0.0f ? _text->charTime : 1.0f;
	showTyped(static_cast<size_t>(std::floor(_timer / perByte)));
}

void DialogLayerLabelElement::revealAll()
{
	showTyped(_text->text.size());
	_state = State::Finished;
}

void DialogLayerLabelElement::showTyped(size_t bytes)
{
	const std::string& whole = _text->text;
	bytes = std::min(bytes, whole.size());
	// Never cut a letter of several bytes in two.
	while (bytes < whole.size() && (static_cast<unsigned char>(whole[bytes]) & 0xC0) == 0x80)
		++bytes;
	engine::Label* label = _text->label;
	if (!label)
	{
		_typed = bytes;
		return;
	}
	if (!_homeTaken)
	{
		// The whole text must be on the label while it is measured, because start has emptied it.
		if (label->getString() != whole)
			label->setString(whole);
		_home = label->getPosition();
		_wholeSize = label->getContentSize();
		_homeTaken = true;
	}
	if (label->getString().size() == bytes && bytes == _typed)
		return;
	_typed = bytes;
	label->setString(bytes < whole.size() ? whole.substr(0, bytes) : whole);
	// With anchor x 0.5, a whole width of 200 and a typed width of 80, the label moves 60 left,
	// which keeps its left edge in place.
	const engine::Size typed = label->getContentSize();
	const engine::Vec2 anchor = label->getAnchorPoint();
	// Keep the top-left corner of the whole text fixed while the typed part grows.
	label->setPosition(engine::Vec2(_home.x - anchor.x * (_wholeSize.width - typed.width),
		_home.y + (1.0f - anchor.y) * (_wholeSize.height - typed.height)));
}

engine::Node* DialogLayerLabelElement::getNode()
{
	return _text->getNode();
}
