/*
 * Holds the single store of pause quotes and draws from it at random. getRandomText picks a
 * dialog, and getRandomQuote then picks one item of it.
 */
#include "text/PauseTextContent.h"

#include "text/DialogResource.h"
#include "text/ResourceItemText.h"

#include <cstdlib>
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
	// Keeps getInstance from returning a dead object when the instance is deleted directly.
	if (s_pauseTextContent == this)
		s_pauseTextContent = nullptr;
}

DialogResource* PauseTextContent::getRandomText() const
{
	if (_dialogs.empty())
		return nullptr;
	// With 4 dialogs a draw of 11 gives index 3, the last by name. The empty check above prevents
	// a modulo by zero.
	const unsigned index = static_cast<unsigned>(std::rand()) % static_cast<unsigned>(_dialogs.size());
	return std::next(_dialogs.begin(), index)->second;
}

std::string PauseTextContent::getRandomQuote() const
{
	const DialogResource* dialog = getRandomText();
	if (!dialog || dialog->getCount() <= 0)
		return std::string();
	const int index = static_cast<int>(static_cast<unsigned>(std::rand()) % static_cast<unsigned>(dialog->getCount()));
	const auto* text = dialog->getItemAs<ResourceItemText>(index);
	// An item that does not come back as a text yields an empty string.
	return text ? text->getText() : std::string();
}
