#include "UReadFile.h"

#include <QFile>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

#if defined(Q_OS_UNIX)

TReadResult ReadRegular(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TReadResult::Missing : TReadResult::Unreadable;
    // Checked before opening, since opening a device can have effects of its own.
    if (!S_ISREG(info.st_mode))
        return TReadResult::NotAFile;
    // Non-blocking, and checked again on what was opened: the name may have been replaced by a
    // FIFO in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? TReadResult::Missing : TReadResult::Unreadable;
    TReadResult result = TReadResult::Ok;
    if (::fstat(fd, &info) != 0) {
        result = TReadResult::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        result = TReadResult::NotAFile;
    } else if (info.st_size > maxBytes) {
        result = TReadResult::TooLarge;
    } else {
        // One byte more than the bound tells a file that grew since fstat.
        bytes.resize(static_cast<qsizetype>(std::min<qint64>(info.st_size, maxBytes) + 1));
        qsizetype total = 0;
        for (;;) {
            if (total == bytes.size()) {
                if (total > maxBytes)
                    break;
                bytes.resize(static_cast<qsizetype>(std::min<qint64>(qint64(total) * 2, maxBytes + 1)));
            }
            const ssize_t n = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = TReadResult::Unreadable;
                break;
            }
            if (n == 0)
                break;
            total += n;
        }
        if (result == TReadResult::Ok && total > maxBytes)
            result = TReadResult::TooLarge;
        bytes.truncate(total);
    }
    ::close(fd);
    return result;
}

#else

TReadResult ReadRegular(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return TReadResult::Missing;
    if (!info.isFile())
        return TReadResult::NotAFile;
    if (info.size() > maxBytes)
        return TReadResult::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TReadResult::Unreadable;
    bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return TReadResult::Unreadable;
    return bytes.size() > maxBytes ? TReadResult::TooLarge : TReadResult::Ok;
}

#endif

} // namespace

TReadResult ReadDataFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    bytes.clear();
    const TReadResult result = path.isEmpty() ? TReadResult::Missing : ReadRegular(path, maxBytes, bytes);
    if (result != TReadResult::Ok)
        bytes.clear();
    return result;
}
