#pragma once

#include "ui/text/DialogTextContent.h"

// The quotes of which the pause screen shows one at random ("pause_texts.xml").
class PauseTextContent final : public DialogTextContent
{
public:
	static PauseTextContent* getInstance();
	static void destroyInstance();

	PauseTextContent() = default;
	~PauseTextContent() override;

	/// One of the dialogs, picked by rand() in name order; null when there are none.
	DialogResource* getRandomText() const;
};
