/* Placeholder so the library has a translation unit before the rest arrives. */
int plutovg_version(void) { return 1; }
