#pragma once

/// The store's code of the game language ("english" 0, "chinese" 1, "french" 2, "german" 4,
/// "spanish" 5, "russian" 7); 0 when the store is not running or has not said.
int storeLanguageCode();
