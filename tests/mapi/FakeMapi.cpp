// A Simple MAPI mail program for the tests under Wine, registered in the test prefix as the
// default mail client: it writes every message it receives to the file named by
// ROTA_FAKE_MAPI_RECORD, byte for byte (UTF-8), and answers as ROTA_FAKE_MAPI_ANSWER says:
//
//   window (or unset)  shows a send window, "Rota Fake Mail", owned by the caller's window:
//                      OK sends (SUCCESS_SUCCESS), Cancel or closing it aborts (MAPI_USER_ABORT)
//   wait               returns SUCCESS_SUCCESS once the event "RotaFakeMapiGo" is set, or
//                      MAPI_E_FAILURE after a minute without it
//   <number>           returns that number at once
//
// The record starts with the function called and names the library that received the call.
#include "USimpleMapi.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// A null pointer becomes "(null)", so the record tells a missing text from an empty one. The first
// conversion call only measures, and its size counts the terminating NUL: "ab" measures 3 and
// gives a string of 2 bytes.
std::string Utf8(const wchar_t* text)
{
    if (!text)
        return "(null)";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    // Size 1 is an empty text and 0 a failed conversion; both leave the string empty. Otherwise
    // the call writes its NUL onto the string's own terminator.
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// Works like Utf8 in the other direction, reading the bytes in the system's ANSI code page.
std::wstring Wide(const char* text)
{
    if (!text)
        return L"(null)";
    const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(size > 0 ? size - 1 : 0, L'\0');
    if (size > 1)
        MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), size);
    return wide;
}

std::wstring Environment(const wchar_t* name)
{
    wchar_t value[1024];
    const DWORD size = GetEnvironmentVariableW(name, value, 1024);
    // On success the call returns the length without the NUL; for a value that does not fit it
    // returns the size needed, at least 1024 here. Unset, empty and overlong values all come back
    // as an empty string.
    return size > 0 && size < 1024 ? std::wstring(value, size) : std::wstring();
}

HMODULE Self()
{
    HMODULE module = nullptr;
    // Finds the module by an address inside it, since a null module name would give the calling
    // program instead. The reference count stays unchanged, so the handle must not be freed.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&Self), &module);
    return module;
}

// The byte count ahead of the text lets a reader cut out a body that has line breaks or colons of
// its own: a subject "Hi" is written as "subject: 2 bytes", then "Hi" on the next line.
void Block(std::string& out, const char* name, const std::string& bytes)
{
    out += name;
    out += ": " + std::to_string(bytes.size()) + " bytes\n" + bytes + "\n";
}

// Collects the whole record in memory and writes it in one go. Without a path, or when the file
// cannot be created, nothing is recorded and the caller still gets its answer.
void Record(const char* function, ULONG_PTR session, ULONG_PTR uiParam, const mapi::MessageW& message, ULONG flags)
{
    std::string out = std::string(function) + "\n";
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(Self(), module, MAX_PATH);
    out += "module: " + Utf8(module) + "\n";
    char number[64];
    std::snprintf(number, sizeof number, "flags: 0x%lx\n", static_cast<unsigned long>(flags));
    out += number;
    out += "session: " + std::to_string(session) + "\n";
    const HWND parent = reinterpret_cast<HWND>(uiParam);
    // Three cases are kept apart: a live window, a value that is no window, and zero for no parent
    // at all.
    if (parent && IsWindow(parent)) {
        wchar_t title[256] = {};
        GetWindowTextW(parent, title, 256);
        out += "parent: " + Utf8(title) + "\n";
        // Shows whether the call arrived on the thread that owns the parent window or on a
        // different one.
        out += std::string("parent's thread: ")
               + (GetWindowThreadProcessId(parent, nullptr) == GetCurrentThreadId() ? "this one" : "another") + "\n";
    } else {
        out += uiParam ? "parent: not a window\n" : "parent: none\n";
    }
    out += "recipients: " + std::to_string(message.nRecipCount) + "\n";
    // The count above is recorded as given, even when the array pointer is null and no recipient
    // can be listed.
    for (ULONG i = 0; i < message.nRecipCount && message.lpRecips; ++i) {
        const mapi::RecipDescW& r = message.lpRecips[i];
        out += "recipient class: " + std::to_string(r.ulRecipClass) + "\n";
        out += "recipient name: " + Utf8(r.lpszName) + "\n";
        out += "recipient address: " + Utf8(r.lpszAddress) + "\n";
    }
    out += "attachments: " + std::to_string(message.nFileCount) + "\n";
    Block(out, "subject", Utf8(message.lpszSubject));
    Block(out, "body", Utf8(message.lpszNoteText));

    const std::wstring path = Environment(L"ROTA_FAKE_MAPI_RECORD");
    if (path.empty())
        return;
    // Each call replaces the file, so it holds the last message only.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
    CloseHandle(file);
}

// Runs after Record, so the record is already written while the send window is open or the wait
// goes on.
ULONG Answer(ULONG_PTR uiParam, const mapi::MessageW& message)
{
    const std::wstring answer = Environment(L"ROTA_FAKE_MAPI_ANSWER");
    if (answer == L"wait") {
        // Opens the event if the other side has created it already, else creates it unset, so
        // either may come first. Being manual-reset, it stays set, and a signal given before the
        // wait still counts.
        const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"RotaFakeMapiGo");
        // A missing event is treated like a timeout: both end in the failure answer.
        const DWORD waited = go ? WaitForSingleObject(go, 60000) : WAIT_FAILED;
        if (go)
            CloseHandle(go);
        return waited == WAIT_OBJECT_0 ? mapi::SuccessSuccess : mapi::Failure;
    }
    // Text that does not begin with a number is read as 0, which is the success code.
    if (!answer.empty() && answer != L"window")
        return std::wcstoul(answer.c_str(), nullptr, 10);
    std::wstring text = L"To: ";
    if (message.nRecipCount > 0 && message.lpRecips && message.lpRecips[0].lpszAddress)
        text += message.lpRecips[0].lpszAddress;
    text += L"\nSubject: ";
    if (message.lpszSubject)
        text += message.lpszSubject;
    // Blocks the calling thread until the user answers. Closing the box counts as Cancel, so
    // anything but OK is an abort.
    const int choice = MessageBoxW(reinterpret_cast<HWND>(uiParam), text.c_str(), L"Rota Fake Mail",
                                   MB_OKCANCEL | MB_ICONQUESTION);
    return choice == IDOK ? mapi::SuccessSuccess : mapi::UserAbort;
}

} // namespace

extern "C" {

__declspec(dllexport) ULONG WINAPI MAPISendMailW(ULONG_PTR session, ULONG_PTR uiParam, mapi::MessageW* message,
                                                  ULONG flags, ULONG)
{
    if (!message)
        return mapi::Failure;
    Record("MAPISendMailW", session, uiParam, *message, flags);
    return Answer(uiParam, *message);
}

// The narrow call of mail programs before Windows 8, recorded as its wide twin.
struct MapiRecipDescA {
    ULONG ulReserved;
    ULONG ulRecipClass;
    LPSTR lpszName;
    LPSTR lpszAddress;
    ULONG ulEIDSize;
    LPVOID lpEntryID;
};
// The field order and types must match the narrow message structure of Simple MAPI, because
// callers pass their own memory. The file list stays an untyped pointer, as only its count is
// read.
struct MapiMessageA {
    ULONG ulReserved;
    LPSTR lpszSubject;
    LPSTR lpszNoteText;
    LPSTR lpszMessageType;
    LPSTR lpszDateReceived;
    LPSTR lpszConversationID;
    ULONG flFlags;
    MapiRecipDescA* lpOriginator;
    ULONG nRecipCount;
    MapiRecipDescA* lpRecips;
    ULONG nFileCount;
    LPVOID lpFiles;
};

__declspec(dllexport) ULONG WINAPI MAPISendMail(ULONG_PTR session, ULONG_PTR uiParam, MapiMessageA* message,
                                                 ULONG flags, ULONG)
{
    if (!message)
        return mapi::Failure;
    // The wide message only points into these strings, so they are declared at function level,
    // name and address included, to outlive both Record and Answer.
    std::wstring subject = Wide(message->lpszSubject), body = Wide(message->lpszNoteText);
    std::wstring name, address;
    mapi::RecipDescW recipient{};
    mapi::MessageW wide{};
    wide.lpszSubject = subject.data();
    wide.lpszNoteText = body.data();
    // At most the first recipient is carried over, so the recorded count is 0 or 1 here. Null
    // texts arrive already turned into "(null)".
    if (message->nRecipCount > 0 && message->lpRecips) {
        name = Wide(message->lpRecips[0].lpszName);
        address = Wide(message->lpRecips[0].lpszAddress);
        recipient.ulRecipClass = message->lpRecips[0].ulRecipClass;
        recipient.lpszName = name.data();
        recipient.lpszAddress = address.data();
        wide.nRecipCount = 1;
        wide.lpRecips = &recipient;
    }
    wide.nFileCount = message->nFileCount;
    Record("MAPISendMail", session, uiParam, wide, flags);
    return Answer(uiParam, wide);
}

} // extern "C"
