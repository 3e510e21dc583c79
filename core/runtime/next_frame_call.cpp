/*
 * Collects callbacks from any thread and runs them on the main thread. Add appends to `queue`
 * under the lock; Update swaps that list with `buffer` and runs the batch after releasing the
 * lock, so a callback may add more for a later frame.
 */
#include "core/runtime/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "core/runtime/debug.h"
#include "engine/storage/prefs.h"

namespace {

// Taken during static initialisation, which is assumed to run on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

// Recursive because AddOneTimeCall holds it while Contains and Add lock it again; a plain mutex
// would deadlock.
std::recursive_mutex queueLock;
std::vector<engine::Callback> queue;
/// The batch being run; main thread only.
std::vector<engine::Callback> buffer;
std::atomic<bool> pending = false;

}  // namespace

void NextFrameCall::Add(engine::Callback action) {
    if (action == nullptr) return engine::Log::Error("NextFrameCall Please remove call to empty Action");
    {
        const std::scoped_lock lock(queueLock);
        queue.push_back(std::move(action));
        pending = true;
    }
    // Only the main thread can make the agent. Until it does, the action just waits.
    if (std::this_thread::get_id() == kMainThread) CatchedException::Guard("NextFrameCall", [] { CheckAgent(); });
}

void NextFrameCall::AddOneTimeCall(engine::Callback action) {
    // Held over both the check and the add, so that two threads cannot both find the action
    // absent.
    const std::scoped_lock lock(queueLock);
    if (!Contains(action)) Add(std::move(action));
}

// Actions of the batch being run have already left `queue`, so they count as absent and can be
// queued again.
bool NextFrameCall::Contains(const engine::Callback& action) {
    const std::scoped_lock lock(queueLock);
    return std::find(queue.begin(), queue.end(), action) != queue.end();
}

void NextFrameCall::SavePrefs() {
    AddOneTimeCall(&engine::Prefs::Save);
}

void NextFrameCall::Update() {
    // Spares an idle frame the lock.
    if (!pending) return;
    {
        const std::scoped_lock lock(queueLock);
        buffer.swap(queue);
        pending = false;
    }
    for (const engine::Callback& action : buffer) CatchedException::Guard("NextFrameCall", action);
    buffer.clear();
}
