#pragma once

#include "text/DialogTextContent.h"

// The texts of the player's deaths ("death_texts.xml").
class DeathTextContent final : public DialogTextContent
{
public:
	static DeathTextContent* getInstance();
	static void destroyInstance();

	DeathTextContent() = default;
	~DeathTextContent() override;
};
