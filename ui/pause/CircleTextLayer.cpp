#include "ui/pause/CircleTextLayer.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>

namespace
{
// The part of the medallion's radius inside its inner ring, where text reads.
constexpr float kInnerRadius = 0.8f;
// The quote keeps to the middle of the circle: its lines span at most this much of the inner
// diameter, and its last line stays above this fraction of the inner radius below the centre.
constexpr float kQuoteWidth = 0.75f;
constexpr float kQuoteFloor = 0.55f;
}

CircleTextLayer::CircleTextLayer(const engine::Size& size, float textFontSize, float textScale, float titleFontSize)
	: _size(size), _titleFontSize(titleFontSize), _textFontSize(textFontSize), _textScale(textScale)
{
}

bool CircleTextLayer::init()
{
	if (!engine::Layer::init())
		return false;
	autorelease();
	setCascadeOpacityEnabled(true);
	setName("CircleTextLayer");
	setContentSize(_size);
	setAnchorPoint(engine::Vec2(0.5f, 0.5f));
	const std::string font = GameSettings::getInstance()->getLanguageFont();
	_titleLabel = engine::Label::createWithTTF(_title, font, _titleFontSize, engine::Size::ZERO,
	                                           engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
	_textLabel = engine::Label::createWithTTF(_text, font, _textFontSize, engine::Size::ZERO,
	                                          engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
	for (engine::Label* label : {_titleLabel, _textLabel})
	{
		label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
		label->engine::Node::setScale(_textScale);
		addChild(label);
	}
	return true;
}

void CircleTextLayer::setTexts(const std::string& title, const std::string& text)
{
	_title = title;
	_text = text;
	if (!_titleLabel || !_textLabel)
		return;
	_titleLabel->setString(title);
	const float x = _size.width * 0.5f;
	const float titleHeight = _titleLabel->getContentSize().height;
	_titleLabel->setPosition(x, _size.height - 2.0f * titleHeight);
	_textLabel->setString(text);
	_textLabel->setPosition(x, _titleLabel->getPosition().y - titleHeight);
	fitText();
}

void CircleTextLayer::fitText()
{
	// A long quote wraps inside the circle, and one that is still too tall shrinks until it
	// clears the bottom of the ring.
	const float radius = 0.5f * std::min(_size.width, _size.height) * kInnerRadius;
	const float top = _textLabel->getPosition().y;
	const float floor = _size.height * 0.5f - radius * kQuoteFloor;
	// The widest chord at the quote's top line, so a wrapped line never pokes out of the circle.
	const float rise = std::abs(top - _size.height * 0.5f);
	const float chord = rise < radius ? 2.0f * std::sqrt(radius * radius - rise * rise) : 0.0f;
	const float width = std::min(2.0f * radius * kQuoteWidth, chord);
	_textLabel->engine::Node::setScale(_textScale);
	_textLabel->setMaxLineWidth(0.0f);
	if (_textScale > 0.0f && _textLabel->getContentSize().width * _textScale > width)
		_textLabel->setMaxLineWidth(width / _textScale);
	const engine::Size box = _textLabel->getContentSize() * _textScale;
	float fit = 1.0f;
	if (box.height > 0.0f && top - floor < box.height)
		fit = std::max(0.0f, top - floor) / box.height;
	if (box.width > width && box.width > 0.0f)
		fit = std::min(fit, width / box.width);
	_textLabel->engine::Node::setScale(_textScale * fit);
}

void CircleTextLayer::setTitle(const std::string& title)
{
	_title = title;
	if (_titleLabel)
		_titleLabel->setString(title);
}
