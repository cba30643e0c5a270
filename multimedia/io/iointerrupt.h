#pragma once

#include <functional>
#include <memory>

namespace multimedia {

// The question FFmpeg asks while it opens, probes and reads a job's source,
// also while a slow source keeps it waiting: whether to give up. A job's
// steps install their job's answer for the thread they run on; each input
// opened there keeps it for its whole life, so that a stop need not wait
// for an open to end.
class IoInterrupt {
public:
    // True: give up the I/O under way. Called on any thread that reads.
    using Check = std::function<bool()>;

    // Installs `check` for the inputs this thread opens until the scope
    // ends; the one installed before comes back then.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<const Check> check);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<const Check> previous_;
    };

    // The check installed on this thread; null when none is.
    static std::shared_ptr<const Check> current();
};

}  // namespace multimedia
