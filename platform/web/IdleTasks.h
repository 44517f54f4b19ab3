// The browser's build runs on one thread: the work handed to the background
// (decoding pictures ahead of their first draw) runs in what is left of each
// refresh once its frame is drawn.
#pragma once

namespace platform::web {
// Runs queued tasks, oldest first, until the clock (emscripten_get_now, in
// milliseconds) passes the deadline.
void RunIdleTasks(double deadline);
}  // namespace platform::web
