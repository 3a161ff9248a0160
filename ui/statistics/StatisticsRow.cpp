/*
 * Makes the title and value labels of one statistics line and restyles them in the current
 * language font. The title is asked from its provider at each refresh, while the value stays the
 * text given to the constructor. Refreshing before createLabels() updates the title text but draws
 * nothing.
 */
#include "ui/statistics/StatisticsRow.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"

namespace
{
const float kFontSize = 24.0f;

void restyle(engine::Label* label, const std::string& text)
{
	if (!label)
		return;
	label->setTTFConfig(engine::TTFConfig(GameSettings::getInstance()->getLanguageFont(), kFontSize));
	label->setString(text);
}
} // namespace

StatisticsRow::StatisticsRow(std::function<std::string()> titleProvider, std::string valueText)
	: _titleProvider(std::move(titleProvider))
	, _valueText(std::move(valueText))
{
}

void StatisticsRow::createLabels(engine::Node* parent)
{
	const std::string font = GameSettings::getInstance()->getLanguageFont();
	// The dashes are placeholders, replaced by the two refreshes below.
	_titleLabel = engine::Label::createWithTTF("--", font, kFontSize);
	_valueLabel = engine::Label::createWithTTF("--", font, kFontSize);
	refreshTitle();
	refreshValue();
	for (engine::Label* label : {_titleLabel, _valueLabel})
	{
		if (!label)
			continue;
		label->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
		if (parent)
			parent->addChild(label);
	}
}

void StatisticsRow::refreshTitle()
{
	if (_titleProvider)
		_titleText = _titleProvider();
	restyle(_titleLabel, _titleText);
}

void StatisticsRow::refreshValue()
{
	restyle(_valueLabel, _valueText);
}
