// Preloaded into a sanitized client. Closing the window unloads the graphics driver, and the few bytes that
// the driver keeps for good would then count as leaks.
__attribute__((visibility("default"))) int dlclose(void* library) {
    (void)library;
    return 0;
}
