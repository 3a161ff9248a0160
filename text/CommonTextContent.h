#pragma once

#include "content/ResourceContent.h"

#include <map>
#include <string>

// The short interface strings of the current language ("common_texts.xml"), looked up by key.
class CommonTextContent final : public ResourceContent
{
public:
	static CommonTextContent* getInstance();
	static void destroyInstance();

	/// Reads "text" entries ("name" and "value" children) from the current language's dialog
	/// folder; a missing or malformed file gives an empty map, a later key replaces an earlier one.
	static std::map<std::string, std::string> load(const std::string& fileName);
	/// The same from the file's text already in memory; the source names it in the log.
	static std::map<std::string, std::string> parse(const std::string& text, const std::string& source);

	CommonTextContent() = default;
	~CommonTextContent() override;

	/// The text under the key, or "" for a key the file lacks.
	std::string getText(const std::string& key) const;
	void setTexts(std::map<std::string, std::string> texts) { _texts = std::move(texts); }
	void clearTexts() { _texts.clear(); }
	const std::map<std::string, std::string>& getTexts() const { return _texts; }

private:
	std::map<std::string, std::string> _texts;
};
