#pragma once

#include <QByteArray>
#include <QString>

#if !defined(Q_OS_UNIX)
#include <QFile>
#endif

// What reading one of the program's data files gave.
enum class TReadResult {
    Ok,
    Missing,    // nothing of that name, or a link to nothing
    NotAFile,   // a folder, FIFO, socket or device
    TooLarge,   // more bytes than the caller's bound
    TooMany,    // more sections or keys than any real file of its kind has (INI files)
    Unreadable, // no permission, or the read failed
};

// Reads a regular file (a link is followed) of at most maxBytes bytes into bytes. Anything else is
// never read from: opening a FIFO waits for a writer that may never come, and a device such as
// /dev/zero never ends. On any result but Ok, bytes is empty.
TReadResult ReadDataFile(const QString& path, qint64 maxBytes, QByteArray& bytes);

// A data file opened as ReadDataFile opens it (a regular file of at most maxBytes, never anything
// else), for reading parts of it straight where the caller wants them: a large picture needs no
// copy of its file in memory.
class TDataFileReader
{
public:
    TDataFileReader(const QString& path, qint64 maxBytes);
    ~TDataFileReader();
    TDataFileReader(const TDataFileReader&) = delete;
    TDataFileReader& operator=(const TDataFileReader&) = delete;

    TReadResult Result() const { return Outcome; }
    // The file's size when it was opened.
    qint64 Size() const { return Bytes; }
    // Exactly size bytes from offset into target; false when they do not lie within Size() or
    // cannot be read.
    bool Read(qint64 offset, void* target, qint64 size);

private:
    TReadResult Outcome = TReadResult::Missing;
    qint64 Bytes = 0;
#if defined(Q_OS_UNIX)
    int Fd = -1;
#else
    QFile File;
#endif
};

// Whether a shared library may be handed to the system's loader: a regular file (a link is
// followed) and, where libraries are ELF files, one whose loadable segments lie within it. The
// loader maps a copy cut short and dies of SIGBUS on the part that is missing, and it waits for
// good on a FIFO.
bool LibraryFileIntact(const QString& path);
