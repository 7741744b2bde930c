// A file in memory (memfd), for a standard stream of a program under test.
#pragma once

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace testing_support {

class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("memory_file", MFD_CLOEXEC)) {
    if (fd_ < 0) failed("memfd_create");
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() { close(fd_); }

  int fd() const { return fd_; }

  // Holds exactly these bytes, read from the start.
  void fill(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(fd_, 0) != 0) failed("ftruncate");
    for (std::size_t done = 0; done < size;) {
      const ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (n < 0) failed("pwrite");
      if (n == 0) throw std::runtime_error("pwrite: wrote nothing");
      done += static_cast<std::size_t>(n);
    }
    if (lseek(fd_, 0, SEEK_SET) != 0) failed("lseek");
  }
  void fill(std::string_view bytes) {
    fill(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  void clear() { fill(nullptr, 0); }

  // How far reads have come.
  std::size_t offset() const { return static_cast<std::size_t>(lseek(fd_, 0, SEEK_CUR)); }

  std::string contents() const {
    struct stat status;
    if (fstat(fd_, &status) != 0) failed("fstat");
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    const ssize_t n = pread(fd_, bytes.data(), bytes.size(), 0);
    if (n < 0) failed("pread");
    if (n != status.st_size)
      throw std::runtime_error("pread: read " + std::to_string(n) + " of " +
                               std::to_string(status.st_size) + " bytes");
    return bytes;
  }

 private:
  // Throws the error of `call` (in errno), which GoogleTest reports as a failure.
  [[noreturn]] static void failed(const char* call) {
    throw std::system_error(errno, std::generic_category(), call);
  }

  int fd_;
};

}  // namespace testing_support
