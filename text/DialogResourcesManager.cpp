/*
 * Owns the dialogs of one file and keeps them in step with the current language.
 * loadDialogResources fills the table and loadItemResources then builds nodes for what it holds,
 * so it has to run second. refreshLanguage changes the items in place, so pointers from getDialog
 * stay valid across it, whereas loading again or clearing deletes the objects behind them.
 */
#include "text/DialogResourcesManager.h"

#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "text/DialogFileReader.h"
#include "text/DialogResource.h"
#include "text/ResourceItem.h"

DialogResourcesManager::DialogResourcesManager(const std::string& fileName)
	: _fileName(fileName)
{
}

DialogResourcesManager::~DialogResourcesManager()
{
	clear();
}

void DialogResourcesManager::loadDialogResources()
{
	Logger::getInstance()->log("Start loadDialogResources");
	clear();
	// Tables without a file name have nothing to read; the language folder alone is no file.
	if (!_fileName.empty())
		_dialogs = readDialogFile(_fileName);
	Logger::getInstance()->log("Finish loadDialogResources");
}

void DialogResourcesManager::loadItemResources()
{
	for (const auto& dialog : _dialogs)
		for (ResourceItem* item : dialog.second->getItems())
			if (item)
				item->loadResources();
}

void DialogResourcesManager::refreshLanguage()
{
	if (_fileName.empty())
		return;
	// This second set only supplies values and is deleted whole at the end. A dialog found only in
	// the new file is therefore not added to the table.
	std::map<std::string, DialogResource*> fresh = readDialogFile(_fileName);
	for (const auto& dialog : _dialogs)
	{
		const auto found = fresh.find(dialog.first);
		if (found != fresh.end())
			dialog.second->updateItemsFrom(found->second->getItems());
	}
	for (auto& dialog : fresh)
		delete dialog.second;
}

DialogResource* DialogResourcesManager::getDialog(const std::string& name) const
{
	const auto found = _dialogs.find(name);
	return found == _dialogs.end() ? nullptr : found->second;
}

DialogResource* DialogResourcesManager::findDialog(const std::string& name, const std::string& owner) const
{
	DialogResource* dialog = getDialog(name);
	if (!dialog)
		ContentMiss::report(owner, ContentMiss::kDialog, name);
	return dialog;
}

void DialogResourcesManager::clear()
{
	for (auto& dialog : _dialogs)
		delete dialog.second;
	// The deleted pointers must not stay in the map, or the next clear, at the latest in the
	// destructor, would delete them again.
	_dialogs.clear();
}
