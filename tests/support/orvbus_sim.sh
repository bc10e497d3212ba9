# The scripts' twin of garbledModules (orvbus_sim.h). Source it.

# garbled_modules ADDRESS...: scenario lines of modules whose every answer the controller
# rejects at once, a V1 card (address 0) with a wrong header, the framed modules (1, 5,
# 6..8) with a wrong CRC: detection passes over them as over absent modules without
# waiting out the link's silent tries (4.5 s an exchange, three exchanges for the V1 card).
garbled_modules() {
  local a
  for a in "$@"; do
    case $a in
      0) printf 'module 0 mesv1\nset 0 header 00 00\n' ;;
      1) printf 'module 1 mesv2\nfault 1 crc\n' ;;
      5) printf 'module 5 hpf\nfault 5 crc\n' ;;
      *) printf 'module %s energie\nfault %s crc\n' "$a" "$a" ;;
    esac
  done
}
