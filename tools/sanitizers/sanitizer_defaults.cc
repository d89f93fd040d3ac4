// Built into every test and fuzz program of a sanitizer build (RUV_SANITIZE),
// so that each reports the same however it is started: by ctest, by
// scripts/fuzz.sh or by hand. The sanitizer runtimes look these up at start.
extern "C" {

// A finding stops the program at once, with its stack.
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks left out of the report: only those wholly inside libraries this
// project does not build, each with its reason.
const char* __lsan_default_suppressions() {
  return
      // fontconfig's caches, made when Qt first loads the fonts, are kept for
      // the life of the program and never freed.
      "leak:libfontconfig.so\n";
}

}  // extern "C"
