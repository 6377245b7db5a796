#include "tools/numpl-cli/output_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <cwchar>
#else
#include <unistd.h>
#endif

#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/file_system.h"

namespace {

// The temporary file being written, for the handler of a signal (of Ctrl+C on Windows) to
// remove. A handler reaches nothing but globals, and may only make async-signal-safe
// calls, so the name waits in a fixed buffer and a flag says whether it is in use: the one
// mutable state of the program, as there is one output at a time.
volatile std::sig_atomic_t temporaryArmed = 0;
#ifdef _WIN32
wchar_t temporaryName[32768];

BOOL WINAPI removeTemporaryOnCtrl(DWORD)
{
    if (temporaryArmed)
        DeleteFileW(temporaryName);  // the file is open shared for deletion
    return FALSE;                    // and the process ends as it would have
}

void armTemporary(const SystemPath& name)
{
    if (name.size() >= sizeof temporaryName / sizeof temporaryName[0])
        return;
    std::wmemcpy(temporaryName, name.c_str(), name.size() + 1);
    temporaryArmed = 1;
    SetConsoleCtrlHandler(removeTemporaryOnCtrl, TRUE);
}
#else
char temporaryName[4096];

extern "C" void removeTemporaryOnSignal(int signal)
{
    if (temporaryArmed)
        unlink(temporaryName);
    // Ended by the signal as without the handler, so the caller sees it so.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void armTemporary(const SystemPath& name)
{
    if (name.size() >= sizeof temporaryName)
        return;
    std::memcpy(temporaryName, name.c_str(), name.size() + 1);
    temporaryArmed = 1;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = removeTemporaryOnSignal;
        sigemptyset(&action.sa_mask);
        struct sigaction before;
        // A signal that the caller ignores (nohup, a background job) stays ignored.
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}
#endif

bool told(const OutputFile& output, int error)
{
    printText(stderr, "numpl-cli: cannot write %s: %s\n", output.path.c_str(), std::strerror(error));
    return false;
}

bool writeStandardOutput(const std::string& text)
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // the same bytes as on other systems
#endif
    const bool whole = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return finishStandardOutput(whole ? 0 : errno);
}

}  // namespace

bool openOutput(const char* path, OutputFile& output)
{
    if (path == nullptr)
        return true;
    output.path = path;
    const PathFacts facts = pathFacts(path);
    if (facts.standardOutput) {
        output.path.clear();
        return true;
    }
    if (facts.exists && !facts.regular) {
        output.fd = openToOverwrite(path);
        return output.fd >= 0 || told(output, errno);
    }
    if (!beginReplacement(systemPathOf(path), "numpl-cli", output.replacement))
        return told(output, errno);
    armTemporary(output.replacement.temporary);
    return true;
}

bool finishOutput(OutputFile& output, const std::string& text)
{
    if (output.path.empty())
        return writeStandardOutput(text);
    bool ok = false;
    int error = 0;
    if (output.fd >= 0) {
        ok = writeAll(output.fd, text.data(), text.size());
        error = errno;
        if (closeFd(output.fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        output.fd = -1;
    } else {
        ok = finishReplacement(output.replacement, text);
        error = errno;
    }
    temporaryArmed = 0;
    return ok || told(output, error);
}

void discardOutput(OutputFile& output)
{
    if (output.fd >= 0)
        closeFd(output.fd);
    output.fd = -1;
    discardReplacement(output.replacement);
    temporaryArmed = 0;
}
