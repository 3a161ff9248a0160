#pragma once

#include "ui/menu/BaseSpineAnimationMenu.h"

// A panel of option entries stacked from the top of a skeleton region, which can apply or
// revert the values changed in it.
class SpineAnimationMenuSection final : public BaseSpineAnimationMenu
{
public:
	using BaseSpineAnimationMenu::BaseSpineAnimationMenu;

	/// Sizes the entry to the panel less its margins, stacks its node under the others and lists it.
	void addItem(GameMenuItem* item) override;
	/// Whether an option value of the panel is marked changed.
	bool hasChangedValues() const;
	/// Runs the apply action of every changed value that has one and clears its mark.
	void applyChangedValues();
	/// Every value with a value source shows the stored value again, unmarked.
	void revertChangedValues();

	void setFadeTimes(float fadeIn, float fadeOut)
	{
		fadeInTime = fadeIn;
		fadeOutTime = fadeOut;
	}
};
