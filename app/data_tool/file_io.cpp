#include "app/data_tool/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fmt/core.h>

#include "engine/core/data_error.h"

namespace sweetfall::data_tool {
namespace {

[[noreturn]] void FailIo(int error, const std::filesystem::path& path, std::string_view action) {
  throw std::system_error(error, std::generic_category(),
                          fmt::format("{}: cannot {}", path.string(), action));
}

// Closes the descriptor it holds when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }
  // Closes now, so a failing close (a deferred write error) can be reported. Returns errno or 0.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Removes the temporary file unless the write was committed by renaming it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!committed_) ::unlink(path_.c_str());
  }

  const std::filesystem::path& path() const { return path_; }
  void Commit() { committed_ = true; }

 private:
  std::filesystem::path path_;
  bool committed_ = false;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      FailIo(errno, path, "write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& path, std::size_t max_bytes) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) FailIo(errno, path, "open");

  struct stat info {};
  if (::fstat(file.get(), &info) != 0) FailIo(errno, path, "read");
  if (S_ISDIR(info.st_mode)) FailIo(EISDIR, path, "read");

  std::string bytes;
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= max_bytes) {
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  // Reads one byte past the limit at most: enough to tell that the file is too long, whatever
  // its reported size (a file may grow while it is read, or be no regular file at all).
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
    if (count < 0) {
      if (errno == EINTR) continue;
      FailIo(errno, path, "read");
    }
    if (count == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(count));
    if (bytes.size() > max_bytes) {
      throw sf::DataError(
          path.string(),
          fmt::format("expected a file of at most {} bytes, found a longer one", max_bytes),
          max_bytes);
    }
  }
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) FailIo(error.value(), folder, "create the folder");
  }

  // Beside the target, so the rename stays on one file system; the process id keeps parallel
  // packs apart. Failures name the target: the temporary file is ours, not the user's.
  TemporaryFile temporary(path.parent_path() /
                          fmt::format(".{}.tmp-{}", path.filename().string(), ::getpid()));
  FileDescriptor file(
      ::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (file.get() < 0) FailIo(errno, path, "write");
  WriteAll(file.get(), bytes, path);
  if (::fsync(file.get()) != 0) FailIo(errno, path, "write");
  if (const int error = file.Close(); error != 0) FailIo(error, path, "write");
  if (::rename(temporary.path().c_str(), path.c_str()) != 0) FailIo(errno, path, "replace");
  temporary.Commit();
}

void WriteToStdout(std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  if (!written || std::fflush(stdout) != 0) FailIo(errno, "standard output", "write");
}

}  // namespace sweetfall::data_tool
