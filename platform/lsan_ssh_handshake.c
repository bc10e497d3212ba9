// Linked into every program of a sanitizer build with AddressSanitizer.
//
// libssh2 (1.10, Debian 12) never frees the ed25519 host key it made of a server's raw key
// when that server's key exchange signature does not verify (an impostor's, showing a key
// it does not hold): the handshake fails and the key, 1,181 bytes in 16 allocations, is
// left (rsa, ecdsa and dss keys are freed). Unwound by frame pointers, as the tests' programs
// unwind their allocations, that leak's stack ends in libcrypto, which keeps none, and no
// suppression can tell it from a key our own code would leave; the full unwinding that
// reaches libssh2's frames would have to go to every program that reaches libssh2, the
// test programs of the services, the screens and the bench among them. So the leak check
// leaves aside what is allocated while libssh2's own handshake runs, in the thread that
// runs it (libcurl calls it, and resolves it here first): a leak whose stack holds no
// handshake of libssh2 is reported, whatever the unwinding.
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

typedef struct _LIBSSH2_SESSION LIBSSH2_SESSION;
typedef int (*Handshake)(LIBSSH2_SESSION* session, int socket);

int libssh2_session_handshake(LIBSSH2_SESSION* session, int socket) {
  static Handshake library;
  Handshake handshake = __atomic_load_n(&library, __ATOMIC_ACQUIRE);
  if (!handshake) {
    handshake = (Handshake)dlsym(RTLD_NEXT, "libssh2_session_handshake");
    if (!handshake) return -1;  // LIBSSH2_ERROR_SOCKET_NONE: no libssh2 in the program
    __atomic_store_n(&library, handshake, __ATOMIC_RELEASE);
  }
  __lsan_disable();
  const int result = handshake(session, socket);
  __lsan_enable();
  return result;
}
