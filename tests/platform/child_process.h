// The test program started again as a child process with its own arguments,
// on either system, and a child's way to die at once as a kill would end it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#else
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;
#endif

namespace plenora::testing {

// The arguments in UTF-8 whatever the system's code page (Windows hands
// main() its arguments through the ANSI code page).
inline std::vector<std::string> utf8Arguments([[maybe_unused]] int argc, [[maybe_unused]] char **argv)
{
    std::vector<std::string> out;
#ifdef _WIN32
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; wide && i < count; ++i) {
        const std::u8string text = std::filesystem::path(wide[i]).u8string();
        out.emplace_back(text.begin(), text.end());
    }
    LocalFree(wide);
#else
    out.assign(argv, argv + argc);
#endif
    return out;
}

// Ends the process at once, as a kill from outside would: no destructor, no
// buffer flushed, no handle closed by the program.
[[noreturn]] inline void killSelf()
{
#ifdef _WIN32
    TerminateProcess(GetCurrentProcess(), 9);
#else
    raise(SIGKILL);
#endif
    for (;;) {
    }
}

class Child {
public:
    // Starts this test program with arguments (UTF-8).
    explicit Child(const std::vector<std::string> &arguments)
    {
#ifdef _WIN32
        wchar_t self[32768];
        GetModuleFileNameW(nullptr, self, 32768);
        std::wstring command = L"\"" + std::wstring(self) + L"\"";
        for (const std::string &argument : arguments)
            command +=
                L" \"" + std::filesystem::path(std::u8string(argument.begin(), argument.end())).wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            CloseHandle(process.hThread);
            process_ = process.hProcess;
        }
#else
        std::vector<std::string> all{"/proc/self/exe"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char *> argv;
        for (std::string &argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
#endif
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child()
    {
        wait();
    }

    // The exit code; KilledCode when it was killed, -1 when it never started.
    static constexpr int KilledCode = 9;
    int wait()
    {
#ifdef _WIN32
        if (!process_)
            return code_;
        WaitForSingleObject(process_, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process_, &code);
        CloseHandle(process_);
        process_ = nullptr;
        code_ = static_cast<int>(code);
#else
        if (pid_ < 0)
            return code_;
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0) {
        }
        pid_ = -1;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? KilledCode : -1;
#endif
        return code_;
    }

private:
#ifdef _WIN32
    HANDLE process_ = nullptr;
#else
    pid_t pid_ = -1;
#endif
    int code_ = -1;
};

} // namespace plenora::testing
