// Work that the platform layer hands to its background threads (decoding
// pictures and sounds), so that the game's own thread need not wait for it.
// A task runs once, on whichever thread comes first: a worker that reaches it
// in the queue, or the game's thread asking for its result before that; the
// other then waits for it or finds it done. Only the platform layer makes
// tasks; the game never sees them.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace platform {

class BackgroundTask {
  public:
    virtual ~BackgroundTask() = default;

    // Runs the work here unless it has been run or is running elsewhere;
    // returns once it is done.
    void Run();
    bool Done();

  protected:
    // Called exactly once, on any thread.
    virtual void Work() = 0;

  private:
    enum class State { Waiting, Running, Done };
    std::mutex mutex;
    std::condition_variable finished;
    State state = State::Waiting;
};

// Queues the task for the background threads, oldest first. The queue holds
// it weakly: a task nobody holds any more is skipped.
void RunInBackground(const std::shared_ptr<BackgroundTask>& task);

}  // namespace platform
