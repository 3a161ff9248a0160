/*
 * Keeps a number between 0 and its maximum and shows each change through refresh. That turns the
 * number into text, compares it with the stored setting to update the changed mark, and lays the
 * entry out. increase and decrease also report the new number to onValueChanged, which setValue
 * does not.
 */
#include "ui/options/DigitOptionItem.h"

#include <utility>

DigitOptionItem::DigitOptionItem(DialogResource* caption, ValueSource source, ApplyAction apply)
	: OptionsValueItem(caption, true, std::move(source), std::move(apply))
{
	refresh();
}

void DigitOptionItem::refresh()
{
	_valueText = std::to_string(_value);
	markChanged(static_cast<int>(_value));
	layout();
}

void DigitOptionItem::setValue(int value)
{
	// A negative value read from a settings file must not wrap round to a huge unsigned one.
	if (value < 0)
		value = 0;
	// With the maximum at 100, an input of 250 is kept as 100.
	_value = static_cast<unsigned int>(value) > _maximum ? _maximum : static_cast<unsigned int>(value);
	refresh();
}

bool DigitOptionItem::increase()
{
	if (!canIncrease())
		return false;
	++_value;
	refresh();
	if (std::function<void(int)> changedAction = onValueChanged)
		changedAction(static_cast<int>(_value));
	return true;
}

bool DigitOptionItem::decrease()
{
	if (!canDecrease())
		return false;
	--_value;
	refresh();
	if (std::function<void(int)> changedAction = onValueChanged)
		changedAction(static_cast<int>(_value));
	return true;
}

void DigitOptionItem::updateCaption(DialogResource* caption)
{
	OptionsValueItem::updateCaption(caption);
	refresh();
}
