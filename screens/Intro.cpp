#include "screens/Intro.h"

Intro::Intro() = default;
bool Intro::Init() {
    return true;
}
bool Intro::Update() {
    return true;
}
void Intro::Render() {}
