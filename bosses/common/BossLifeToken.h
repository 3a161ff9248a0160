#pragma once

#include <memory>

/// Lets handlers that filled a boss's slots tell whether the boss still lives before they touch
/// those slots again (level teardown frees objects and handlers in no fixed order).
class BossLifeToken final
{
public:
	BossLifeToken() : _token(std::make_shared<char>(0)) {}

	BossLifeToken(const BossLifeToken&) = delete;
	BossLifeToken& operator=(const BossLifeToken&) = delete;

	std::weak_ptr<void> watch() const { return _token; }

private:
	std::shared_ptr<char> _token;
};
