#pragma once

#include "content/ResourceContent.h"

#include <map>
#include <string>

class DialogResource;

// Texts that live for the whole run and are read in the dialog file format (pause and death
// texts): the dialogs of one file of the current language, by name.
class DialogTextContent : public ResourceContent
{
public:
	/// Reads a dialog file of the current language's folder (the caller owns the dialogs).
	static std::map<std::string, DialogResource*> load(const std::string& fileName);

	DialogTextContent() = default;
	/// Deletes the dialogs held.
	~DialogTextContent() override;

	/// Holds exactly these dialogs from now on, taking them over. Dialogs held before are deleted
	/// rather than dropped, so a reload that forgets to clear first leaks nothing.
	void setItems(std::map<std::string, DialogResource*> dialogs);
	/// Deletes every dialog.
	void clear();
	/// Null for a name the file lacks.
	DialogResource* getDialog(const std::string& name) const;
	const std::map<std::string, DialogResource*>& getDialogs() const { return _dialogs; }
	size_t getCount() const { return _dialogs.size(); }

protected:
	std::map<std::string, DialogResource*> _dialogs;
};
