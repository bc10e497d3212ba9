// The Qt font database loaded at once when a test program makes its application object.
// fontconfig keeps the configuration it parsed until a FcFini() that Qt never calls; in the
// ASan build the loading runs with the leak check off for this thread, so that the program
// ends with no leak to suppress: matching one against platform/lsan.supp makes the runtime
// read the debugging information of every module, half a second of processor time a case.
#pragma once

#include <QFontDatabase>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

inline void loadFontsOutsideTheLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler libraryConfiguration;
#endif
  QFontDatabase().families();
}
