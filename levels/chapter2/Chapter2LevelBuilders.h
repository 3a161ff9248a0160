#pragma once

#include <memory>

class AbstractSceneFactory;

/// The builder of a chapter-2 level row, or null when the id is none of the chapter's.
std::unique_ptr<AbstractSceneFactory> makeChapter2LevelBuilder(int levelId);
