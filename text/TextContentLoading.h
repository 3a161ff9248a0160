#pragma once

// Loading the pause, death and common text tables from the current language's folder: at
// start-up and again after a language change.
void loadPauseTexts();
void loadDeathTexts();
void loadCommonTexts();
/// After a language change: the three text tables again from the new language's folder.
void reloadTextResources();
