/*
 * Adds random picking to the dialogs held by the base class, behind one lazily created instance.
 * getRandomQuote draws twice: first a dialog through getRandomText, then an item within it.
 */
#include "text/PauseTextContent.h"

#include "text/DialogResource.h"
#include "text/ResourceItemText.h"
#include "engine/base/RandomHelper.h"

#include <iterator>

namespace
{
PauseTextContent* s_pauseTextContent = nullptr;
}

PauseTextContent* PauseTextContent::getInstance()
{
	if (!s_pauseTextContent)
		s_pauseTextContent = new PauseTextContent();
	return s_pauseTextContent;
}

void PauseTextContent::destroyInstance()
{
	delete s_pauseTextContent;
	s_pauseTextContent = nullptr;
}

PauseTextContent::~PauseTextContent()
{
	if (s_pauseTextContent == this)
		s_pauseTextContent = nullptr;
}

DialogResource* PauseTextContent::getRandomText() const
{
	if (_dialogs.empty())
		return nullptr;
	// The upper bound is the last valid index. With an empty map the unsigned subtraction would
	// wrap to a huge number, so the empty check has to come first.
	const size_t index = engine::RandomHelper::random_int<size_t>(0, _dialogs.size() - 1);
	// A map has no access by index, so the iterator is stepped forward from the first name.
	return std::next(_dialogs.begin(), index)->second;
}

std::string PauseTextContent::getRandomQuote() const
{
	const DialogResource* dialog = getRandomText();
	if (!dialog || dialog->getCount() <= 0)
		return std::string();
	const int index = engine::RandomHelper::random_int(0, dialog->getCount() - 1);
	const auto* text = dialog->getItemAs<ResourceItemText>(index);
	return text ? text->getText() : std::string();
}
