#!/bin/sh
# own_network.sh COMMAND [ARG...]: runs COMMAND in a network namespace of its own, whose only
# interface is its loopback, up. ctest starts every test through it, so that no two tests
# share the loopback: each has port 22 to itself for its SFTP server or listener, and what a
# test connects to is never another test's server. Where no namespace can be made (not
# root), COMMAND runs as it is; the tests that need port 22 then take it in turn through
# their lock (tests/support/port22_claim.h) or skip.
#
# The command replaces this shell (exec all the way), so that ctest's time limit stops the
# test itself.
if unshare --net true 2>/dev/null; then
  exec unshare --net sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi
exec "$@"
