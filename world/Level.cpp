#include "world/Level.h"

bool Level::Load(std::string) {
    return false;
}
void Level::Update() {}
void Level::Draw(int, int, int) {}
void Level::Clear() {}
bool Level::IsSolid(int, int) const {
    return false;
}
bool Level::SolidInRow(int, int, int) const {
    return false;
}
bool Level::SolidInColumn(int, int, int) const {
    return false;
}
