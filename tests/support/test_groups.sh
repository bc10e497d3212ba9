# A long test script cut into groups of steps that ctest runs side by side. The script
# names its groups on one line of its own,
#
#   # test groups: NAME...
#
# which tests/CMakeLists.txt reads: each group becomes the test AREA.SCRIPT.NAME, run with
# ORV_TEST_GROUP=NAME. Run by hand without that variable, the script runs every group.
# Source it, then:
#
#   if in_group NAME; then ...; fi   the steps of group NAME
#   groups_end                       status 1 (with a message) when the group asked for
#                                    has no step in the script: a misspelt name never
#                                    passes for a group that checked nothing

ORV_GROUP_SEEN=""

in_group() {
  [ -z "${ORV_TEST_GROUP:-}" ] || [ "$ORV_TEST_GROUP" = "$1" ] || return 1
  ORV_GROUP_SEEN=1
}

groups_end() {
  [ -n "$ORV_GROUP_SEEN" ] && return 0
  echo "FAIL: no step of group ${ORV_TEST_GROUP:-} in $0"
  return 1
}
