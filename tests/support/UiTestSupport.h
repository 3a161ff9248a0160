#pragma once

#include "app/services/Logger.h"
#include "engine/files/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A resource folder of its own, searched before the game's, for text fixtures.
inline const std::string& uiFixtureRoot()
{
	static const std::string root = [] {
		char pattern[] = "/tmp/quillmoor-ui-fixtures-XXXXXX";
		const char* made = ::mkdtemp(pattern);
		std::string folder = std::string(made ? made : "/tmp") + "/";
		engine::FileUtils::getInstance()->addSearchPath(folder, true);
		return folder;
	}();
	return root;
}

/// Writes a fixture under the root, e.g. "dialogs/en/x.xml".
inline void writeFixture(const std::string& relativePath, const std::string& text)
{
	const std::string path = uiFixtureRoot() + relativePath;
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// Log messages written while running f.
template <typename F>
std::vector<std::string> loggedWhile(F&& f)
{
	const size_t before = Logger::getInstance()->getText().size();
	f();
	const std::string text = Logger::getInstance()->getText().substr(before);
	std::vector<std::string> messages;
	size_t start = 0;
	for (size_t end; (end = text.find("-->", start)) != std::string::npos; start = end + 3)
		messages.push_back(text.substr(start, end - start));
	return messages;
}
