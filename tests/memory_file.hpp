// A file in memory (memfd), for a standard stream of a program under test.
#pragma once

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace testing_support {

class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("memory_file", MFD_CLOEXEC)) {
    if (fd_ < 0) std::abort();
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() { close(fd_); }

  int fd() const { return fd_; }

  // Holds exactly these bytes, read from the start.
  void fill(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(fd_, 0) != 0) std::abort();
    for (std::size_t done = 0; done < size;) {
      const ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) std::abort();
      done += static_cast<std::size_t>(n);
    }
    lseek(fd_, 0, SEEK_SET);
  }
  void fill(std::string_view bytes) {
    fill(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  void clear() { fill(nullptr, 0); }

  // How far reads have come.
  std::size_t offset() const { return static_cast<std::size_t>(lseek(fd_, 0, SEEK_CUR)); }

  std::string contents() const {
    struct stat status;
    if (fstat(fd_, &status) != 0) std::abort();
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    if (pread(fd_, bytes.data(), bytes.size(), 0) != status.st_size) std::abort();
    return bytes;
  }

 private:
  int fd_;
};

}  // namespace testing_support
