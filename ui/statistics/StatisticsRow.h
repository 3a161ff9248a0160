#pragma once

#include <functional>
#include <string>

namespace engine
{
class Label;
class Node;
}

// One line of the statistics screen: a title in the player's language and its count.
class StatisticsRow final
{
public:
	StatisticsRow(std::function<std::string()> titleProvider, std::string valueText);
	StatisticsRow(const StatisticsRow&) = delete;
	StatisticsRow& operator=(const StatisticsRow&) = delete;

	/// Both labels in the language font, titled; under parent, anchored top-left.
	void createLabels(engine::Node* parent);
	/// The title again from its provider, in the current language font.
	void refreshTitle();
	void refreshValue();

	engine::Label* getTitleLabel() const { return _titleLabel; }
	engine::Label* getValueLabel() const { return _valueLabel; }
	const std::string& getTitleText() const { return _titleText; }
	const std::string& getValueText() const { return _valueText; }

private:
	std::function<std::string()> _titleProvider;
	std::string _titleText;
	std::string _valueText;
	engine::Label* _titleLabel = nullptr;
	engine::Label* _valueLabel = nullptr;
};
