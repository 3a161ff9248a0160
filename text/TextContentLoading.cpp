/*
 * Fills the three text singletons by passing the result of each static load to the matching
 * setter.
 */
#include "text/TextContentLoading.h"

#include "text/CommonTextContent.h"
#include "text/DeathTextContent.h"
#include "text/DialogTextContent.h"
#include "text/PauseTextContent.h"

void loadPauseTexts()
{
	PauseTextContent::getInstance()->setItems(DialogTextContent::load("pause_texts.xml"));
}

void loadDeathTexts()
{
	DeathTextContent::getInstance()->setItems(DialogTextContent::load("death_texts.xml"));
}

void loadCommonTexts()
{
	CommonTextContent::getInstance()->setTexts(CommonTextContent::load("common_texts.xml"));
}

void reloadTextResources()
{
	// This deletes the pause dialogs, so pointers obtained earlier from getDialog or getRandomText
	// must not be used after a reload.
	PauseTextContent::getInstance()->clear();
	DeathTextContent::getInstance()->clear();
	CommonTextContent::getInstance()->clearTexts();
	loadPauseTexts();
	loadDeathTexts();
	loadCommonTexts();
}
