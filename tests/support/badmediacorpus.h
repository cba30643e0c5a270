#pragma once

// The bad-media corpus: damaged copies of small seed files (byte flips,
// truncations and header fields set to extreme values), made by a
// fixed-seed generator, so every run and every test tries the same files.

#include <string>
#include <vector>

namespace lumettest {

// A damaged file and what was done to it.
struct Damaged {
    std::string path;
    std::string what;
};

// The seeds: one tiny fixture per container the corpus damages.
const std::vector<std::string>& badMediaSeeds();

// Writes the damaged copies of every seed into `folder`, about 17 a seed, in
// seed order.
std::vector<Damaged> makeBadMediaCorpus(const std::string& folder);

}  // namespace lumettest
