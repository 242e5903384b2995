// The three entry points the host calls, and the library's load and unload hooks.
#include "Startup.h"

#define FISCAL_EXPORT extern "C" __attribute__((visibility("default")))

// First and third arguments are the host's and are not used.
FISCAL_EXPORT void DBSync(void* /*application*/, PGconn* handle, void* /*session*/)
{
    fiscal::DBSync(handle);
}

// Modal is a one-byte Boolean.
FISCAL_EXPORT void Ex_F_ApuracaoIcmsIPI(void* /*application*/, bool modal)
{
    fiscal::Ex_F_ApuracaoIcmsIPI(modal);
}

FISCAL_EXPORT void LibExit()
{
    fiscal::LibExit();
}

__attribute__((constructor)) static void fiscalLibraryLoaded()
{
    fiscal::loadModule();
}

__attribute__((destructor)) static void fiscalLibraryUnloaded()
{
    fiscal::unloadModule();
}
