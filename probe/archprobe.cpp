// Exit status 0 means arm64 code runs on this machine; anything else, x86.
int main()
{
#if defined(__aarch64__)
    return 0;
#else
    return 1;
#endif
}
