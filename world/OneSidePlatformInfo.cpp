#include "world/OneSidePlatformInfo.h"

OneSidePlatformInfo::OneSidePlatformInfo()
{
	startListening();
}

OneSidePlatformInfo::~OneSidePlatformInfo()
{
	stopListening();
}

void OneSidePlatformInfo::onFixtureDestroyed(b2Fixture* fixture)
{
	// The owner of a destroyed fixture may already be unknown (its user data goes first).
	for (auto it = contacts.begin(); it != contacts.end();)
	{
		it->second.erase(fixture);
		if (it->second.empty())
			it = contacts.erase(it);
		else
			++it;
	}
}
