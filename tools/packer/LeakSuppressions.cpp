// The packer sets text through the system's font configuration, which keeps what it has read for the life of the
// process, by design. The leak checker of sanitised builds is told so, in the packer and in whatever links it, and
// still sees every leak of our own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
