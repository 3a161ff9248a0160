#pragma once

#include <string>

// Creature set-up faults: one log line each, however often the creature meets them again.
namespace CreatureLog
{
/// "<creature> <name> has no <what>", logged once per creature name and part.
void missingPart(const std::string& creature, const std::string& name, const std::string& what);
} // namespace CreatureLog
