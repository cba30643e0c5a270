/*
 * Keeps the current check in a thread-local pointer that a scope swaps for its own and puts back,
 * so scopes must end innermost first.
 */
#include "multimedia/io/iointerrupt.h"

#include <utility>

namespace multimedia {

namespace {

thread_local std::shared_ptr<const IoInterrupt::Check> tCurrent;

}  // namespace

IoInterrupt::Scope::Scope(std::shared_ptr<const Check> check) : previous_(std::exchange(tCurrent, std::move(check))) {}

IoInterrupt::Scope::~Scope()
{
    tCurrent = std::move(previous_);
}

std::shared_ptr<const IoInterrupt::Check> IoInterrupt::current()
{
    return tCurrent;
}

}  // namespace multimedia
