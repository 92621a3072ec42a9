// Functions of a library that Qt has already loaded, looked up by name
// rather than linked: each library the program links is searched before
// Qt's own for every symbol the dynamic loader binds at start-up, which
// every start would pay for. Linux only (dlfcn).
#pragma once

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
        missing_ += found ? 0 : 1;
        return reinterpret_cast<Function *>(found);
    }

    // Whether every function asked for was found.
    bool complete() const { return missing_ == 0; }

private:
    void *handle_ = nullptr;
    bool everywhere_ = true;
    int missing_ = 0;
};

} // namespace plenora::platform

// The function of that name (a declaration in the library's header), from
// `functions`, which counts it when it is missing.
#define PLENORA_LOADED(functions, name) (functions).find<decltype(name)>(#name)
