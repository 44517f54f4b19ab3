/*
 * Draws one number from a generator seeded afresh on each call.
 */
#include "monsters/RandomRange.h"

#include "platform/hge.h"

int SeededRandom::Next() {
    state = state * 1103515245u + 12345u;
    return int((state / 65536u) % 32768u);
}

double RandomRange(int a, int b) {
    HGE* hge = hgeCreate(HGE_VERSION);
    const std::int64_t seconds = hge->Timer_GetCalendarTime();
    hge->Release();
    SeededRandom generator(static_cast<std::uint32_t>(seconds));
    const int n = generator.Next();
    // With 4 and 6, n = 16384 gives 4 + 1.5 = 5.5.
    return a + double(n) * (b - a + 1) / (SeededRandom::kMax + 1);
}
