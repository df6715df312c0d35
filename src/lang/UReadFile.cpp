/*
 * Reads data files under a size bound and checks shared libraries before they are loaded.
 * OpenRegular does the path, type and size checks for both ways of reading: ReadRegular fetches
 * the whole file for ReadDataFile, while TDataFileReader keeps the file open so that Read can
 * fetch ranges. On Unix this works on descriptors, elsewhere on QFile. LibraryFileIntact opens its
 * file itself and, for ELF, lets SegmentsWithin compare the program headers with the file's size.
 */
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

#if defined(Q_OS_UNIX) && defined(__ELF__)
#include <cstring>
#include <link.h>
#include <vector>
#define ROTA_ELF_LIBRARIES 1
#endif

namespace {

#if defined(Q_OS_UNIX)

// Must run straight after the failed call, before anything else can change errno. ENOTDIR means
// that a parent in the path is no folder, so the file counts as missing; a refused permission
// gives Unreadable.
TReadResult OpenError()
{
    return errno == ENOENT || errno == ENOTDIR ? TReadResult::Missing : TReadResult::Unreadable;
}

// Opens a regular file of at most maxBytes bytes; anything else is never opened, or closed again
// unread. On Ok, fd is open and size is the file's size.
TReadResult OpenRegular(const QString& path, qint64 maxBytes, int& fd, qint64& size)
{
    fd = -1;
    size = 0;
    if (path.isEmpty())
        return TReadResult::Missing;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return OpenError();
    // Checked before opening, since opening a device can have effects of its own.
    if (!S_ISREG(info.st_mode))
        return TReadResult::NotAFile;
    // Non-blocking, and checked again on what was opened: the name may have been replaced by a
    // FIFO in between.
    const int opened = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        return OpenError();
    TReadResult result = TReadResult::Ok;
    if (::fstat(opened, &info) != 0)
        result = TReadResult::Unreadable;
    else if (!S_ISREG(info.st_mode))
        result = TReadResult::NotAFile;
    else if (info.st_size > maxBytes)
        result = TReadResult::TooLarge;
    // On failure the descriptor is closed here and fd keeps its -1, so a caller owns a descriptor
    // only after Ok.
    if (result != TReadResult::Ok) {
        ::close(opened);
        return result;
    }
    fd = opened;
    size = info.st_size;
    return result;
}

// pread takes the offset as an argument and leaves the descriptor's position alone, so calls may
// come in any order. A short read moves pointer, size and offset on and tries again. If the file
// ends early the result is false, and part of the buffer may already be written.
bool ReadAt(int fd, void* buffer, std::size_t size, off_t offset)
{
    auto* bytes = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::pread(fd, bytes, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

TReadResult ReadRegular(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    int fd = -1;
    qint64 size = 0;
    TReadResult result = OpenRegular(path, maxBytes, fd, size);
    if (result != TReadResult::Ok)
        return result;
    // One byte more than the bound tells a file that grew since fstat.
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(size, maxBytes) + 1));
    qsizetype total = 0;
    for (;;) {
        // With a bound of 100 and a file of 10 bytes the buffer starts at 11, so the next read
        // finds the end without growing it. If the file keeps growing, the buffer doubles to 22,
        // 44 and 88, then stops at 101, and a full buffer of 101 means TooLarge. Growing before
        // the read also keeps the requested size above 0; a request for 0 bytes would look like
        // the end of the file.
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
    // Cuts off the unused tail of the buffer. After a failure part of the file may remain here,
    // which ReadDataFile clears.
    bytes.truncate(total);
    ::close(fd);
    return result;
}

#else

TReadResult OpenRegular(const QString& path, qint64 maxBytes, QFile& file)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return TReadResult::Missing;
    if (!info.isFile())
        return TReadResult::NotAFile;
    if (info.size() > maxBytes)
        return TReadResult::TooLarge;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? TReadResult::Ok : TReadResult::Unreadable;
}

TReadResult ReadRegular(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    QFile file;
    if (const TReadResult result = OpenRegular(path, maxBytes, file); result != TReadResult::Ok)
        return result;
    // Asking for one byte beyond the bound reveals a file that grew after the size check: with a
    // bound of 100, getting 101 bytes gives TooLarge.
    bytes = file.read(maxBytes + 1);
    // A failed read can also return no bytes, so only error() tells it from an empty file.
    if (file.error() != QFileDevice::NoError)
        return TReadResult::Unreadable;
    return bytes.size() > maxBytes ? TReadResult::TooLarge : TReadResult::Ok;
}

#endif

} // namespace

TReadResult ReadDataFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    bytes.clear();
    const TReadResult result = ReadRegular(path, maxBytes, bytes);
    if (result != TReadResult::Ok)
        bytes.clear();
    return result;
}

TDataFileReader::TDataFileReader(const QString& path, qint64 maxBytes)
{
#if defined(Q_OS_UNIX)
    // The checks run once, here; a failure is kept in Outcome, and Read then refuses every
    // request.
    Outcome = OpenRegular(path, maxBytes, Fd, Bytes);
#else
    Outcome = OpenRegular(path, maxBytes, File);
    if (Outcome == TReadResult::Ok)
        Bytes = File.size();
#endif
}

TDataFileReader::~TDataFileReader()
{
#if defined(Q_OS_UNIX)
    // Fd is still -1 when opening failed.
    if (Fd >= 0)
        ::close(Fd);
#endif
}

bool TDataFileReader::Read(qint64 offset, void* target, qint64 size)
{
    // Subtracting instead of adding offset and size avoids overflow, and offset is already known
    // to be at most Bytes. With 100 bytes, offset 90 passes with size 10 and fails with size 11.
    if (Outcome != TReadResult::Ok || offset < 0 || size < 0 || offset > Bytes || size > Bytes - offset)
        return false;
#if defined(Q_OS_UNIX)
    return ReadAt(Fd, target, static_cast<std::size_t>(size), static_cast<off_t>(offset));
#else
    return File.seek(offset) && File.read(static_cast<char*>(target), size) == size;
#endif
}

namespace {

#if defined(ROTA_ELF_LIBRARIES)

// An ELF file of this process's kind whose program headers, and every segment the loader maps
// from the file, end within its size.
bool SegmentsWithin(int fd, std::uint64_t fileSize)
{
    ElfW(Ehdr) header {};
    if (fileSize < sizeof header || !ReadAt(fd, &header, sizeof header, 0))
        return false;
    constexpr unsigned char ownClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char ownOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
    // Class and byte order must match this process before the wider header fields can be read as
    // they stand. PN_XNUM means that the real number of program headers is stored elsewhere, so
    // such a file is refused.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ownClass
        || header.e_ident[EI_DATA] != ownOrder || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0
        || header.e_phnum == PN_XNUM)
        return false;
    const std::uint64_t tableSize = std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr));
    // The offset is compared first so that the subtraction cannot wrap around; these values are
    // unsigned.
    if (header.e_phoff > fileSize || tableSize > fileSize - header.e_phoff)
        return false;
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!ReadAt(fd, segments.data(), tableSize, static_cast<off_t>(header.e_phoff)))
        return false;
    bool loadable = false;
    for (const ElfW(Phdr)& segment : segments) {
        if (segment.p_type != PT_LOAD)
            continue;
        // Only p_filesz counts, since memory beyond it is filled with zeros and not taken from the
        // file. In a file of 1000 bytes, a segment at 900 may have 100 bytes but not 101.
        if (segment.p_offset > fileSize || segment.p_filesz > fileSize - segment.p_offset)
            return false;
        loadable = true;
    }
    // A file without a single PT_LOAD segment is refused too.
    return loadable;
}

#endif

} // namespace

bool LibraryFileIntact(const QString& path)
{
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
#if defined(ROTA_ELF_LIBRARIES)
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // fstat must come first: it refills info from the opened file, whose size SegmentsWithin then
    // uses, in case the name has come to mean another file since stat.
    const bool intact = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                        && SegmentsWithin(fd, static_cast<std::uint64_t>(info.st_size));
    ::close(fd);
    return intact;
#else
    return true;
#endif
#else
    return !path.isEmpty() && QFileInfo(path).isFile();
#endif
}
