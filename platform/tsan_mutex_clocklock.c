// Linked into every program of a ThreadSanitizer build.
//
// With GCC 12, std::timed_mutex::try_lock_for (and the recursive one) waits with
// pthread_mutex_clocklock on the monotonic clock, a call that GCC 12's ThreadSanitizer does
// not intercept: it never sees those locks taken, and reports every access they guard as a
// race. This definition takes the place of the C library's and waits in
// pthread_mutex_timedlock, which it does see, until the same instant on the real-time clock.
// The host build never sets the machine's clock, so the wait keeps its length.
#include <errno.h>
#include <pthread.h>
#include <time.h>

int pthread_mutex_clocklock(pthread_mutex_t* mutex, clockid_t clock, const struct timespec* deadline) {
  if (clock == CLOCK_REALTIME) return pthread_mutex_timedlock(mutex, deadline);
  if (clock != CLOCK_MONOTONIC) return EINVAL;
  if (deadline->tv_nsec < 0 || deadline->tv_nsec >= 1000000000) return EINVAL;
  struct timespec monotonicNow, realNow;
  clock_gettime(CLOCK_MONOTONIC, &monotonicNow);
  clock_gettime(CLOCK_REALTIME, &realNow);
  long long left = (deadline->tv_sec - monotonicNow.tv_sec) * 1000000000LL +
                   (deadline->tv_nsec - monotonicNow.tv_nsec);
  if (left < 0) left = 0;  // a deadline passed: one attempt, as the C library makes
  long long real = realNow.tv_sec * 1000000000LL + realNow.tv_nsec + left;
  struct timespec realDeadline = {(time_t)(real / 1000000000LL), (long)(real % 1000000000LL)};
  return pthread_mutex_timedlock(mutex, &realDeadline);
}
