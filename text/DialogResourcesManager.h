#pragma once

#include <map>
#include <string>

class DialogResource;

// The dialogs of one dialog file of the current language (a level's, the options', the control
// hints'), by name, with their display nodes refreshed in place on a language change.
class DialogResourcesManager
{
public:
	/// An empty table for the file (a name inside the language folder).
	explicit DialogResourcesManager(const std::string& fileName);
	/// Deletes every dialog.
	virtual ~DialogResourcesManager();
	DialogResourcesManager(const DialogResourcesManager&) = delete;
	DialogResourcesManager& operator=(const DialogResourcesManager&) = delete;

	/// Reads the file of the current language, replacing the dialogs held (logs start and finish).
	/// A missing or malformed file, or no file name, leaves the table empty.
	void loadDialogResources();
	/// Makes the engine nodes of every item, dialogs in name order; main thread only.
	void loadItemResources();
	/// Reads the file again in the language now set and hands every own item its new texts; the
	/// dialogs, items and nodes stay the same objects. Dialogs the new file lacks keep their texts.
	void refreshLanguage();
	/// The options' name for refreshLanguage.
	void reloadForLanguage() { refreshLanguage(); }
	/// Null for a name the file lacks; silent, for a dialog that may be absent.
	DialogResource* getDialog(const std::string& name) const;
	/// The same, for a dialog the owner (the asking class) needs: a name the file lacks reports a
	/// content miss.
	DialogResource* findDialog(const std::string& name, const std::string& owner) const;
	/// Deletes every dialog.
	void clear();

	const std::map<std::string, DialogResource*>& getDialogs() const { return _dialogs; }
	const std::string& getFileName() const { return _fileName; }
	void setFileName(const std::string& fileName) { _fileName = fileName; }

protected:
	std::map<std::string, DialogResource*> _dialogs;
	std::string _fileName;
};
