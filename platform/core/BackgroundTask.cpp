/*
 * Work runs with the mutex released, so Done can answer meanwhile, while a second caller of Run
 * sleeps until the state is Done.
 */
#include "platform/core/BackgroundTask.h"

namespace platform {

void BackgroundTask::Run() {
    std::unique_lock lock(mutex);
    if (state == State::Waiting) {
        state = State::Running;
        lock.unlock();
        Work();
        lock.lock();
        state = State::Done;
        finished.notify_all();
        return;
    }
    finished.wait(lock, [this] { return state == State::Done; });
}

bool BackgroundTask::Done() {
    std::lock_guard lock(mutex);
    return state == State::Done;
}

}  // namespace platform
