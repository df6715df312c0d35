#pragma once

// Simple MAPI as Windows' mapi32.dll and the mail programs registered with it speak it: the
// wide-character message of Windows 8 and later (MinGW's mapi.h has the narrow one only), the
// flags and results the program uses. Plain C++, so that a mail program of the tests can share it.

#if defined(_WIN32)
#include <windows.h>

namespace mapi {

struct RecipDescW {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    LPVOID lpEntryID;
};

struct FileDescW {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    LPVOID lpFileType;
};

struct MessageW {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    ULONG flFlags;
    RecipDescW* lpOriginator;
    ULONG nRecipCount;
    RecipDescW* lpRecips;
    ULONG nFileCount;
    FileDescW* lpFiles;
};

using SendMailW = ULONG(WINAPI*)(ULONG_PTR session, ULONG_PTR uiParam, MessageW* message, ULONG flags, ULONG reserved);

} // namespace mapi
#endif

namespace mapi {

constexpr unsigned long To = 1;
constexpr unsigned long LogonUi = 0x00000001;
constexpr unsigned long Dialog = 0x00000008;

constexpr unsigned long SuccessSuccess = 0;
constexpr unsigned long UserAbort = 1;
constexpr unsigned long Failure = 2;
constexpr unsigned long NotSupported = 26;

} // namespace mapi
