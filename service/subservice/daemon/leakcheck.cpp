// Linked into sanitizer builds only. FFmpeg 5.1's libx264 wrapper leaves the
// option strings x264 copied when x264 refuses its settings at open (a
// damaged source's 65535-pixel width, a 1-pixel height); the job fails as it
// should, and the leak checker at exit would otherwise fail the daemon.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libx264.so\n";
}
