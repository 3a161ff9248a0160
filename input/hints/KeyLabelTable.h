#pragma once

#include <map>
#include <string>

/// Key-cap captions of the control hints: hint action id -> keyboard scheme (0 or 1) -> caption.
extern const std::map<int, std::map<int, std::string>> keyLabelTable;

/// The caption of the action id for the settings' keyboard scheme; "" when either is absent.
std::string selectControllerText(int actionId);
/// The caption of the action id for one scheme; "" when either is absent.
std::string keyLabelText(int actionId, int scheme);
