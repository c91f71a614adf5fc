/*
 * Queues sets of files for one worker thread to write. Callers merge into waiting_ under the mutex
 * and signal work_; run() takes the whole set, writes it with the mutex released, then signals
 * done_ to threads in flush() or wait(). A failed set returns to waiting_ until retry_ is raised.
 */
#include "shell/save_writer.h"

namespace creek {

// run() starts inside this constructor, so thread_ must stay the last member, after the mutex,
// conditions and flags it uses.
SaveWriter::SaveWriter(std::filesystem::path folder, bool durable,
                       std::function<void(const std::string&)> log)
    : folder_(std::move(folder)), durable_(durable), log_(std::move(log)), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        retry_ = true;  // a last try for a commit that failed
    }
    work_.notify_one();
    thread_.join();
}

void SaveWriter::commit(platform::FileSet files) {
    if (files.empty()) return;
    {
        std::lock_guard lock(mutex_);
        for (auto& [name, contents] : files) waiting_.insert_or_assign(name, std::move(contents));
        retry_ = true;
    }
    work_.notify_one();
}

void SaveWriter::wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return idle(); });
}

bool SaveWriter::flush() {
    std::unique_lock lock(mutex_);
    if (failed_) {
        // Without this, idle() already holds after a failure and the wait below would return with
        // nothing tried.
        retry_ = true;
        work_.notify_one();
    }
    done_.wait(lock, [this] { return idle(); });
    const bool ok = !failedSinceFlush_;
    failedSinceFlush_ = false;
    return ok;
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || (!waiting_.empty() && (!failed_ || retry_)); });
        if (waiting_.empty() || (stopping_ && failed_ && !retry_)) return;
        platform::FileSet files = std::move(waiting_);
        waiting_.clear();
        writing_ = true;
        // Cleared before unlocking, so that a commit or flush arriving during the write can raise
        // it again for the next round.
        retry_ = false;
        lock.unlock();
        const std::string cause = platform::writeFilesTogether(folder_, files, durable_);
        lock.lock();
        writing_ = false;
        const bool wasFailing = failed_;
        failed_ = !cause.empty();
        if (failed_) {
            // Back in line whole; anything committed meanwhile is newer and wins.
            for (auto& [name, contents] : files) waiting_.try_emplace(name, std::move(contents));
            failedSinceFlush_ = true;
            // A run of failures is logged once, at its first, and again if the writer is stopping.
            if (log_ && (!wasFailing || stopping_))
                log_("cannot save (" + cause + ")" +
                     (stopping_ ? "; the last changes are lost"
                                : "; the game tries again with the next save"));
        } else if (wasFailing && log_) {
            log_("saved after all");
        }
        done_.notify_all();
        if (failed_ && stopping_) return;
    }
}

}  // namespace creek
