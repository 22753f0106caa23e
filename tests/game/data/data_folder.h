#pragma once
// Fixtures for data tests: a temporary shipped-data folder that writes texts wrapped in data-file
// containers, and a MyData that counts the files it reads.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/nrbf.h"
#include "game/data/my_data.h"

namespace sweetfall::testing {

// A fresh folder below the test temp directory, removed with everything in it on destruction.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern =
        (std::filesystem::path(::testing::TempDir()) / "sweetfall-data-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed: " + pattern);
    root_ = pattern;
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // qmb<name>.data in the table folder, holding `text`.
  void WriteTable(std::string_view name, std::string_view text) const {
    WriteBytes(MyData::kTableFolder, "qmb" + std::string(name) + ".data",
               sf::nrbf::WritePayload(text));
  }
  // qmbLevel_<number>.data in the level folder, holding `text`.
  void WriteLevel(std::string_view number, std::string_view text) const {
    WriteBytes(MyData::kLevelFolder, "qmbLevel_" + std::string(number) + ".data",
               sf::nrbf::WritePayload(text));
  }
  // `bytes` as they are, at root/folder/file.
  std::filesystem::path WriteBytes(std::string_view folder, std::string_view file,
                                   std::string_view bytes) const {
    const std::filesystem::path path = root_ / folder / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
    return path;
  }

 private:
  std::filesystem::path root_;
};

// Reads like MyData and counts every file read, by "folder/file".
class CountingData final : public MyData {
 public:
  using MyData::MyData;

  std::vector<std::byte> loadDataFromAndroid(std::string_view folder,
                                             std::string_view file) const override {
    ++reads_[std::string(folder) + "/" + std::string(file)];
    return MyData::loadDataFromAndroid(folder, file);
  }

  int reads(const std::string& folderAndFile) const {
    const auto found = reads_.find(folderAndFile);
    return found == reads_.end() ? 0 : found->second;
  }
  const std::map<std::string, int>& allReads() const { return reads_; }

 private:
  mutable std::map<std::string, int> reads_;
};

}  // namespace sweetfall::testing
