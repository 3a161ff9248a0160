#include "ui/text/DeathTextContent.h"

namespace
{
DeathTextContent* s_instance = nullptr;
}

DeathTextContent* DeathTextContent::getInstance()
{
	if (!s_instance)
		s_instance = new DeathTextContent();
	return s_instance;
}

void DeathTextContent::destroyInstance()
{
	delete s_instance;
	s_instance = nullptr;
}

DeathTextContent::~DeathTextContent()
{
	if (s_instance == this)
		s_instance = nullptr;
}
