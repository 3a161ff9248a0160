/*
 * Steps through texts read from a dialog whose element 0 is the caption and whose later text
 * elements are the choices. Each change of _index goes through refresh, which sets the text and
 * font before calling layout, because layout measures the value label.
 */
#include "ui/options/LabelOptionItem.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"
#include "text/DialogResource.h"
#include "text/ResourceItemText.h"

#include <utility>

LabelOptionItem::LabelOptionItem(DialogResource* caption, ValueSource source, ApplyAction apply)
	: OptionsValueItem(caption, true, std::move(source), std::move(apply))
{
	readLabels(caption);
	refresh();
}

void LabelOptionItem::readLabels(DialogResource* dialog)
{
	_labels.clear();
	if (!dialog)
		return;
	for (int i = 1; i < dialog->getCount(); ++i)
		if (auto* text = dynamic_cast<ResourceItemText*>(dialog->getItem(i)))
			_labels.push_back(text->getText());
}

void LabelOptionItem::refresh()
{
	_valueText = _index >= 0 && _index < static_cast<int>(_labels.size()) ? _labels[static_cast<size_t>(_index)]
	                                                                      : std::string();
	applyValueFont(_index);
	markChanged(_index);
	layout();
}

void LabelOptionItem::applyValueFont(int index)
{
	if (!_valueLabel || !_captionDialog || index + 1 >= _captionDialog->getCount() || index < 0)
		return;
	// Label i is looked up as dialog element i + 1, a match that relies on every element after the
	// caption being a text.
	ResourceItem* element = _captionDialog->getItem(index + 1);
	// An element for all languages leaves the label's font as it is.
	if (element->language == kResourceItemAllLanguages)
		return;
	_valueLabel->setTTFConfig(engine::TTFConfig(GameSettings::getInstance()->getFont(element->language),
	                                            element->getFontSize()));
}

void LabelOptionItem::setValue(int index)
{
	// A stored index outside the list shows its nearest label; the setting stays until applied.
	const int last = static_cast<int>(_labels.size()) - 1;
	// With three labels, 7 becomes 2. With none, last is -1, so the check below brings the index
	// back to 0 and refresh shows an empty text.
	_index = index > last ? last : index;
	if (_index < 0)
		_index = 0;
	refresh();
}

bool LabelOptionItem::increase()
{
	if (!canIncrease())
		return false;
	++_index;
	refresh();
	return true;
}

bool LabelOptionItem::decrease()
{
	if (!canDecrease())
		return false;
	--_index;
	refresh();
	return true;
}

std::string LabelOptionItem::widestText() const
{
	std::string widest;
	// Length is compared in bytes, not drawn width, and the first of equally long labels wins.
	for (const std::string& label : _labels)
		if (label.size() > widest.size())
			widest = label;
	return widest;
}

void LabelOptionItem::updateCaption(DialogResource* caption)
{
	OptionsValueItem::updateCaption(caption);
	readLabels(caption);
	refresh();
}
