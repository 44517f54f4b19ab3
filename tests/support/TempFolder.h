// A fresh folder for one test's files, removed afterwards; optionally the
// working folder while it lives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root; }
    // Writes a file below the folder, creating its folders; "\" counts as "/".
    std::filesystem::path Write(const std::string& relative, const std::string& content) const;

  private:
    std::filesystem::path root;
};

// The whole file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// The file's lines, without their ends.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// Makes a folder the working folder until it goes out of scope.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::filesystem::path& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    std::filesystem::path previous;
};
