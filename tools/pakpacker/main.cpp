// Packs files of the resource folder into one ".pak" archive.
//
//   pakpacker <out.pak> <resource root> [--except <item>]... <item>... [--root <folder> <item>...]...
//
// Each item is a file or folder relative to the current root; "*" stands for every top-level
// entry of that root that is not named by an --except. "--root" switches the root for the items
// after it (files the build generates live outside resources/). Items that do not exist are
// skipped, so an archive whose folders are still empty is packed empty.
#include "app/archives/ResourceFileWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <out.pak> <resource root> [--except <item>]... <item>...\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    const std::string root = argv[2];

    std::set<std::string> excluded;
    std::vector<std::pair<std::string, std::string>> items; // root, item
    std::string currentRoot = root;
    for (int i = 3; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--except" && i + 1 < argc)
            excluded.insert(argv[++i]);
        else if (arg == "--root" && i + 1 < argc)
            currentRoot = argv[++i];
        else
            items.emplace_back(currentRoot, arg);
    }

    std::vector<std::pair<std::string, std::string>> expanded;
    for (const auto& [itemRoot, item] : items)
    {
        if (item != "*")
        {
            expanded.emplace_back(itemRoot, item);
            continue;
        }
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(itemRoot, error))
        {
            const std::string name = entry.path().filename().string();
            if (!name.empty() && name[0] != '.' && !excluded.count(name))
                expanded.emplace_back(itemRoot, name);
        }
    }
    std::sort(expanded.begin(), expanded.end());
    expanded.erase(std::unique(expanded.begin(), expanded.end()), expanded.end());

    ResourceFileWriter writer;
    for (const auto& [itemRoot, item] : expanded)
        writer.addPath(itemRoot, item);
    if (!writer.write(output))
        return 1;
    std::printf("pakpacker: %s, %zu files\n", output.c_str(), writer.getFileCount());
    return 0;
}
