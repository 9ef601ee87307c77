#pragma once
// A fresh folder for one test, removed again when the test ends.

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

class TempDir {
  public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("larkspire-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with a trailing slash.
    std::string Path() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};
