#pragma once

#include "ui/options/OptionsValueItem.h"

#include <vector>

// An option stepped through a list of texts (languages, on/off, window modes), without wrapping.
class LabelOptionItem final : public OptionsValueItem
{
public:
	LabelOptionItem(DialogResource* caption, ValueSource source, ApplyAction apply);

	/// Shows the label of the index, kept within the list (a stored index may be anything).
	void setValue(int index) override;
	int getValue() const override { return _index; }
	bool increase() override;
	bool decrease() override;
	std::string widestText() const override;
	bool canIncrease() const override { return _index < static_cast<int>(_labels.size()) - 1; }
	bool canDecrease() const override { return _index > 0; }
	/// New caption and labels from the dialog.
	void updateCaption(DialogResource* caption) override;

	void refresh();
	const std::vector<std::string>& getLabels() const { return _labels; }

private:
	/// The text elements after the caption element.
	void readLabels(DialogResource* dialog);
	/// A value naming its language is shown in that language's font.
	void applyValueFont(int index);

	std::vector<std::string> _labels;
	int _index = 0;
};
