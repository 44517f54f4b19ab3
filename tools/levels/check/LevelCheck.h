// The whole check of one compiled map: the placements' rules and the
// hero's ways through it.
#pragma once

#include <string>
#include <vector>

#include "tools/levels/check/LevelRules.h"
#include "world/LevelReader.h"

class Level;

// Reads a level file's grids and image records, loading no picture.
bool ReadLevelFile(const std::string& path, Level& level, std::vector<ImageRecord>& images,
                   std::string& error);

std::vector<Problem> CheckLevel(Level& level, const std::vector<ImageRecord>& images);

// The map as text, one character a cell: '+' ground the hero can stand on,
// '#' other solid cells, '.' open ones, 'G' the goal's box, 'h' a heart.
std::string ReachMap(Level& level);
