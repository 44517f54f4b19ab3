// The hero's gun hand: shoots the nearest monster in sight that a shot stops,
// aiming where it will be when the bullet gets there, one press of the button
// every other frame.
#pragma once

struct ProgramObjects;
class Movements;
class ScriptHands;

// The pointer and the button for the next frame.
void Shoot(const ProgramObjects& program, const Movements& movements, ScriptHands& hands);
