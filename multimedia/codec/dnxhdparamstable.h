#pragma once

#include <vector>

namespace multimedia {

// The DNxHD parameter sets an MXF destination may use. Built once on first
// use (which lists every set on standard error) and read-only afterwards.
class DNXHDParamsTable {
public:
    struct Item {
        int width = 0;
        int height = 0;
        int interlaced = 0;
        int bitRate = 0;  // Mbit/s
        int pixelFormat = 0;
        int frameRateNum = 0;  // 0/0 where the set fixes no frame rate
        int frameRateDen = 0;
    };

    static DNXHDParamsTable& getInstance();

    DNXHDParamsTable(const DNXHDParamsTable&) = delete;
    DNXHDParamsTable& operator=(const DNXHDParamsTable&) = delete;

    // The first set of exactly this size and bit rate (bits per second) into
    // out: 0, or -1 with out untouched.
    int find(int width, int height, int bitRate, Item* out) const;
    // As find; failing that, the first set of this size at any bit rate.
    int findBest(int width, int height, int bitRate, Item* out) const;

private:
    DNXHDParamsTable();
    ~DNXHDParamsTable() = default;
    void init();

    std::vector<Item> items_;
};

}  // namespace multimedia
