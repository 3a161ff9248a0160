#pragma once

#include "ui/options/OptionsValueItem.h"

// A number option from 0 to 100 (the volumes), stepped by one without wrapping.
class DigitOptionItem final : public OptionsValueItem
{
public:
	DigitOptionItem(DialogResource* caption, ValueSource source, ApplyAction apply);

	/// Shows the value, kept within 0 and the maximum (a stored value may be anything).
	void setValue(int value) override;
	int getValue() const override { return static_cast<int>(_value); }
	bool increase() override;
	bool decrease() override;
	std::string widestText() const override { return std::to_string(_maximum); }
	bool canIncrease() const override { return _value < _maximum; }
	bool canDecrease() const override { return _value > 0; }
	void updateCaption(DialogResource* caption) override;

	void refresh();

private:
	unsigned int _maximum = 100;
	unsigned int _value = 0;
};
