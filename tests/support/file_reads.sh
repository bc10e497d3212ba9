# Reads of the small text files the test scripts check (config.conf, a program's key=value
# output, the call log), in shell built-ins: a script makes hundreds of them, and a grep or
# sed started for each cost more processor time than the programs under test. Source it.
#
#   key_values FILE KEY     the values of the lines "KEY=VALUE" of FILE, one a line (as
#                           sed -n "s/^KEY=//p" prints them); FILE "-" is the standard input
#   last_key_value FILE KEY the last of them (nothing without one)
#   has_whole_line FILE LINE  whether FILE holds LINE as a whole line (grep -qxF)
#   lines_from FILE PREFIX [END]  the lines of FILE that start with PREFIX, each ended by
#                           END (a newline)
#   has_line_from FILE PREFIX  whether a line of FILE starts with PREFIX (grep -q "^PREFIX",
#                           PREFIX a fixed string)
#   has_text FILE TEXT      whether a line of FILE holds TEXT (grep -qF)
#   has_match FILE ERE      whether a line of FILE matches ERE (grep -qE)

# fr_lines FILE: the lines of FILE in FR_LINES (none when it cannot be read; FILE "-": the
# standard input, as a here-string gives it); a last line without its newline counts
fr_lines() {
  FR_LINES=()
  if [ "$1" = - ]; then
    mapfile -t FR_LINES
  elif [ -r "$1" ] && [ ! -d "$1" ]; then
    mapfile -t FR_LINES < "$1"
  fi
  return 0
}
key_values() {
  local line
  fr_lines "$1"
  for line in "${FR_LINES[@]}"; do [[ $line == "$2="* ]] && printf '%s\n' "${line#"$2="}"; done
  return 0
}
last_key_value() {
  local line value="" found=""
  fr_lines "$1"
  for line in "${FR_LINES[@]}"; do [[ $line == "$2="* ]] && { value=${line#"$2="}; found=1; }; done
  [ -z "$found" ] || printf '%s\n' "$value"
}
has_whole_line() {
  local line
  fr_lines "$1"
  for line in "${FR_LINES[@]}"; do [ "$line" = "$2" ] && return 0; done
  return 1
}
lines_from() {
  local line end=${3-$'\n'}
  fr_lines "$1"
  for line in "${FR_LINES[@]}"; do [[ $line == "$2"* ]] && printf '%s%s' "$line" "$end"; done
  return 0
}
has_line_from() {
  local line
  fr_lines "$1"
  for line in "${FR_LINES[@]}"; do [[ $line == "$2"* ]] && return 0; done
  return 1
}
has_text() {
  local line
  fr_lines "$1"
  for line in "${FR_LINES[@]}"; do [[ $line == *"$2"* ]] && return 0; done
  return 1
}
has_match() {
  local line
  fr_lines "$1"
  for line in "${FR_LINES[@]}"; do [[ $line =~ $2 ]] && return 0; done
  return 1
}
