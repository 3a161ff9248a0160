/*
 * Owns a set of dialogs by name: load only reads a file and returns the result, while setItems
 * takes ownership and the destructor frees what is held.
 */
#include "text/DialogTextContent.h"

#include "text/DialogFileReader.h"
#include "text/DialogResource.h"

std::map<std::string, DialogResource*> DialogTextContent::load(const std::string& fileName)
{
	return readDialogFile(fileName);
}

DialogTextContent::~DialogTextContent()
{
	clear();
}

void DialogTextContent::setItems(std::map<std::string, DialogResource*> dialogs)
{
	for (auto& entry : _dialogs)
	{
		bool kept = false;
		// Compared by pointer, not by name, so a dialog present in both maps survives the
		// exchange.
		for (const auto& incoming : dialogs)
			kept = kept || incoming.second == entry.second;
		if (!kept)
			delete entry.second;
	}
	_dialogs = std::move(dialogs);
}

void DialogTextContent::clear()
{
	for (auto& entry : _dialogs)
		delete entry.second;
	_dialogs.clear();
}

DialogResource* DialogTextContent::getDialog(const std::string& name) const
{
	auto found = _dialogs.find(name);
	return found == _dialogs.end() ? nullptr : found->second;
}
