#!/bin/sh
# Stand-in for the supervision server: a real OpenSSH sshd serving SFTP on 127.0.0.1:22
# with the controller's account, the server's directory tree and its own configuration,
# host keys, PID file and log, all in one folder.
#
#   sftp-server.sh [OPTIONS] start DIR [ID ...]   lay out DIR, start sshd, print "home=<folder>"
#   sftp-server.sh [OPTIONS] run DIR [ID ...]     the same with sshd in the foreground, as
#                                       this process (a supervisor stops it with SIGTERM)
#   sftp-server.sh stop DIR             stop the sshd whose PID file is in DIR
#   sftp-server.sh status DIR           exit 0 while that sshd runs
#   sftp-server.sh [--address A] check  exit 0 when a server could start here, else 3
#
# Options:
#   --address A     listen on A:22 instead of 127.0.0.1:22 (another loopback address, such
#                   as a fall-back server's 127.0.0.21): several servers side by side
#   --allow-users U the users sshd lets log in (sshd's AllowUsers, default the account):
#                   another name refuses the account after its password, as a server
#                   whose account for the device was withdrawn
#   --keys T[,T]    host key types to have, among ed25519, ecdsa and rsa (default ed25519):
#                   a type without its key file in DIR/etc gets a new one. sshd offers every
#                   host key of DIR/etc, so a key added there (or by a later --keys) is
#                   offered from the next start on, the others kept: a server that gains
#                   key types, as after "ssh-keygen -A".
#
# The account exists only for this server: sshd runs in a mount namespace of its own in
# which private copies of /etc/passwd and /etc/group with the account added, and a shadow
# file holding the account alone, are bound over the machine's, with an nsswitch.conf that
# looks accounts up in those files alone: sshd's fork for each connection loads no other
# lookup library. The machine's account files are never written.
#
# Port 22 is only free, and nothing leaves the machine, inside a private network namespace
# (test.sh and run.sh run in one): start refuses elsewhere, and when the port is taken, with
# exit status 3, so a test can skip.
#
# Tests start it many times: what it checks and lays out is done with the shell's own
# built-ins where a program would only add a process start.
set -eu

ACCOUNT=Voredane
# SHA-512 crypt of the account's password, made once with: openssl passwd -6 -salt orvsftp
PASSWORD_HASH='$6$orvsftp$jl3c.WfjiQTIMZo2X43NofCzXFPaMb0KfRfexFlB1oK/5lPAJq9XKp00sx84/cvjF/kA0t4jB14OCYS.lEDtz.'
ADDRESS=127.0.0.1
ALLOW_USERS=$ACCOUNT
KEY_TYPES=ed25519
PORT=22
SSHD=/usr/sbin/sshd

usage() {
  echo "usage: $0 [--address A] [--keys ed25519,ecdsa,rsa] [--allow-users U] start|run DIR [ID ...] | stop DIR | status DIR | check" >&2
  exit 2
}

say() { echo "[sftp-server] $*" >&2; }

# True in a private network namespace: the loopback is this namespace's only interface
# (/proc/self/net lists the interfaces of the caller's namespace).
private_network() {
  interfaces=
  { read -r _; read -r _
    while read -r name _; do interfaces="$interfaces ${name%%:*}"; done; } </proc/self/net/dev
  [ "$interfaces" = " lo" ]
}

loopback_up() {
  case "$(ip -o link show lo 2>/dev/null)" in
    *"<UP,"* | *",UP,"* | *",UP>"* | *"<UP>"*) return 0 ;;
  esac
  return 1
}

# ADDRESS and PORT as the kernel's socket tables write them (/proc/self/net/tcp): the
# address in both byte orders (the table has the machine's own; the other one is never a
# loopback address of this namespace), the port in hexadecimal.
table_addresses() {
  IFS=. read -r a b c d <<EOF
$ADDRESS
EOF
  want_le=$(printf '%02X%02X%02X%02X' "$d" "$c" "$b" "$a")
  want_be=$(printf '%02X%02X%02X%02X' "$a" "$b" "$c" "$d")
  port_hex=$(printf ':%04X' "$PORT")
}

port_busy() {
  # A listener (state 0A) on ADDRESS:22 or on the wildcard address of this namespace.
  for table in /proc/self/net/tcp /proc/self/net/tcp6; do
    [ -r "$table" ] || continue
    while read -r _ local _ state _; do
      [ "$state" = 0A ] || continue
      case "$local" in
        "$want_le$port_hex" | "$want_be$port_hex" | "00000000$port_hex" | \
          "00000000000000000000000000000000$port_hex") return 0 ;;
      esac
    done <"$table"
  done
  return 1
}

running() {
  [ -f "$1/sshd.pid" ] || return 1
  read -r pid <"$1/sshd.pid" || [ -n "${pid:-}" ] || return 1
  # A process ID, nothing else: "kill 0" or "kill -1" would reach far more than sshd.
  case $pid in "" | *[!0-9]* | 0*) return 1 ;; esac
  alive "$pid"
}

# True while process $1 runs. One that ended and is not reaped yet (a zombie) has ended: the
# sshd that "start" left in the background belongs to whatever reaps orphans here, which
# may take seconds to do it.
alive() {
  kill -0 "$1" 2>/dev/null || return 1
  { read -r state <"/proc/$1/stat"; } 2>/dev/null || return 0
  # the state follows the name in parentheses, which may hold blanks
  state=${state##*) }
  [ "${state%% *}" != Z ]
}

# Sets uid to the first numeric id at or above 64000 that no user and no group of the
# machine's account files has: sshd looks accounts up in copies of these files alone.
free_id() {
  used=" "
  for file in /etc/passwd /etc/group; do
    # (a last line without its line feed counts too)
    while IFS=: read -r _ _ number _ || [ -n "$number" ]; do
      used="$used$number "
    done <"$file"
  done
  uid=64000
  while case "$used" in *" $uid "*) true ;; *) false ;; esac; do
    uid=$((uid + 1))
  done
}

# The server's tree under the account's home, one device folder per ID, with DIR/etc and
# sshd's privilege-separation folder: one mkdir for all.
lay_out_tree() {
  home=$1
  shift
  set -- "$dir/etc" /run/sshd "$@"
  for d in Programme/v10 firmware compteur Alarmes Chargement Frequence tests_orv; do
    set -- "$@" "$home/ORV/$d"
  done
  for id in $ids; do
    for d in DversS SversD programme firmware; do
      set -- "$@" "$home/ORV/$id/$d"
    done
  done
  mkdir -p "$@"
}

# Copies an account file of the machine and adds a line: the shell's own reading.
account_file() {
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line"
  done <"$1"
  printf '%s\n' "$2"
}

# Exits 3 with the reason when port 22 of this namespace is not ours to take.
check() {
  if ! private_network; then
    say "refused: not in a private network namespace (run inside 'unshare --net')"
    exit 3
  fi
  if ! loopback_up; then
    say "refused: the loopback of this network namespace is down"
    exit 3
  fi
  if port_busy; then
    say "refused: port $PORT of $ADDRESS is taken in this network namespace"
    exit 3
  fi
}

# Lays out DIR (configuration, host key, account files, tree); sets `dir` and `home`.
prepare() {
  dir=$1
  shift
  [ $# -gt 0 ] || set -- 12
  ids=$*
  check
  case "$dir" in
    /*) ;;
    *) dir=$PWD/$dir ;;
  esac
  home=$dir/home/$ACCOUNT
  free_id

  lay_out_tree "$home"
  chown -R "$uid:$uid" "$home"
  chmod 755 "$dir" "$dir/home" /run/sshd

  # The account files get their modes as they are made (644, the shadow file 640), from a
  # umask of their own, where a chmod would be one more program started; sshd keeps the
  # caller's umask. Files an earlier start left keep their mode when written again: those
  # are set as they must be.
  again=""
  for f in passwd group nsswitch.conf shadow; do [ ! -e "$dir/etc/$f" ] || again=1; done
  (
    umask 022
    account_file /etc/passwd "$ACCOUNT:x:$uid:$uid:supervision server:$home:/usr/sbin/nologin" \
      >"$dir/etc/passwd"
    account_file /etc/group "$ACCOUNT:x:$uid:" >"$dir/etc/group"
    printf '%s\n' "passwd: files" "group: files" "shadow: files" >"$dir/etc/nsswitch.conf"
    # sshd reads the password entry of the account that logs in, and only this account may:
    # the machine's password hashes stay out of a folder that outlives the run (run.sh).
    umask 027
    echo "$ACCOUNT:$PASSWORD_HASH:19000:0:99999:7:::" >"$dir/etc/shadow"
  )
  if [ -n "$again" ]; then
    chmod 644 "$dir/etc/passwd" "$dir/etc/group" "$dir/etc/nsswitch.conf"
    chmod 640 "$dir/etc/shadow"
  fi

  old_ifs=$IFS
  IFS=,
  set -- $KEY_TYPES
  IFS=$old_ifs
  for type in "$@"; do
    case "$type" in
      ed25519 | ecdsa | rsa) ;;
      *) say "unknown key type $type"; exit 2 ;;
    esac
    key=$dir/etc/ssh_host_${type}_key
    [ -f "$key" ] || ssh-keygen -q -t "$type" -N '' -C orv-sftp-server -f "$key"
  done
  {
    printf '%s\n' "ListenAddress $ADDRESS" "Port $PORT"
    for key in "$dir"/etc/ssh_host_*_key; do printf '%s\n' "HostKey $key"; done
    printf '%s\n' "PidFile $dir/sshd.pid" \
      "PasswordAuthentication yes" \
      "KbdInteractiveAuthentication no" \
      "PubkeyAuthentication no" \
      "AuthorizedKeysFile none" \
      "UsePAM no" \
      "PermitRootLogin no" \
      "AllowUsers $ALLOW_USERS" \
      "UseDNS no" \
      "AllowTcpForwarding no" \
      "X11Forwarding no" \
      "Subsystem sftp internal-sftp" \
      "ForceCommand internal-sftp" \
      "LogLevel VERBOSE"
  } >"$dir/etc/sshd_config"

  if [ -e "$dir/sshd.pid" ]; then rm -f "$dir/sshd.pid"; fi
}

# Runs sshd over the private account files; extra arguments go to sshd (-D: foreground).
# unshare and sh exec into sshd, so this process becomes sshd itself. sshd writes what
# stops it at start (a bad configuration or host key) to its log, DIR/sshd.log. Each
# connection is served by a fork of the listener (-r), not by a new sshd that reads its
# configuration and keys again: half of what a connection costs, for tests that make many.
exec_sshd() {
  exec unshare --mount --propagation private sh -c '
    set -e
    dir=$1 sshd=$2
    shift 2
    for f in passwd shadow group; do mount --bind "$dir/etc/$f" "/etc/$f"; done
    # (a machine without the file looks accounts up in the files alone already)
    [ ! -e /etc/nsswitch.conf ] || mount --bind "$dir/etc/nsswitch.conf" /etc/nsswitch.conf
    exec "$sshd" -r -f "$dir/etc/sshd_config" -E "$dir/sshd.log" "$@"' sh "$dir" "$SSHD" "$@"
}

sshd_log() {
  say "$1; its log:"
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line" >&2
  done <"$dir/sshd.log" || true
}

start() {
  prepare "$@"
  if ! (exec_sshd); then
    sshd_log "sshd did not start"
    exit 1
  fi
  # sshd forks into the background; it serves once its PID file and listener are there.
  # The wait gives up after a minute at the least (1200 naps of 50 ms): a loaded machine
  # may take many seconds.
  naps=0
  until running "$dir" && port_busy; do
    if [ "$naps" -ge 1200 ]; then
      sshd_log "sshd did not come up"
      exit 1
    fi
    naps=$((naps + 1))
    sleep 0.05
  done
  echo "home=$home"
}

stop() {
  dir=$1
  if running "$dir"; then
    kill "$pid"
    # As long as it takes sshd to end, a minute at the least.
    naps=0
    while alive "$pid" && [ "$naps" -lt 1200 ]; do
      naps=$((naps + 1))
      sleep 0.05
    done
  fi
  if [ -e "$dir/sshd.pid" ]; then rm -f "$dir/sshd.pid"; fi
}

while [ $# -ge 2 ]; do
  case "$1" in
    --address) ADDRESS=$2 ;;
    --keys) KEY_TYPES=$2 ;;
    --allow-users)
      # One user name: it goes into sshd's configuration as it is.
      case "$2" in "" | *[!A-Za-z0-9._-]*) usage ;; esac
      ALLOW_USERS=$2
      ;;
    *) break ;;
  esac
  shift 2
done
[ $# -ge 1 ] || usage
table_addresses
command=$1
shift
[ "$command" = check ] || [ $# -ge 1 ] || usage
case "$command" in
  check) check ;;
  start) start "$@" ;;
  run)
    prepare "$@"
    exec_sshd -D
    ;;
  stop) stop "$1" ;;
  status) running "$1" ;;
  *) usage ;;
esac
