// Functions of a library that Qt has already loaded, looked up by name
// rather than linked: each library the program links is searched before
// Qt's own for every symbol the dynamic loader binds at start-up, which
// every start would pay for. Linux only (dlfcn).
#pragma once

#include <QCoreApplication>

#include <cstdio>

#include <dlfcn.h>

namespace plenora::platform {

class LoadedFunctions {
public:
    // In every library the process has loaded, in the loader's order.
    LoadedFunctions() = default;
    // In the library of that name only, and only where the process has
    // already loaded it: no library is loaded for this. The reference
    // stays for the process's life, as Qt's own does.
    explicit LoadedFunctions(const char *library)
        : handle_(::dlopen(library, RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD)), everywhere_(false)
    {}

    template <typename Function>
    Function *find(const char *name)
    {
        void *found = everywhere_ ? ::dlsym(RTLD_DEFAULT, name) : handle_ ? ::dlsym(handle_, name) : nullptr;
        if (!found && !firstMissing_)
            firstMissing_ = name;
        return reinterpret_cast<Function *>(found);
    }

    // Whether every function asked for was found.
    bool complete() const { return firstMissing_ == nullptr; }

    // Where a function is missing, says so on standard error, the first
    // time only: `sentence` (marked for translation in the "LoadedFunctions"
    // context) tells what serves instead, %1 naming the missing function.
    // Returns complete().
    bool completeOrSay(const char *sentence) const
    {
        if (complete())
            return true;
        if (!said_) {
            said_ = true;
            const QString line =
                QCoreApplication::translate("LoadedFunctions", sentence).arg(QString::fromLatin1(firstMissing_));
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        }
        return false;
    }

private:
    void *handle_ = nullptr;
    bool everywhere_ = true;
    const char *firstMissing_ = nullptr;
    mutable bool said_ = false;
};

} // namespace plenora::platform

// The function of that name (a declaration in the library's header), from
// `functions`, which counts it when it is missing.
#define PLENORA_LOADED(functions, name) (functions).find<decltype(name)>(#name)
