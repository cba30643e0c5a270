// The subtitle export of the C interface, and the empty entry that sits
// beside it. Nothing may throw out of them.

#include "multimedia/cmediainterface.h"
#include "multimedia/mediasubtitles.h"

extern "C" {

LUMET_EXPORT int Media_exportSubtitles(const CExportSubtitlesConfig* config, CExportSubtitlesResult* result)
{
    try {
        return multimedia::MediaSubtitles().start(config, result);
    } catch (...) {
        return -1;
    }
}

LUMET_EXPORT int Media_getInfo(void)
{
    return 0;
}

}  // extern "C"
