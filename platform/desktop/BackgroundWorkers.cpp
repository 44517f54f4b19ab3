// The background threads of the desktop backends: two workers beside the
// game's thread, started with the first task.
#include <SDL.h>

#include <deque>
#include <thread>
#include <vector>

#include "platform/core/BackgroundTask.h"

namespace platform {
namespace {

// Two threads: decoding runs beside the game's thread and the renderer's.
constexpr int kWorkers = 2;

class Workers {
  public:
    ~Workers() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

    void Queue(const std::shared_ptr<BackgroundTask>& task) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(task);
            if (threads.empty()) {
                for (int i = 0; i < kWorkers; ++i)
                    threads.emplace_back([this] { Serve(); });
            }
        }
        wake.notify_one();
    }

  private:
    void Serve() {
        for (;;) {
            std::shared_ptr<BackgroundTask> task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping)
                    break;
                task = queue.front().lock();
                queue.pop_front();
            }
            if (task)
                task->Run();
        }
        // What SDL keeps for this thread (its error text) goes with it.
        SDL_TLSCleanup();
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::weak_ptr<BackgroundTask>> queue;
    std::vector<std::thread> threads;
    bool stopping = false;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

}  // namespace

void RunInBackground(const std::shared_ptr<BackgroundTask>& task) {
    TheWorkers().Queue(task);
}

}  // namespace platform
