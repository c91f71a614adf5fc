// Writes the save files on a thread of its own, so that a save never waits on the disk.
//
// Saves come in commits: the files one moment of play changed, written together (platform's
// writeFilesTogether), so that the folder only ever holds a state the game was really in. Commits that wait
// while another is written are joined into one, the newer contents winning, which is the state after the
// last of them. A commit that fails stays waiting, whole, and is written with the next commit, or at the next
// flush, or when the writer stops at the latest.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/system/files.h"

namespace creek {

class SaveWriter {
  public:
    // `durable` false skips the flushes to the disk (scripted play); `log` hears of failed writes.
    SaveWriter(std::filesystem::path folder, bool durable, std::function<void(const std::string&)> log);
    // Writes everything still waiting, then stops.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The files of one moment; returns at once.
    void commit(platform::FileSet files);
    // Waits until everything committed so far is on the disk, trying a failed commit again first. False when
    // a write failed since the last flush and its files still wait (the old files are then all in place).
    bool flush();
    // Waits until nothing is being written, leaving a failure waiting.
    void wait();

  private:
    void run();
    bool idle() const { return !writing_ && (waiting_.empty() || (failed_ && !retry_)); }

    const std::filesystem::path folder_;
    const bool durable_;
    const std::function<void(const std::string&)> log_;
    std::mutex mutex_;
    std::condition_variable work_, done_;
    platform::FileSet waiting_;
    bool writing_ = false, stopping_ = false;
    bool failed_ = false;  // the last write failed; its files are in waiting_
    bool retry_ = false;   // a new commit or a flush asks for another try
    bool failedSinceFlush_ = false;
    std::thread thread_;
};

}  // namespace creek
