#pragma once

#include "text/DialogTextContent.h"

#include <string>

// The quotes of which the pause screen shows one at random ("pause_texts.xml").
class PauseTextContent final : public DialogTextContent
{
public:
	static PauseTextContent* getInstance();
	static void destroyInstance();

	PauseTextContent() = default;
	~PauseTextContent() override;

	/// One of the dialogs, picked at random (the game's seeded engine) in name order; null when there are none.
	DialogResource* getRandomText() const;
	/// The text of a random item of a random dialog; "" when there are no dialogs, the dialog has
	/// no items or the picked item is not a text.
	std::string getRandomQuote() const;
};
