// Linked into every program that is built with AddressSanitizer, so that its leak check reports only our leaks.

extern "C" {

/// The graphics drivers stay loaded: once they are unloaded, what their globals point to looks lost.
[[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}

/// SDL's connection to the desktop bus keeps a buffer to the end.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

}  // extern "C"
