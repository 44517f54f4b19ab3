/*
 * Holds queued tasks only weakly, first in, first out, so one whose owner has let it go is dropped
 * unrun.
 */
#include "platform/web/IdleTasks.h"

#include <emscripten.h>

#include <deque>
#include <memory>

#include "platform/core/BackgroundTask.h"

namespace platform {
namespace {
std::deque<std::weak_ptr<BackgroundTask>> queue;
}  // namespace

void RunInBackground(const std::shared_ptr<BackgroundTask>& task) {
    queue.push_back(task);
}

void web::RunIdleTasks(double deadline) {
    // The clock is read only between tasks, so a long one overruns the deadline.
    while (!queue.empty() && emscripten_get_now() < deadline) {
        const std::shared_ptr<BackgroundTask> task = queue.front().lock();
        queue.pop_front();
        if (task)
            task->Run();
    }
}

}  // namespace platform
