#pragma once

#include <string>
#include <vector>

/// Writes one family of skeletons under the resource root; false when a file cannot be written.
using SkeletonWriter = bool (*)(const std::string& root);

struct SkeletonGenerator {
    const char* name;
    SkeletonWriter write;
};

/// Every family registered so far, in registration order.
std::vector<SkeletonGenerator>& skeletonGenerators();

/// Registers a family from its own source file, so that adding skeletons never touches main():
///     static SkeletonGeneratorRegistration lever("lever", &writeLever);
struct SkeletonGeneratorRegistration {
    SkeletonGeneratorRegistration(const char* name, SkeletonWriter write);
};
