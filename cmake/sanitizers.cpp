// Linked into every sanitized program, so that it behaves the same however it is started.
extern "C" {

// The graphics and sound drivers keep what they allocate for the life of the process.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}

// An unloaded driver could not be recognised in a leak's stack.
int dlclose(void*) {
    return 0;
}

// This sanitizer misreads the thread-local blocks of loaded drivers, and then now and again crashes in its leak check.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
