#include "studio/medialibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "multimedia/base/platform.h"
#include "multimedia/view/registertypes.h"
#include "service/conf/secrets.h"
#include "studio/studiolog.h"

namespace {

void* g_library = nullptr;

// The folders the dynamic loader searches for the program's own libraries
// (LD_LIBRARY_PATH, its run path, the system's), in its order.
std::vector<std::string> programSearchPath()
{
    std::vector<std::string> folders;
    void* program = ::dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size{};
    if (program == nullptr) {
        return folders;
    }
    if (::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) {
        ::dlclose(program);
        return folders;
    }
    std::vector<char> buffer(size.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
    *info = size;
    if (::dlinfo(program, RTLD_DI_SERINFO, info) == 0) {
        for (unsigned int i = 0; i < info->dls_cnt; ++i) {
            folders.emplace_back(info->dls_serpath[i].dls_name);
        }
    }
    ::dlclose(program);
    return folders;
}

void* libraryOrExit()
{
    QString error;
    if (!MediaLibrary::load(&error)) {
        // Nothing of the program works without it.
        std::fprintf(stderr, "lumetstudio: %s\n", qPrintable(error));
        std::exit(1);
    }
    return g_library;
}

// The library's own definition of a function this file stands in for: its
// mangled name, since this program defines the same name.
template <typename Function>
Function real(const char* mangled)
{
    void* symbol = ::dlsym(libraryOrExit(), mangled);
    if (symbol == nullptr) {
        std::fprintf(stderr, "lumetstudio: the view library lacks %s\n", mangled);
        std::exit(1);
    }
    return reinterpret_cast<Function>(symbol);
}

}  // namespace

bool MediaLibrary::load(QString* error)
{
    if (g_library != nullptr) {
        return true;
    }
    qCDebug(lcStartup) << "loading the view library";
    // Global: the QML types it registers and the libraries it brings serve
    // everything loaded after it, as when the program linked it. Looked for
    // where the program's own libraries are looked for: dlopen reads the
    // run path of its caller, which a sanitizer's interceptor is not.
    for (const std::string& folder : programSearchPath()) {
        g_library = ::dlopen((folder + "/liblumetview.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (g_library != nullptr) {
            return true;
        }
    }
    g_library = ::dlopen("liblumetview.so", RTLD_NOW | RTLD_GLOBAL);
    if (g_library == nullptr) {
        *error = QString::fromLocal8Bit(::dlerror());
        return false;
    }
    return true;
}

// The stand-ins: the program's own code calls these, each loads the library
// if need be and calls the real one.

namespace multimedia {

std::string privateTempDir()
{
    static const auto function = real<std::string (*)()>("_ZN10multimedia14privateTempDirB5cxx11Ev");
    return function();
}

void registerQmlTypes()
{
    static const auto function = real<void (*)()>("_ZN10multimedia16registerQmlTypesEv");
    function();
}

}  // namespace multimedia

namespace conf {

std::string secretsPath()
{
    static const auto function = real<std::string (*)()>("_ZN4conf11secretsPathB5cxx11Ev");
    return function();
}

Secrets loadSecrets(const std::string& path, std::string& error)
{
    static const auto function = real<Secrets (*)(const std::string&, std::string&)>(
        "_ZN4conf11loadSecretsERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERS5_");
    return function(path, error);
}

Secrets readSecrets(const std::string& path, std::string& error)
{
    static const auto function = real<Secrets (*)(const std::string&, std::string&)>(
        "_ZN4conf11readSecretsERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERS5_");
    return function(path, error);
}

}  // namespace conf
