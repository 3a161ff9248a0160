#include "ui/pause/CircleTextLayer.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"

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
}

void CircleTextLayer::setTitle(const std::string& title)
{
	_title = title;
	if (_titleLabel)
		_titleLabel->setString(title);
}
