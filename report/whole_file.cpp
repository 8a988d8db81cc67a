/*
 * Saves a file by writing a temporary beside it and renaming it into place, and turns errno values
 * into sentences for the user. It also reads a file whole, up to a size limit. Writing goes
 * through WriteAll, which retries after a signal and resumes after a partial write.
 */
#include "report/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenlark {

namespace {

std::string Reason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "You are not allowed to write there.";
    case EROFS: return "The disk there is read-only.";
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case ENOENT: return "The folder does not exist.";
    case EISDIR: return "A folder of that name is in the way.";
    default: return std::strerror(error);
    }
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // "a.md" gives ".", "/a.md" gives "/", and "/x/y/a.md" gives "/x/y".
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes)
{
    // mkstemp replaces the six Xs with unique characters. The temporary sits in the target's
    // folder so that the rename stays on one file system.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    // On failure nothing was created, so there is nothing to remove.
    if (fd < 0)
        return Reason(errno);
    // mkstemp makes the file 0600; a saved document gets what the user's umask allows.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved before close, which may change errno.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        // If writing succeeded, the failure came from close, and errno still holds its code.
        return Reason(written ? errno : writeError);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Reason(renameError);
    }
    // The rename itself lasts only once the folder is on the disk too.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened or synced is not reported, since the file is already in
    // place.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

FileContent ReadWholeFile(const std::string& path, std::size_t limit)
{
    FileContent content;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        content.error = errno == ENOENT ? "The file does not exist." : std::strerror(errno);
        return content;
    }
    char buffer[65536];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // The check comes before appending, so a file of exactly `limit` bytes is accepted, and
        // nothing past the limit is held.
        if (content.bytes.size() + read > limit) {
            content.bytes.clear();
            content.error = "The file is too large to be a journal.";
            break;
        }
        content.bytes.append(buffer, read);
    }
    if (content.error.empty() && std::ferror(file))
        content.error = std::strerror(errno);
    std::fclose(file);
    return content;
}

} // namespace quenlark
