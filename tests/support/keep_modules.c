/* Sanitizer builds only, preloaded into the window tests: SDL unloads the X11 modules it
 * opened when it quits, and the leak report can then name no library for what they leaked.
 * Kept loaded, their leaks are told apart from ours by the suppression file. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
