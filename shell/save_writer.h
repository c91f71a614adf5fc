// Writes the save files on a thread of its own, so that a save never waits on the disk.
//
// It keeps the latest contents of each file and writes the files in the order they were saved; a file saved
// again before it was written keeps its place in line with the newer contents. Every write goes through a
// temporary file and a rename, so a quit or a crash at any moment finds each file whole, old or new.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace creek {

class SaveWriter {
  public:
    SaveWriter();
    // Writes everything still waiting, then stops.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The file's next contents; returns at once.
    void put(const std::filesystem::path& file, std::string contents);
    // Waits until everything put so far is on the disk. False when a write failed since the last flush (the
    // old file is then still whole).
    bool flush();
    // Waits as flush does, leaving a failure for the next flush to report.
    void wait();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::deque<std::filesystem::path> order_;
    std::map<std::filesystem::path, std::string> latest_;
    bool writing_ = false, stopping_ = false, failed_ = false;
    std::thread thread_;
};

}  // namespace creek
