#include "shell/save_writer.h"

#include <iostream>

#include "platform/system/files.h"

namespace creek {

SaveWriter::SaveWriter() : thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void SaveWriter::put(const std::filesystem::path& file, std::string contents) {
    {
        std::lock_guard lock(mutex_);
        auto [it, added] = latest_.insert_or_assign(file, std::move(contents));
        if (added) order_.push_back(file);
    }
    work_.notify_one();
}

void SaveWriter::wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return order_.empty() && !writing_; });
}

bool SaveWriter::flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return order_.empty() && !writing_; });
    const bool ok = !failed_;
    failed_ = false;
    return ok;
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !order_.empty(); });
        if (order_.empty()) return;  // stopping, and nothing left to write
        const std::filesystem::path file = std::move(order_.front());
        order_.pop_front();
        auto entry = latest_.extract(file);
        writing_ = true;
        lock.unlock();
        const bool written = platform::writeTextFileAtomically(file, entry.mapped());
        if (!written) std::cerr << "creekside: cannot save " << file.string() << "\n";
        lock.lock();
        writing_ = false;
        if (!written) failed_ = true;
        if (order_.empty()) done_.notify_all();
    }
}

}  // namespace creek
