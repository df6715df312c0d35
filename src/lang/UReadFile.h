#pragma once

#include <QByteArray>
#include <QString>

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

// Whether a shared library may be handed to the system's loader: a regular file (a link is
// followed) and, where libraries are ELF files, one whose loadable segments lie within it. The
// loader maps a copy cut short and dies of SIGBUS on the part that is missing, and it waits for
// good on a FIFO.
bool LibraryFileIntact(const QString& path);
