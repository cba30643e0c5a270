#pragma once

#include <string>

namespace multimedia {

// A file written out of sight in the folder of its path, as that folder is
// resolved at the opening, and named only by `publish`, when it is whole.
// Where the file system makes them it is an anonymous file, which vanishes
// by itself when it is dropped, the process dies or the folder turns
// read-only; elsewhere it lies under its hidden partial name
// (`partialOutputPath`) and is removed when dropped. Used by one thread at
// a time.
class WholeFile {
public:
    WholeFile() = default;
    // Made with `mode` less the umask. Check `isOpen`; `error` says why it
    // is not.
    explicit WholeFile(const std::string& path, unsigned mode = 0666);
    // Drops a file that was not published.
    ~WholeFile();
    WholeFile(WholeFile&& other) noexcept;
    WholeFile& operator=(WholeFile&& other) noexcept;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    bool isOpen() const;
    // Open for reading and writing.
    int descriptor() const;
    // A name that opens this same file again, for a writer that takes names.
    std::string reopenPath() const;
    // Gives the file its path's name, never in place of a file already
    // there. "" on success; else why not, and the file is dropped.
    std::string publish();
    // Removes the file unless it was published.
    void drop();
    const std::string& error() const;

private:
    std::string path_;   // the name asked for
    std::string part_;   // the partial name in the folder; empty for an anonymous file
    int folder_ = -1;    // the folder as resolved at the opening (O_PATH)
    int fd_ = -1;
    std::string error_;
};

}  // namespace multimedia
