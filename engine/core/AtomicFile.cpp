/*
 * Saves bytes through a temporary neighbour that takes the target's name only once it is complete,
 * and renames unreadable files out of the way. Saving reports failure by exception, moving aside
 * by the returned text.
 */
#include "engine/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    // The error is not checked here: if the folder is still missing, the open below fails and
    // throws.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path tmp = file;
    // Same folder, hence normally the same filesystem, which rename needs.
    tmp += ".tmp";
    auto fail = [&](const char* step) {
        std::string msg =
            std::string("cannot save ") + file.string() + " (" + step + ": " + std::strerror(errno) + ")";
        throw std::runtime_error(msg);
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail("open");
    size_t done = 0;
    // write may accept only part of the bytes, so each pass continues from what is done; an
    // interrupted call is simply retried.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            fail("write");
        }
        done += static_cast<size_t>(n);
    }
    // Flushed before the rename, so that the new name does not reach disk ahead of its contents.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        fail("fsync");
    }
    ::close(fd);
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        ::unlink(tmp.c_str());
        fail("rename");
    }
}

std::string MoveAsideDamaged(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        return "it could not be moved aside (" + ec.message() + ")";
    return "moved to " + aside.string();
}

}  // namespace engine
