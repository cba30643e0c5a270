/*
 * Asks fontconfig which installed family it would use for a requested one and returns that
 * family's name. An empty name, a failed setup or a missing match gives the request back
 * unchanged.
 */
#include <strings.h>

#include <string>

#include <fontconfig/fontconfig.h>

#include "service/app/controllers/ai/voice2text.h"

namespace controllers::ai {

std::string InstalledFontFamily(const std::string& name)
{
    if (name.empty()) {
        return name;
    }
    // A configuration of its own, freed again: the process-wide one of
    // FcInit would stay allocated until exit.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return name;
    }
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        FcConfigDestroy(config);
        return name;
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // FcFontMatch expects both substitutions beforehand: the configuration's rules, then defaults
    // for whatever the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        FcConfigDestroy(config);
        return name;
    }
    std::string chosen;
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        // The string belongs to the match, so it is copied before the match is destroyed.
        std::string candidate = reinterpret_cast<const char*>(family);
        if (chosen.empty()) {
            chosen = candidate;
        }
        // One font may carry several family names. The requested one wins, in the font's own
        // spelling; otherwise the first is kept.
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0) {
            chosen = candidate;
            break;
        }
    }
    FcPatternDestroy(match);
    FcConfigDestroy(config);
    return chosen.empty() ? name : chosen;
}

}  // namespace controllers::ai
