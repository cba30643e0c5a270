#pragma once

#include "multimedia/base/log.h"

#include <exception>
#include <string>

// What every C export of a job family does around its work: no exception
// leaves it, and a job id that is not registered never reaches an engine.

namespace multimedia {

// The result of `action`, or `onThrow` with one line "<tag><what>" when it
// throws.
template <typename Action>
int guardedExport(const char* tag, int onThrow, Action&& action) noexcept
{
    try {
        return action();
    } catch (const std::exception& error) {
        printError(std::string(tag) + error.what());
    } catch (...) {
        printError(std::string(tag) + "unknown exception");
    }
    return onThrow;
}

// `action(entry)` on the registered job `id` of `registry`: -1 for an id that
// is not registered, -2 for a job without an engine, -1 for anything thrown.
template <typename Registry, typename Action>
int onRegisteredJob(Registry& registry, const char* tag, int id, Action&& action) noexcept
{
    return guardedExport(tag, -1, [&]() -> int {
        auto job = registry.find(id);
        if (!job) {
            return -1;
        }
        if (!job->engine) {
            return -2;
        }
        return action(*job);
    });
}

}  // namespace multimedia
